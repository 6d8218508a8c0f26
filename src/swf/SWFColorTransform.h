#pragma once
// The CXFORM / CXFORMWITHALPHA record: add terms (-255..255) and multiply terms (0..256 = 1.0).
#include <cstdint>

namespace brv {

class TBitsEngine;

class TSWFColorTransform {
  public:
    int32_t AddA() const { return addA_; }
    int32_t AddB() const { return addB_; }
    int32_t AddG() const { return addG_; }
    int32_t AddR() const { return addR_; }
    int32_t MultA() const { return multA_; }
    int32_t MultB() const { return multB_; }
    int32_t MultG() const { return multG_; }
    int32_t MultR() const { return multR_; }
    bool HasAdd() const { return hasAdd_; }
    bool HasMult() const { return hasMult_; }
    bool HasAlpha() const { return hasAlpha_; }

    // Add setters clamp to -255..255 and turn HasAdd on; multiply setters clamp to 0..256 and turn
    // HasMult on; the alpha setters also turn HasAlpha on.
    void SetAddR(int32_t v);
    void SetAddG(int32_t v);
    void SetAddB(int32_t v);
    void SetAddA(int32_t v);
    void SetMultR(int32_t v);
    void SetMultG(int32_t v);
    void SetMultB(int32_t v);
    void SetMultA(int32_t v);
    void SetHasAdd(bool f) { hasAdd_ = f; }
    void SetHasMult(bool f) { hasMult_ = f; }
    void SetHasAlpha(bool f) { hasAlpha_ = f; }

    // Applies the source's flags and, through the setters, the terms those flags select.
    void SetTransform(const TSWFColorTransform& source);
    void Assign(const TSWFColorTransform& source) { SetTransform(source); }

    bool operator==(const TSWFColorTransform&) const = default;

  private:
    friend class TBitsEngine;  // reads the terms as stored, unclamped

    int32_t addA_ = 0, addB_ = 0, addG_ = 0, addR_ = 0;
    bool hasAdd_ = false, hasAlpha_ = false, hasMult_ = false;
    int32_t multA_ = 0, multB_ = 0, multG_ = 0, multR_ = 0;
};

}  // namespace brv
