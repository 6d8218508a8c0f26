#pragma once
// A focal radial gradient fill (type 0x13): a radial gradient whose focal point lies on the
// horizontal axis between -1 (left edge) and 1 (right edge).
#include <cstdint>

#include "swf/shapes/SWFGradientFill.h"

namespace brv {

class TSWFFocalGradientFill : public TSWFGradientFill {
  public:
    TSWFFocalGradientFill() : TSWFGradientFill(kFocalGradientFill) {}

    void Assign(const TSWFFillStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFFillStyle> Clone() const override;

    // The focal point as a fraction: stored as round(f * 255), clamped to -255..255.
    void SetFocalPointFraction(double f);
    // The stored value / 255, clamped to -1..1.
    double FocalPointFraction() const;

    int16_t FocalPoint = 0;
};

}  // namespace brv
