#pragma once
// The RECT record of a tag, in twips; kept normalised (XMax >= XMin, YMax >= YMin).
#include <cstdint>

#include "swf/Numeric.h"

namespace brv {

class TSWFRect {
  public:
    TSWFRect() = default;
    TSWFRect(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax);

    int32_t XMin() const { return xMin_; }
    int32_t XMax() const { return xMax_; }
    int32_t YMin() const { return yMin_; }
    int32_t YMax() const { return yMax_; }

    // Each setter swaps the pair when the new value leaves it reversed.
    void SetXMin(int32_t v);
    void SetXMax(int32_t v);
    void SetYMin(int32_t v);
    void SetYMax(int32_t v);
    void SetRect(const TRectLTRB& rect);
    void SetRect(const TNormalRect& rect);
    TRectLTRB GetRect() const { return {xMin_, yMin_, xMax_, yMax_}; }
    TNormalRect GetNormal() const { return {xMin_, xMax_, yMin_, yMax_}; }
    void Assign(const TSWFRect& source) { *this = source; }

    bool operator==(const TSWFRect&) const = default;

  private:
    void NormalizeX();
    void NormalizeY();

    int32_t xMax_ = 0, xMin_ = 0, yMax_ = 0, yMin_ = 0;
};

}  // namespace brv
