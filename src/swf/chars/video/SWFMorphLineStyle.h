#pragma once
// The line styles of morph shapes: MORPHLINESTYLE (start and end width and colour) and, in
// DefineMorphShape2, MORPHLINESTYLE2 with caps, joins, scaling flags and an optional fill.
#include <cstdint>
#include <memory>
#include <vector>

#include "swf/SWFColor.h"
#include "swf/chars/video/SWFMorphFillStyle.h"
#include "swf/shapes/SWFLineStyle2Flags.h"

namespace brv {

class TBitsEngine;

class TSWFMorphLineStyle {
  public:
    TSWFMorphLineStyle() : StartColor(true), EndColor(true) {}
    virtual ~TSWFMorphLineStyle() = default;

    // Copies the fields this class has from a line style of any morph class.
    virtual void Assign(const TSWFMorphLineStyle& source);
    virtual void ReadFromStream(TBitsEngine& be);
    // Colours are always RGBA.
    virtual void WriteToStream(TBitsEngine& be) const;
    virtual std::unique_ptr<TSWFMorphLineStyle> Clone() const;

    uint16_t StartWidth = 0;  // twips
    uint16_t EndWidth = 0;
    TSWFRGBA StartColor;
    TSWFRGBA EndColor;
};

using TSWFMorphLineStyleList = std::vector<std::unique_ptr<TSWFMorphLineStyle>>;

// Caps, join, flags and miter limit are those of TSWFLineStyle2Flags.
class TSWFMorphLineStyle2 : public TSWFMorphLineStyle, public TSWFLineStyle2Flags {
  public:
    void Assign(const TSWFMorphLineStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    // HasFillFlag is written set only when there is a fill; the colours are written otherwise.
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFMorphLineStyle> Clone() const override;

    std::unique_ptr<TSWFMorphFillStyle> FillStyle;
};

// Reads the counted array (255 announces a 16-bit count): TSWFMorphLineStyle2 when
// `lineStyle2`, else TSWFMorphLineStyle.
void ReadMorphLineStyles(TBitsEngine& be, TSWFMorphLineStyleList& list, bool lineStyle2);
void ReadMorphFillStyles(TBitsEngine& be, TSWFMorphFillStyleList& list);
void WriteMorphLineStyles(TBitsEngine& be, const TSWFMorphLineStyleList& list);
void WriteMorphFillStyles(TBitsEngine& be, const TSWFMorphFillStyleList& list);
TSWFMorphLineStyleList CopyMorphLineStyles(const TSWFMorphLineStyleList& source);

}  // namespace brv
