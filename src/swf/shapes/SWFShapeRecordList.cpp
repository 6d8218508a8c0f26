/*
 * Turns a bit stream into a list of shape records and back. On reading, a first bit of 1 leads to
 * an edge, and otherwise five flags tell a style change from the end record. In both directions
 * the index bit counts travel beside the records: they start with the caller's values and change
 * after a record that brings new style arrays, so records have to be handled in list order.
 * Writing also updates the style-change records themselves, although the list is const.
 */
#include "swf/shapes/SWFShapeRecordList.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/SWFObject.h"
#include "swf/shapes/SWFCurvedEdgeRecord.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/shapes/SWFShapeBits.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleArrays.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {

namespace {

// Holds the bit count less kMinEdgeBits, so a field of 3 means deltas of kMinEdgeBits + 3 bits.
constexpr int kEdgeBitsField = 4;
constexpr int kMoveBitsField = 5;
constexpr int kStateFlagBits = 5;  // new styles, line, fill 1, fill 0, move; all 0: end record
// Four bits hold counts up to 15, which is what kMaxStyleCount (0x7FFF) needs.
constexpr int kStyleBitsField = 4;

// What the style arrays inside the records look like.
struct TStyleFormat {
    bool HasAlpha;
    bool LineStyle2;
};

// The index bit counts in force while records are read or written.
struct TIndexBits {
    int Fill;
    int Line;
};

// The caller has already taken the edge bit; the next bit picks the class and the bit count is
// common to both.
std::unique_ptr<TSWFShapeRecord> ReadEdge(TBitsEngine& be) {
    const bool straight = be.GetBit();
    const int numBits = static_cast<int>(be.GetBits(kEdgeBitsField)) + kMinEdgeBits;
    if (straight) {
        auto edge = std::make_unique<TSWFStraightEdgeRecord>();
        edge->ReadEdge(be, numBits);
        return edge;
    }
    auto curve = std::make_unique<TSWFCurvedEdgeRecord>();
    curve->ReadEdge(be, numBits);
    return curve;
}

// The rest of a style-change record whose five flags are `flags` (new styles first).
std::unique_ptr<TSWFShapeRecord> ReadStyleChange(TBitsEngine& be, uint32_t flags, TIndexBits& bits,
                                                 const TStyleFormat& format) {
    auto record = std::make_unique<TSWFStyleChangeRecord>();
    record->StateNewStyles = flags & 0x10;
    // Flags of 0x05, for example, mean fill style 1 and a move.
    const bool lineStyle = flags & 0x08, fillStyle1 = flags & 0x04, fillStyle0 = flags & 0x02;
    record->StateMoveTo = flags & 0x01;
    record->HasAlpha = format.HasAlpha;
    // The fields follow in the order move, fill 0, fill 1, line, the reverse of their flags.
    if (record->StateMoveTo) {
        const int moveBits = static_cast<int>(be.GetBits(kMoveBitsField));
        record->X = be.GetSBits(moveBits);
        record->Y = be.GetSBits(moveBits);
    }
    // The record's own indices use the counts in force before it, even when it brings new arrays.
    if (fillStyle0) {
        record->SetFillStyle0(static_cast<uint16_t>(be.GetBits(bits.Fill)));
    }
    if (fillStyle1) {
        record->SetFillStyle1(static_cast<uint16_t>(be.GetBits(bits.Fill)));
    }
    if (lineStyle) {
        record->SetLineStyle(static_cast<uint16_t>(be.GetBits(bits.Line)));
    }
    if (record->StateNewStyles) {
        ReadFillStyles(be, record->NewFillStyles(), format.HasAlpha);
        ReadLineStyles(be, record->NewLineStyles(), format.HasAlpha, format.LineStyle2);
        // `bits` refers to the caller's variable, so these counts apply from the next record on.
        bits.Fill = static_cast<int>(be.GetBits(kStyleBitsField));
        bits.Line = static_cast<int>(be.GetBits(kStyleBitsField));
    }
    // With new styles these are the new counts, the same state that WriteToStream leaves behind.
    record->NumFillBits = bits.Fill;
    record->NumLineBits = bits.Line;
    return record;
}

// Tells a style-change record the format and bit counts in force before it is written.
void PrepareStyleChange(TSWFStyleChangeRecord& record, const TIndexBits& bits, bool hasAlpha) {
    record.HasAlpha = hasAlpha;
    record.NumFillBits = bits.Fill;
    record.NumLineBits = bits.Line;
    // A record with new styles keeps its index flags as they are.
    if (record.StateNewStyles) {
        return;
    }
    if (bits.Fill == 0) {
        record.StateFillStyle0 = false;
        record.StateFillStyle1 = false;
    }
    if (bits.Line == 0) {
        record.StateLineStyle = false;
    }
}

}  // namespace

void ReadShapeRecords(TBitsEngine& be, TSWFShapeRecordList& list, int numFillBits, int numLineBits,
                      const TSWFDefineShape* shape) {
    const TStyleFormat format{shape == nullptr || shape->HasAlpha,
                              shape != nullptr && shape->UsesLineStyle2()};
    TIndexBits bits{numFillBits, numLineBits};
    // Records take two bytes or more on average: room for that many spares most regrowing.
    constexpr size_t kMostReserved = 1024;
    // With 100 bytes left this is room for 52 records; from 2044 bytes on it stays at 1024.
    list.reserve(list.size() + std::min(be.Remaining() / 2 + 2, kMostReserved));
    for (;;) {
        // No record count is stored, so the end record is what ends this loop.
        if (be.GetBit()) {
            list.push_back(ReadEdge(be));
            continue;
        }
        const uint32_t flags = be.GetBits(kStateFlagBits);
        if (flags == 0) {
            list.push_back(std::make_unique<TSWFEndShapeRecord>());
            break;
        }
        list.push_back(ReadStyleChange(be, flags, bits, format));
    }
    be.FlushBits(false);
}

void WriteShapeRecords(TBitsEngine& be, const TSWFShapeRecordList& list, int numFillBits,
                       int numLineBits, bool hasAlpha) {
    TIndexBits bits{numFillBits, numLineBits};
    for (size_t i = 0; i < list.size(); ++i) {
        TSWFShapeRecord& record = *list[i];
        const bool last = i + 1 == list.size();
        // A reader stops at the first end record and would lose everything after one in the
        // middle.
        if (record.ShapeRecType == kEndShapeRecord && !last) {
            continue;
        }
        // The cast rests on ShapeRecType, which the constructor fixes. A style change also derives
        // from the straight edge class, so the class hierarchy alone would not separate the two.
        auto* styleChange = record.ShapeRecType == kStyleChangeRecord
                                ? static_cast<TSWFStyleChangeRecord*>(&record)
                                : nullptr;
        if (styleChange != nullptr) {
            PrepareStyleChange(*styleChange, bits, hasAlpha);
        }
        record.WriteToStream(be);
        // WriteToStream has just replaced the record's counts with those of its new arrays, so
        // they must be taken after the write. With 5 new fills, later fill indices take 3 bits.
        if (styleChange != nullptr && styleChange->StateNewStyles) {
            bits = {styleChange->NumFillBits, styleChange->NumLineBits};
        }
    }
    if (list.empty() || list.back()->ShapeRecType != kEndShapeRecord) {
        TSWFEndShapeRecord().WriteToStream(be);
    }
}

TSWFShapeRecordList CopyShapeRecords(const TSWFShapeRecordList& source) {
    return CloneList(source);
}

}  // namespace brv
