/*
 * Packs a style change into bits and keeps its state flags in step with its data. The flags alone
 * decide which optional fields are written, apart from a forced move. The index setters and the
 * non-const array getters raise their flags, while StateMoveTo is left to whoever sets X and Y.
 * NumFillBits and NumLineBits must hold the counts in force before a write.
 */
#include "swf/shapes/SWFStyleChangeRecord.h"

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFRecordCopy.h"
#include "swf/shapes/SWFShapeBits.h"
#include "swf/shapes/SWFStyleArrays.h"

namespace brv {

namespace {
constexpr int kMoveBitsField = 5;
constexpr int kStyleBitsField = 4;
}  // namespace

void TSWFStyleChangeRecord::Assign(const TSWFShapeRecord& source) {
    // The base copies X and Y, here the move-to point.
    TSWFStraightEdgeRecord::Assign(source);
    const auto& record = RecordSource<TSWFStyleChangeRecord>(source);
    StateMoveTo = record.StateMoveTo;
    StateFillStyle0 = record.StateFillStyle0;
    StateFillStyle1 = record.StateFillStyle1;
    StateLineStyle = record.StateLineStyle;
    StateNewStyles = record.StateNewStyles;
    NumFillBits = record.NumFillBits;
    NumLineBits = record.NumLineBits;
    HasAlpha = record.HasAlpha;
    // Copied directly, since the setters would raise flags that the source may not have.
    fillStyle0_ = record.fillStyle0_;
    fillStyle1_ = record.fillStyle1_;
    lineStyle_ = record.lineStyle_;
    newFillStyles_ = CopyFillStyles(record.newFillStyles_);
    newLineStyles_ = CopyLineStyles(record.newLineStyles_);
}

void TSWFStyleChangeRecord::WriteToStream(TBitsEngine& be) {
    const bool moveTo = StateMoveTo || !(StateLineStyle || StateFillStyle1 || StateFillStyle0);
    // 0 (not an edge), then the five state flags, written as one 6-bit field.
    const bool flags[] = {StateNewStyles, StateLineStyle, StateFillStyle1, StateFillStyle0, moveTo};
    // A move with fill style 1 gives 000101, written as 5.
    uint32_t head = 0;
    for (const bool flag : flags) {
        head = head << 1 | (flag ? 1 : 0);
    }
    be.WriteBits(head, 6);
    if (moveTo) {
        // One width serves both coordinates: X = 3 and Y = -100 take 8 bits each.
        const int bits = ShapeFieldBits({X, Y}, kMaxMoveBits, "move-to point");
        be.WriteBits(bits, kMoveBitsField);
        be.WriteSBits(X, bits);
        be.WriteSBits(Y, bits);
    }
    if (StateFillStyle0) {
        be.WriteBits(fillStyle0_, NumFillBits);
    }
    if (StateFillStyle1) {
        be.WriteBits(fillStyle1_, NumFillBits);
    }
    if (StateLineStyle) {
        be.WriteBits(lineStyle_, NumLineBits);
    }
    if (!StateNewStyles) {
        return;
    }
    // The style arrays consist of whole bytes, so they start on a byte boundary.
    be.FlushBits(true);
    WriteFillStyles(be, newFillStyles_, HasAlpha);
    WriteLineStyles(be, newLineStyles_, HasAlpha);
    // Changed only now, because the indices above needed the old counts. WriteShapeRecords takes
    // the new ones from here.
    NumFillBits = StyleIndexBits(newFillStyles_.size());
    NumLineBits = StyleIndexBits(newLineStyles_.size());
    be.WriteBits(NumFillBits, kStyleBitsField);
    be.WriteBits(NumLineBits, kStyleBitsField);
}

void TSWFStyleChangeRecord::SetFillStyle0(uint16_t index) {
    fillStyle0_ = index;
    StateFillStyle0 = true;
}

void TSWFStyleChangeRecord::SetFillStyle1(uint16_t index) {
    fillStyle1_ = index;
    StateFillStyle1 = true;
}

void TSWFStyleChangeRecord::SetLineStyle(uint16_t index) {
    lineStyle_ = index;
    StateLineStyle = true;
}

TSWFFillStyleList& TSWFStyleChangeRecord::NewFillStyles() {
    // From here on the arrays are written even if they stay empty, and the index bit counts then
    // drop to 0.
    StateNewStyles = true;
    return newFillStyles_;
}

TSWFLineStyleList& TSWFStyleChangeRecord::NewLineStyles() {
    StateNewStyles = true;
    return newLineStyles_;
}

}  // namespace brv
