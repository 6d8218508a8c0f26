#pragma once
// The shape tags DefineShape (2), DefineShape2 (22) and DefineShape3 (32): a character made of
// fill styles, line styles and shape records.
#include <cstdint>

#include "swf/SWFObject.h"
#include "swf/SWFRect.h"
#include "swf/shapes/SWFFillStyle.h"
#include "swf/shapes/SWFLineStyle.h"
#include "swf/shapes/SWFShapeRecord.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineShape : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineShape;

    TSWFDefineShape() : TSWFDefineShape(kCode, false) {}

    // Copies ShapeID, ShapeBounds, HasAlpha and deep copies of the styles and records.
    void Assign(const TBasedSWFObject& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    // Writing sets every fill's HasAlpha and every line colour's alpha flag to the shape's
    // HasAlpha, and the bit counts and HasAlpha of every style-change record.
    void WriteTagBody(TBitsEngine& be) override;
    // What comes between the bounds and the style arrays (DefineShape4: edge bounds and flags).
    virtual void ReadAddon(TBitsEngine&) {}
    virtual void WriteAddon(TBitsEngine&) {}
    // True when the line styles are TSWFLineStyle2 (DefineShape4).
    virtual bool UsesLineStyle2() const { return false; }
    std::string Summary() const override;

    uint16_t ShapeID = 0;
    TSWFRect ShapeBounds;
    bool HasAlpha;  // colours are RGBA
    TSWFFillStyleList FillStyles;
    TSWFLineStyleList LineStyles;
    TSWFShapeRecordList Records;

  protected:
    TSWFDefineShape(uint16_t code, bool hasAlpha) : TSWFObject(code), HasAlpha(hasAlpha) {}
};

class TSWFDefineShape2 : public TSWFDefineShape {
  public:
    static constexpr uint16_t kCode = TagCode::DefineShape2;

    TSWFDefineShape2() : TSWFDefineShape(kCode, false) {}
    int MinVersion() const override { return 2; }
};

class TSWFDefineShape3 : public TSWFDefineShape {
  public:
    static constexpr uint16_t kCode = TagCode::DefineShape3;

    TSWFDefineShape3() : TSWFDefineShape(kCode, true) {}
    int MinVersion() const override { return 3; }
};

}  // namespace brv
