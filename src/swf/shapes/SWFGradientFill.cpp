/*
 * Reads and writes gradients as one packed byte followed by ratio and colour pairs. ReadGradient
 * and WriteGradient handle that common part, and the stream methods of the two classes put the
 * type byte and, for TSWFGradientFill, the matrix around it. Copies and clones go through a
 * checked member-wise assignment, which takes the records along.
 */
#include "swf/shapes/SWFGradientFill.h"

#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFRecordCopy.h"

namespace brv {

namespace {
constexpr uint8_t kTwoBits = 3;
constexpr uint8_t kCountBits = 15;
}  // namespace

// ---------------------------------------------------------------- TSWFBaseGradientFill

void TSWFBaseGradientFill::Assign(const TSWFFillStyle& source) {
    AssignRecordMembers(*this, source);
}

// The returned reference points into the vector, so a later AddRecord, ClearRecords or read can
// invalidate it.
TSWFGradientRecord& TSWFBaseGradientFill::AddRecord(uint8_t ratio, uint32_t rgba) {
    if (RecordCount() >= kMaxRecords) {
        throw SwfError("a gradient holds at most " + std::to_string(kMaxRecords) + " colours");
    }
    TSWFGradientRecord& record = records_.emplace_back();
    record.Ratio = ratio;
    record.Color.SetRGBA(rgba);
    return record;
}

void TSWFBaseGradientFill::ReadGradient(TBitsEngine& be) {
    // Spread takes the top two bits, interpolation the next two and the count the low four: 0x53
    // gives spread 1, interpolation 1 and 3 records.
    const uint8_t modes = be.ReadByte();
    SpreadMode = (modes >> 6) & kTwoBits;
    InterpolationMode = (modes >> 4) & kTwoBits;
    const int count = modes & kCountBits;
    records_.clear();
    for (int i = 0; i < count; ++i) {
        TSWFGradientRecord& record = records_.emplace_back();
        record.Ratio = be.ReadByte();
        // HasAlpha must be set before reading: it decides whether a colour takes four bytes or
        // three, and a wrong value would shift everything after it.
        if (HasAlpha) {
            record.Color.SetRGBA(be.ReadRGBA());
        } else {
            record.Color.SetRGB(be.ReadRGB());
        }
    }
}

void TSWFBaseGradientFill::WriteGradient(TBitsEngine& be) const {
    // The modes are masked but the count is not. It stays within its four bits because AddRecord
    // refuses a sixteenth record and ReadGradient cannot read more than 15.
    be.WriteByte(static_cast<uint8_t>((SpreadMode & kTwoBits) << 6 |
                                      (InterpolationMode & kTwoBits) << 4 | RecordCount()));
    for (const TSWFGradientRecord& record : records_) {
        be.WriteByte(record.Ratio);
        if (HasAlpha) {
            be.WriteRGBA(record.Color.RGBA());
        } else {
            be.WriteRGB(record.Color.RGB());
        }
    }
}

void TSWFBaseGradientFill::ReadFromStream(TBitsEngine& be) {
    ReadGradient(be);
}

void TSWFBaseGradientFill::WriteToStream(TBitsEngine& be) const {
    be.WriteByte(FillStyleType);
    WriteGradient(be);
}

std::unique_ptr<TSWFFillStyle> TSWFBaseGradientFill::Clone() const {
    return CloneByAssign<TSWFBaseGradientFill, TSWFFillStyle>(*this);
}

// ---------------------------------------------------------------- TSWFGradientFill

void TSWFGradientFill::Assign(const TSWFFillStyle& source) {
    AssignRecordMembers(*this, source);
}

void TSWFGradientFill::ReadFromStream(TBitsEngine& be) {
    be.ReadMatrix(Matrix);
    ReadGradient(be);
}

void TSWFGradientFill::WriteToStream(TBitsEngine& be) const {
    be.WriteByte(FillStyleType);
    be.WriteMatrix(Matrix);
    WriteGradient(be);
}

std::unique_ptr<TSWFFillStyle> TSWFGradientFill::Clone() const {
    return CloneByAssign<TSWFGradientFill, TSWFFillStyle>(*this);
}

}  // namespace brv
