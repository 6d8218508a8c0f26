/*
 * Copies, writes and reads the four deltas of a curved edge, all packed with one shared bit count.
 */
#include "swf/shapes/SWFCurvedEdgeRecord.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFRecordCopy.h"
#include "swf/shapes/SWFShapeBits.h"

namespace brv {

void TSWFCurvedEdgeRecord::Assign(const TSWFShapeRecord& source) {
    // The base call throws on a different record type, so a mismatch leaves the four deltas
    // untouched.
    TSWFShapeRecord::Assign(source);
    const auto& curve = RecordSource<TSWFCurvedEdgeRecord>(source);
    ControlX = curve.ControlX;
    ControlY = curve.ControlY;
    AnchorX = curve.AnchorX;
    AnchorY = curve.AnchorY;
}

void TSWFCurvedEdgeRecord::WriteToStream(TBitsEngine& be) {
    if (ControlX == 0 && ControlY == 0 && AnchorX == 0 && AnchorY == 0) {
        return;
    }
    // The widest delta sets the width for all four: (100, 0, -20, 5) needs 7 magnitude bits and a
    // sign, so numBits is 8 and the 4-bit field holds 6. The lower bound keeps that field from
    // going negative.
    const int numBits =
        std::max(ShapeFieldBits({ControlX, ControlY, AnchorX, AnchorY}, kMaxEdgeBits, "curve"),
                 kMinEdgeBits);
    be.WriteBit(true);   // edge
    be.WriteBit(false);  // curved
    be.WriteBits(numBits - kMinEdgeBits, 4);
    be.WriteSBits(ControlX, numBits);
    be.WriteSBits(ControlY, numBits);
    be.WriteSBits(AnchorX, numBits);
    be.WriteSBits(AnchorY, numBits);
}

void TSWFCurvedEdgeRecord::ReadEdge(TBitsEngine& be, int numBits) {
    ControlX = be.GetSBits(numBits);
    ControlY = be.GetSBits(numBits);
    AnchorX = be.GetSBits(numBits);
    AnchorY = be.GetSBits(numBits);
}

}  // namespace brv
