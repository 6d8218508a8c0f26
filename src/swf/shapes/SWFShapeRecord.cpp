/*
 * Creates, checks and clones shape records by their type number, and writes the end record. Clone
 * relies on CreateShapeRecord for an object of the right class and on the virtual Assign to fill
 * it.
 */
#include "swf/shapes/SWFShapeRecord.h"

#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFCurvedEdgeRecord.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {

namespace {
constexpr int kEndRecordBits = 6;
}  // namespace

void TSWFShapeRecord::Assign(const TSWFShapeRecord& source) {
    // Derived classes call this first, so a mismatch throws before they copy anything.
    if (source.ShapeRecType != ShapeRecType) {
        throw SwfError("cannot copy a shape record of type " + std::to_string(source.ShapeRecType) +
                       " into one of type " + std::to_string(ShapeRecType));
    }
}

std::unique_ptr<TSWFShapeRecord> TSWFShapeRecord::Clone() const {
    auto copy = CreateShapeRecord(ShapeRecType);
    copy->Assign(*this);
    return copy;
}

// Six zero bits are a non-edge flag and five clear style-change flags, which marks the end of the
// records.
void TSWFEndShapeRecord::WriteToStream(TBitsEngine& be) {
    be.WriteBits(0, kEndRecordBits);
}

std::unique_ptr<TSWFShapeRecord> CreateShapeRecord(int type) {
    switch (type) {
        case kEndShapeRecord:
            return std::make_unique<TSWFEndShapeRecord>();
        case kStyleChangeRecord:
            return std::make_unique<TSWFStyleChangeRecord>();
        case kStraightEdgeRecord:
            return std::make_unique<TSWFStraightEdgeRecord>();
        case kCurvedEdgeRecord:
            return std::make_unique<TSWFCurvedEdgeRecord>();
        default:
            // Throwing instead of returning null lets Clone use the result unchecked.
            throw SwfError("no shape record of type " + std::to_string(type));
    }
}

}  // namespace brv
