/*
 * Adds the edge bounds and the stroke-scaling byte to the shape tag through the ReadAddon and
 * WriteAddon hooks, which the base class calls between the bounds and the style arrays.
 */
#include "swf/shapes/SWFDefineShape4.h"

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFLineStyle2.h"

namespace brv {

namespace {

constexpr uint8_t kNonScalingBit = 0x02;
constexpr uint8_t kScalingBit = 0x01;

// One unscaled axis is enough to count as non-scaling; a plain TSWFLineStyle has no such flags and
// counts as scaling.
bool KeepsWidthWhenScaled(const TSWFLineStyle& style) {
    const auto* style2 = dynamic_cast<const TSWFLineStyle2*>(&style);
    return style2 != nullptr && (style2->NoHScaleFlag || style2->NoVScaleFlag);
}

}  // namespace

void TSWFDefineShape4::Assign(const TBasedSWFObject& source) {
    TSWFDefineShape::Assign(source);
    const auto& shape = AssignSource<TSWFDefineShape4>(source);
    EdgeBounds.Assign(shape.EdgeBounds);
    UsesNonScalingStrokes = shape.UsesNonScalingStrokes;
    UsesScalingStrokes = shape.UsesScalingStrokes;
}

void TSWFDefineShape4::ReadAddon(TBitsEngine& be) {
    EdgeBounds = be.ReadRect();
    const uint8_t flags = be.ReadByte();
    UsesNonScalingStrokes = flags & kNonScalingBit;
    UsesScalingStrokes = flags & kScalingBit;
}

void TSWFDefineShape4::WriteAddon(TBitsEngine& be) {
    be.WriteRect(EdgeBounds);
    // Both hints start from false because the loop only sets them. A list with one style of each
    // kind writes 0x03, and an empty list writes 0.
    UsesNonScalingStrokes = false;
    UsesScalingStrokes = false;
    for (const auto& style : LineStyles) {
        if (KeepsWidthWhenScaled(*style)) {
            UsesNonScalingStrokes = true;
        } else {
            UsesScalingStrokes = true;
        }
    }
    be.WriteByte((UsesNonScalingStrokes ? kNonScalingBit : 0) |
                 (UsesScalingStrokes ? kScalingBit : 0));
}

}  // namespace brv
