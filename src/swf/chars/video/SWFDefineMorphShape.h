#pragma once
// DefineMorphShape (46) and DefineMorphShape2 (84): a shape that changes from a start to an end
// state, with morph fill and line styles and two edge lists of the same structure.
// DefineMorphShape2 adds edge bounds, stroke-scaling flags and MORPHLINESTYLE2 line styles.
#include <cstdint>
#include <string>

#include "swf/SWFObject.h"
#include "swf/SWFRect.h"
#include "swf/chars/video/SWFMorphFillStyle.h"
#include "swf/chars/video/SWFMorphLineStyle.h"
#include "swf/shapes/SWFShapeRecord.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineMorphShape : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineMorphShape;

    TSWFDefineMorphShape() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return 3; }
    // The end edges are read at the place that the Offset field gives; an offset outside the body
    // throws SwfError.
    void ReadFromStream(TBitsEngine& be) override;
    // The start edges take the index bit counts of the style arrays; the end edges select no
    // styles (their style-change records only move the pen), so their bit counts are 0. Offset is
    // back-patched with the distance from its end to the end edges.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t CharacterID = 0;
    TSWFRect StartBounds;
    TSWFRect EndBounds;
    TSWFMorphFillStyleList MorphFillStyles;
    TSWFMorphLineStyleList MorphLineStyles;
    TSWFShapeRecordList StartEdges;
    TSWFShapeRecordList EndEdges;

  protected:
    explicit TSWFDefineMorphShape(uint16_t code) : TSWFObject(code) {}
    // What comes between the end bounds and the Offset field (DefineMorphShape2: edge bounds and
    // flags), and whether line styles are MORPHLINESTYLE2.
    virtual void WriteAddon(TBitsEngine&) const {}
    virtual void ReadAddon(TBitsEngine&) {}
    virtual bool UsesLineStyle2() const { return false; }
};

class TSWFDefineMorphShape2 : public TSWFDefineMorphShape {
  public:
    static constexpr uint16_t kCode = TagCode::DefineMorphShape2;

    TSWFDefineMorphShape2() : TSWFDefineMorphShape(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return 8; }

    TSWFRect StartEdgeBounds;
    TSWFRect EndEdgeBounds;
    bool UsesNonScalingStrokes = false;
    bool UsesScalingStrokes = false;

  protected:
    void WriteAddon(TBitsEngine& be) const override;
    void ReadAddon(TBitsEngine& be) override;
    bool UsesLineStyle2() const override { return true; }
};

}  // namespace brv
