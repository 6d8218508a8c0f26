/*
 * Writes, reads and copies the outline of a single glyph. An outline starts with a byte holding
 * the fill and line bit counts, followed by bit-packed shape records up to an end record. Writing
 * always uses one fill bit and no line bits, while reading takes the counts from the byte.
 */
#include "swf/chars/text/SWFGlyphShape.h"

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFShapeRecordList.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {

namespace {
constexpr int kGlyphFillBits = 1;
constexpr int kGlyphLineBits = 0;
constexpr int kEndRecordBits = 6;
}  // namespace

void WriteGlyphShape(TBitsEngine& be, const TSWFShapeRecordList& records) {
    be.WriteByte(kGlyphFillBits << 4 | kGlyphLineBits);
    for (size_t i = 0; i < records.size(); ++i) {
        TSWFShapeRecord& record = *records[i];
        const bool last = i + 1 == records.size();
        if (record.ShapeRecType == kEndShapeRecord && !last) {
            continue;
        }
        if (auto* styleChange = dynamic_cast<TSWFStyleChangeRecord*>(&record)) {
            // Changes the caller's record although the list is const, since the list holds
            // pointers. The widths must match the byte written above, or a reader would lose its
            // place in the bits.
            styleChange->NumFillBits = kGlyphFillBits;
            styleChange->NumLineBits = kGlyphLineBits;
        }
        record.WriteToStream(be);
    }
    // An end record is six 0 bits: the type bit and five empty flags.
    if (records.empty() || records.back()->ShapeRecType != kEndShapeRecord) {
        be.WriteBits(0, kEndRecordBits);
    }
    be.FlushBits(true);
}

TSWFShapeRecordList ReadGlyphShape(TBitsEngine& be) {
    const uint8_t bitCounts = be.ReadByte();
    TSWFShapeRecordList records;
    ReadShapeRecords(be, records, bitCounts >> 4, bitCounts & 0x0F, nullptr);
    return records;
}

std::vector<TSWFShapeRecordList> CopyGlyphShapes(const std::vector<TSWFShapeRecordList>& source) {
    std::vector<TSWFShapeRecordList> copy;
    copy.reserve(source.size());
    for (const TSWFShapeRecordList& glyph : source) {
        copy.push_back(CopyShapeRecords(glyph));
    }
    return copy;
}

}  // namespace brv
