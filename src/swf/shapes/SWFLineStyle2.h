#pragma once
// The line style of DefineShape4: caps, joins, scaling and hinting flags, and either an RGBA colour
// or a fill style.
#include <cstdint>
#include <memory>

#include "swf/shapes/SWFFillStyle.h"
#include "swf/shapes/SWFLineStyle.h"
#include "swf/shapes/SWFLineStyle2Flags.h"

namespace brv {

// Caps, join, flags and miter limit are those of TSWFLineStyle2Flags.
class TSWFLineStyle2 : public TSWFLineStyle, public TSWFLineStyle2Flags {
  public:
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

  private:
    std::unique_ptr<TSWFFillStyle> fill_;
};

}  // namespace brv
