/*
 * Restores the min/max order after each change to a rectangle, swapping a reversed pair instead of
 * rejecting it.
 */
#include "swf/SWFRect.h"

#include <utility>

namespace brv {

TSWFRect::TSWFRect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax)
    : xMax_(xMax), xMin_(xMin), yMax_(yMax), yMin_(yMin) {
    NormalizeX();
    NormalizeY();
}

void TSWFRect::NormalizeX() {
    if (xMax_ < xMin_) {
        std::swap(xMax_, xMin_);
    }
}

void TSWFRect::NormalizeY() {
    if (yMax_ < yMin_) {
        std::swap(yMax_, yMin_);
    }
}

// Order matters when both edges move: from 0..10, SetXMin(20) gives 10..20 and SetXMax(30) then
// gives 10..30. SetRect replaces all edges together.
void TSWFRect::SetXMin(int32_t v) {
    xMin_ = v;
    NormalizeX();
}

void TSWFRect::SetXMax(int32_t v) {
    xMax_ = v;
    NormalizeX();
}

void TSWFRect::SetYMin(int32_t v) {
    yMin_ = v;
    NormalizeY();
}

void TSWFRect::SetYMax(int32_t v) {
    yMax_ = v;
    NormalizeY();
}

void TSWFRect::SetRect(const TRectLTRB& rect) {
    SetRect(NormalizeRect(rect, false));
}

void TSWFRect::SetRect(const TNormalRect& rect) {
    *this = TSWFRect(rect.XMin, rect.XMax, rect.YMin, rect.YMax);
}

}  // namespace brv
