/*
 * Copies, reads, writes and summarises the two morph shape tags. The base class owns the body
 * layout for both: reading and writing follow the same order, while the virtual addon methods and
 * UsesLineStyle2 let the second tag insert its extra fields and choose the other line style form.
 * A 32-bit offset ahead of the styles lets a reader jump to the end edges, so the writer can fill
 * it in only after the start edges are out.
 */
#include "swf/chars/video/SWFDefineMorphShape.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/chars/text/SWFGlyphOffsets.h"
#include "swf/shapes/SWFShapeRecordList.h"
#include "swf/shapes/SWFStyleArrays.h"

namespace brv {

namespace {
constexpr uint8_t kUsesNonScalingStrokes = 0x02;
constexpr uint8_t kUsesScalingStrokes = 0x01;
constexpr bool kMorphColorsHaveAlpha = true;

void WriteEdges(TBitsEngine& be, const TSWFShapeRecordList& edges, int fillBits, int lineBits) {
    // Both widths share one byte, fill bits in the high half: 2 fill bits and 1 line bit give
    // 0x21. Neither width may exceed 15.
    be.WriteByte(static_cast<uint8_t>(fillBits << 4 | lineBits));
    WriteShapeRecords(be, edges, fillBits, lineBits, kMorphColorsHaveAlpha);
    // The records are packed by bits, but the caller measures the offset in whole bytes, so
    // pending bits must go out before the position is taken.
    be.FlushBits(true);
}

// The records other than end records (which writing adds or drops as needed).
size_t CountDrawingRecords(const TSWFShapeRecordList& records) {
    return std::count_if(records.begin(), records.end(), [](const auto& record) {
        return record->ShapeRecType != kEndShapeRecord;
    });
}

TSWFShapeRecordList ReadEdges(TBitsEngine& be) {
    const uint8_t bitCounts = be.ReadByte();
    TSWFShapeRecordList edges;
    ReadShapeRecords(be, edges, bitCounts >> 4, bitCounts & 0x0F, nullptr);
    return edges;
}
}  // namespace

void TSWFDefineMorphShape::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TSWFDefineMorphShape>(source);
    TSWFObject::Assign(s);
    CharacterID = s.CharacterID;
    StartBounds = s.StartBounds;
    EndBounds = s.EndBounds;
    // The style lists own their elements through unique_ptr and cannot be assigned directly;
    // copying them leaves the two shapes with separate styles.
    MorphFillStyles = CopyMorphFillStyles(s.MorphFillStyles);
    MorphLineStyles = CopyMorphLineStyles(s.MorphLineStyles);
    StartEdges = CopyShapeRecords(s.StartEdges);
    EndEdges = CopyShapeRecords(s.EndEdges);
}

void TSWFDefineMorphShape2::Assign(const TBasedSWFObject& source) {
    TSWFDefineMorphShape::Assign(source);
    const auto& s = AssignSource<TSWFDefineMorphShape2>(source);
    StartEdgeBounds = s.StartEdgeBounds;
    EndEdgeBounds = s.EndEdgeBounds;
    UsesNonScalingStrokes = s.UsesNonScalingStrokes;
    UsesScalingStrokes = s.UsesScalingStrokes;
}

void TSWFDefineMorphShape::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteRect(StartBounds);
    be.WriteRect(EndBounds);
    WriteAddon(be);
    const size_t offsetField = be.WritePosition();
    be.WriteDWord(0);
    WriteMorphFillStyles(be, MorphFillStyles);
    WriteMorphLineStyles(be, MorphLineStyles);
    const int fillBits = StyleIndexBits(MorphFillStyles.size());
    const int lineBits = StyleIndexBits(MorphLineStyles.size());
    WriteEdges(be, StartEdges, fillBits, lineBits);
    // The distance counts from the byte after the four-byte field, hence the minus 4: a field at
    // 100 and end edges at 250 give 146. ReadFromStream takes its base at the same point.
    be.PatchDWord(offsetField, static_cast<uint32_t>(be.WritePosition() - offsetField - 4));
    WriteEdges(be, EndEdges, 0, 0);
}

void TSWFDefineMorphShape::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    StartBounds = be.ReadRect();
    EndBounds = be.ReadRect();
    ReadAddon(be);
    const uint32_t endEdgesOffset = be.ReadDWord();
    const size_t offsetBase = be.Position();
    // The style readers append to the list they get, so a second read into the same object needs
    // both lists emptied first.
    MorphFillStyles.clear();
    MorphLineStyles.clear();
    ReadMorphFillStyles(be, MorphFillStyles);
    ReadMorphLineStyles(be, MorphLineStyles, UsesLineStyle2());
    StartEdges = ReadEdges(be);
    SeekToOffset(be, offsetBase, endEdgesOffset, "DefineMorphShape end edges");
    EndEdges = ReadEdges(be);
}

void TSWFDefineMorphShape2::WriteAddon(TBitsEngine& be) const {
    be.WriteRect(StartEdgeBounds);
    be.WriteRect(EndEdgeBounds);
    be.WriteByte((UsesNonScalingStrokes ? kUsesNonScalingStrokes : 0) |
                 (UsesScalingStrokes ? kUsesScalingStrokes : 0));
}

void TSWFDefineMorphShape2::ReadAddon(TBitsEngine& be) {
    StartEdgeBounds = be.ReadRect();
    EndEdgeBounds = be.ReadRect();
    // Bits other than the two flags are dropped here, and WriteAddon writes them as zero.
    const uint8_t flags = be.ReadByte();
    UsesNonScalingStrokes = flags & kUsesNonScalingStrokes;
    UsesScalingStrokes = flags & kUsesScalingStrokes;
}

std::string TSWFDefineMorphShape::Summary() const {
    return "id " + std::to_string(CharacterID) + ", " + std::to_string(MorphFillStyles.size()) +
           " fills, " + std::to_string(MorphLineStyles.size()) + " lines, " +
           std::to_string(CountDrawingRecords(StartEdges)) + " start and " +
           std::to_string(CountDrawingRecords(EndEdges)) + " end records";
}

}  // namespace brv
