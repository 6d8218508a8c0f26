/*
 * Stores add and multiply terms within their ranges and records which groups are in use. Each term
 * setter clamps its value and raises its group's flag, and the alpha setters raise the alpha flag
 * as well. SetTransform copies another transform through these setters.
 */
#include "swf/SWFColorTransform.h"

#include <algorithm>

namespace brv {

namespace {
int32_t ClampAdd(int32_t v) {
    return std::clamp(v, -255, 255);
}
int32_t ClampMult(int32_t v) {
    return std::clamp(v, 0, 256);
}
}  // namespace

void TSWFColorTransform::SetAddR(int32_t v) {
    addR_ = ClampAdd(v);
    hasAdd_ = true;
}
void TSWFColorTransform::SetAddG(int32_t v) {
    addG_ = ClampAdd(v);
    hasAdd_ = true;
}
void TSWFColorTransform::SetAddB(int32_t v) {
    addB_ = ClampAdd(v);
    hasAdd_ = true;
}
void TSWFColorTransform::SetAddA(int32_t v) {
    addA_ = ClampAdd(v);
    hasAdd_ = true;
    hasAlpha_ = true;
}
void TSWFColorTransform::SetMultR(int32_t v) {
    // The other multiply terms keep their values, which start at 0, not 256: SetMultR(128) on a
    // new object leaves green and blue at 0 with HasMult on.
    multR_ = ClampMult(v);
    hasMult_ = true;
}
void TSWFColorTransform::SetMultG(int32_t v) {
    multG_ = ClampMult(v);
    hasMult_ = true;
}
void TSWFColorTransform::SetMultB(int32_t v) {
    multB_ = ClampMult(v);
    hasMult_ = true;
}
void TSWFColorTransform::SetMultA(int32_t v) {
    multA_ = ClampMult(v);
    hasMult_ = true;
    hasAlpha_ = true;
}

// Starts from a default object, so terms whose flag is off in the source end up 0 even if the
// source holds values there.
void TSWFColorTransform::SetTransform(const TSWFColorTransform& s) {
    *this = TSWFColorTransform();
    hasAdd_ = s.hasAdd_;
    hasMult_ = s.hasMult_;
    hasAlpha_ = s.hasAlpha_;
    if (s.hasAdd_) {
        SetAddR(s.addR_);
        SetAddG(s.addG_);
        SetAddB(s.addB_);
        if (s.hasAlpha_) {
            SetAddA(s.addA_);
        }
    }
    if (s.hasMult_) {
        SetMultR(s.multR_);
        SetMultG(s.multG_);
        SetMultB(s.multB_);
        if (s.hasAlpha_) {
            SetMultA(s.multA_);
        }
    }
}

}  // namespace brv
