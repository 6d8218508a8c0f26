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
    be.WriteBit(true);  // edge
    be.WriteBit(true);  // straight
    be.WriteBits(numBits - kMinEdgeBits, 4);
    const bool general = X != 0 && Y != 0;
    be.WriteBit(general);
    if (general) {
        be.WriteSBits(X, numBits);
        be.WriteSBits(Y, numBits);
        return;
    }
    const bool vertical = X == 0;
    be.WriteBit(vertical);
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
