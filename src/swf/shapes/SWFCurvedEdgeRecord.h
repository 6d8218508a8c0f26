#pragma once
// A quadratic curve: the control point by (ControlX, ControlY) from the pen, the anchor by
// (AnchorX, AnchorY) from the control point, in twips.
#include <cstdint>

#include "swf/shapes/SWFShapeRecord.h"

namespace brv {

class TSWFCurvedEdgeRecord : public TSWFShapeRecord {
  public:
    TSWFCurvedEdgeRecord() : TSWFShapeRecord(kCurvedEdgeRecord) {}
    TSWFCurvedEdgeRecord(int32_t controlX, int32_t controlY, int32_t anchorX, int32_t anchorY)
        : TSWFShapeRecord(kCurvedEdgeRecord),
          ControlX(controlX),
          ControlY(controlY),
          AnchorX(anchorX),
          AnchorY(anchorY) {}

    void Assign(const TSWFShapeRecord& source) override;
    // Nothing when all four deltas are 0; deltas that do not fit 17 signed bits throw SwfError.
    void WriteToStream(TBitsEngine& be) override;
    // Reads the four deltas of an edge whose edge and straight bits have been read.
    void ReadEdge(TBitsEngine& be, int numBits);

    int32_t ControlX = 0;
    int32_t ControlY = 0;
    int32_t AnchorX = 0;
    int32_t AnchorY = 0;
};

}  // namespace brv
