/*
 * Holds one colour for a whole fill; the constructor sets the type byte, and the inherited
 * HasAlpha decides between RGBA and RGB on writing.
 */
#pragma once
// A solid colour fill (type 0x00).
#include "swf/SWFColor.h"
#include "swf/shapes/SWFFillStyle.h"

namespace brv {

class TSWFColorFill : public TSWFFillStyle {
  public:
    TSWFColorFill() : TSWFFillStyle(kSolidFill) {}

    void Assign(const TSWFFillStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFFillStyle> Clone() const override;

    TSWFRGBA Color;
};

}  // namespace brv
