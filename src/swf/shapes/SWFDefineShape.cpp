/*
 * Moves a whole shape tag between the stream and memory: ID, bounds, an optional addon, the style
 * arrays, two index widths and then the records. ReadFromStream and WriteTagBody must keep the
 * same order, since each part starts where the previous one ends.
 */
#include "swf/shapes/SWFDefineShape.h"

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFShapeRecordList.h"
#include "swf/shapes/SWFStyleArrays.h"

namespace brv {

namespace {
constexpr int kStyleBitsField = 4;
}  // namespace

void TSWFDefineShape::Assign(const TBasedSWFObject& source) {
    TSWFObject::Assign(source);
    const auto& shape = AssignSource<TSWFDefineShape>(source);
    ShapeID = shape.ShapeID;
    ShapeBounds.Assign(shape.ShapeBounds);
    HasAlpha = shape.HasAlpha;
    // The lists own their elements through unique_ptr, so they need cloning helpers instead of
    // plain assignment.
    FillStyles = CopyFillStyles(shape.FillStyles);
    LineStyles = CopyLineStyles(shape.LineStyles);
    Records = CopyShapeRecords(shape.Records);
}

void TSWFDefineShape::ReadFromStream(TBitsEngine& be) {
    FillStyles.clear();
    LineStyles.clear();
    Records.clear();
    ShapeID = be.ReadWord();
    ShapeBounds = be.ReadRect();
    ReadAddon(be);
    // HasAlpha is not in the stream; the constructor or Assign has set it, and it must be right
    // before any colour is read.
    ReadFillStyles(be, FillStyles, HasAlpha);
    ReadLineStyles(be, LineStyles, HasAlpha, UsesLineStyle2());
    const int numFillBits = static_cast<int>(be.GetBits(kStyleBitsField));
    const int numLineBits = static_cast<int>(be.GetBits(kStyleBitsField));
    ReadShapeRecords(be, Records, numFillBits, numLineBits, this);
}

void TSWFDefineShape::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(ShapeID);
    be.WriteRect(ShapeBounds);
    WriteAddon(be);
    WriteFillStyles(be, FillStyles, HasAlpha);
    WriteLineStyles(be, LineStyles, HasAlpha);
    // Widths come from the present list sizes, not from those last read, so styles added or
    // removed since then are accounted for.
    const int numFillBits = StyleIndexBits(FillStyles.size());
    const int numLineBits = StyleIndexBits(LineStyles.size());
    be.WriteBits(numFillBits, kStyleBitsField);
    be.WriteBits(numLineBits, kStyleBitsField);
    WriteShapeRecords(be, Records, numFillBits, numLineBits, HasAlpha);
    be.FlushBits(true);
}

std::string TSWFDefineShape::Summary() const {
    return "id " + std::to_string(ShapeID) + ", " + std::to_string(FillStyles.size()) + " fills, " +
           std::to_string(LineStyles.size()) + " lines, " + std::to_string(Records.size()) +
           " records";
}

}  // namespace brv
