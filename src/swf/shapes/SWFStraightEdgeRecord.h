#pragma once
// A straight edge: a line by (X, Y) twips from the pen.
#include <cstdint>

#include "swf/shapes/SWFShapeRecord.h"

namespace brv {

class TSWFStraightEdgeRecord : public TSWFShapeRecord {
  public:
    TSWFStraightEdgeRecord() : TSWFShapeRecord(kStraightEdgeRecord) {}
    TSWFStraightEdgeRecord(int32_t x, int32_t y)
        : TSWFShapeRecord(kStraightEdgeRecord), X(x), Y(y) {}

    void Assign(const TSWFShapeRecord& source) override;
    // Nothing for (0, 0); a horizontal or vertical line when one delta is 0; else a general line.
    // Deltas that do not fit 17 signed bits throw SwfError.
    void WriteToStream(TBitsEngine& be) override;
    // Reads the rest of an edge whose edge and straight bits have been read.
    void ReadEdge(TBitsEngine& be, int numBits);

    int32_t X = 0;
    int32_t Y = 0;

  protected:
    explicit TSWFStraightEdgeRecord(int type) : TSWFShapeRecord(type) {}
};

}  // namespace brv
