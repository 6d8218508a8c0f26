#include "swf/shapes/SWFStraightEdgeRecord.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFRecordCopy.h"
#include "swf/shapes/SWFShapeBits.h"

namespace brv {

void TSWFStraightEdgeRecord::Assign(const TSWFShapeRecord& source) {
    TSWFShapeRecord::Assign(source);
    const auto& edge = RecordSource<TSWFStraightEdgeRecord>(source);
    X = edge.X;
    Y = edge.Y;
}

void TSWFStraightEdgeRecord::WriteToStream(TBitsEngine& be) {
    if (X == 0 && Y == 0) {
        return;
    }
    const int numBits = std::max(ShapeFieldBits({X, Y}, kMaxEdgeBits, "edge"), kMinEdgeBits);
    // 1 (edge), 1 (straight), the bit count less 2 in 4 bits, the general-line flag, and for
    // a horizontal or vertical line the vertical flag: written as one field.
    const uint32_t head = 0b11u << 4 | static_cast<uint32_t>(numBits - kMinEdgeBits);
    const bool general = X != 0 && Y != 0;
    if (general) {
        be.WriteBits(head << 1 | 1, 7);
        be.WriteSBits(X, numBits);
        be.WriteSBits(Y, numBits);
        return;
    }
    const bool vertical = X == 0;
    be.WriteBits(head << 2 | (vertical ? 1 : 0), 8);
    be.WriteSBits(vertical ? Y : X, numBits);
}

void TSWFStraightEdgeRecord::ReadEdge(TBitsEngine& be, int numBits) {
    X = 0;
    Y = 0;
    if (be.GetBit()) {
        X = be.GetSBits(numBits);
        Y = be.GetSBits(numBits);
    } else if (be.GetBit()) {
        Y = be.GetSBits(numBits);
    } else {
        X = be.GetSBits(numBits);
    }
}

}  // namespace brv
