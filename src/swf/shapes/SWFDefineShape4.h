#pragma once
// DefineShape4 (83): a shape with edge bounds (the bounds without the strokes), stroke-scaling
// hints and TSWFLineStyle2 line styles.
#include "swf/SWFRect.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineShape4 : public TSWFDefineShape {
  public:
    static constexpr uint16_t kCode = TagCode::DefineShape4;

    TSWFDefineShape4() : TSWFDefineShape(kCode, true) {}

    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return 8; }
    void ReadAddon(TBitsEngine& be) override;
    // EdgeBounds, then the two flags recomputed from the line styles (and stored back).
    void WriteAddon(TBitsEngine& be) override;
    bool UsesLineStyle2() const override { return true; }

    TSWFRect EdgeBounds;
    bool UsesNonScalingStrokes = false;  // some line style keeps its width when scaled
    bool UsesScalingStrokes = false;     // some line style scales with the shape
};

}  // namespace brv
