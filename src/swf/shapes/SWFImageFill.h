#pragma once
// A bitmap fill (types 0x40 to 0x43: repeating or clipped, smoothed or not).
#include <cstdint>

#include "swf/SWFMatrix.h"
#include "swf/shapes/SWFFillStyle.h"

namespace brv {

class TSWFImageFill : public TSWFFillStyle {
  public:
    TSWFImageFill() : TSWFFillStyle(kClippedBitmapFill) {}

    void Assign(const TSWFFillStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFFillStyle> Clone() const override;

    uint16_t BitmapID = 0;
    TSWFMatrix Matrix;
};

}  // namespace brv
