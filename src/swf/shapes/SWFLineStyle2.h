#pragma once
// The line style of DefineShape4: caps, joins, scaling and hinting flags, and either an RGBA colour
// or a fill style.
#include <cstdint>
#include <memory>

#include "swf/shapes/SWFFillStyle.h"
#include "swf/shapes/SWFLineStyle.h"

namespace brv {

class TSWFLineStyle2 : public TSWFLineStyle {
  public:
    // Cap and join styles as stored.
    static constexpr uint8_t kRoundCap = 0, kNoCap = 1, kSquareCap = 2;
    static constexpr uint8_t kRoundJoin = 0, kBevelJoin = 1, kMiterJoin = 2;

    TSWFLineStyle2() = default;

    // From another TSWFLineStyle2 every field (the fill deep-copied); from a plain TSWFLineStyle
    // the width and colour only.
    void Assign(const TSWFLineStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    // The colour is always RGBA; a line style with HasFillFlag but no fill throws SwfError.
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFLineStyle> Clone() const override;

    // With a negative type: the current fill (nullptr when there is none). Otherwise the fill of
    // that type, made anew when the current fill has another type or there is none; HasFillFlag is
    // then set. The fill of a line style always has HasAlpha set. An unknown type throws SwfError.
    TSWFFillStyle* FillStyle(int type = -1);
    const TSWFFillStyle* FillStyle() const { return fill_.get(); }
    // Replaces the fill (nullptr removes it); does not change HasFillFlag.
    void SetFillStyle(std::unique_ptr<TSWFFillStyle> fill);

    uint8_t StartCapStyle = kRoundCap;  // 2 bits
    uint8_t JoinStyle = kRoundJoin;     // 2 bits
    bool HasFillFlag = false;
    bool NoHScaleFlag = false;
    bool NoVScaleFlag = false;
    bool PixelHintingFlag = false;
    bool NoClose = false;
    uint8_t EndCapStyle = kRoundCap;  // 2 bits
    double MiterLimitFactor = 0;      // stored as 8.8 fixed point, only with the miter join

  private:
    std::unique_ptr<TSWFFillStyle> fill_;
};

}  // namespace brv
