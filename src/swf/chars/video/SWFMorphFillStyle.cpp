/*
 * Implements the fills a morph shape can use: solid colours, gradients and bitmaps, each with a
 * start and an end state. ReadMorphFillStyle takes the type byte, has CreateMorphFillStyle choose
 * the class and lets the new object read the rest, whereas WriteToStream puts out the type byte
 * itself. Lists own their fills through base pointers, so copying goes through the virtual Clone,
 * which makes an object of the right class.
 */
#include "swf/chars/video/SWFMorphFillStyle.h"

#include <cstdio>
#include <string>

#include "swf/BitsEngine.h"
#include "swf/SWFObject.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFFillStyle.h"
#include "swf/shapes/SWFRecordCopy.h"

namespace brv {

namespace {
constexpr uint8_t kTwoBits = 3;
constexpr uint8_t kCountBits = 15;

std::string HexByte(uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

void ReadColor(TBitsEngine& be, TSWFRGBA& color) {
    // The colour may have been set without alpha before this read; colours in morph records carry
    // it in every case.
    color.SetHasAlpha(true);
    color.SetRGBA(be.ReadRGBA());
}
}  // namespace

void TSWFMorphFillStyle::Assign(const TSWFMorphFillStyle& source) {
    FillStyleType = source.FillStyleType;
}

// ---------------------------------------------------------------- TSWFMorphColorFill

TSWFMorphColorFill::TSWFMorphColorFill()
    : TSWFMorphFillStyle(kSolidFill), StartColor(true), EndColor(true) {}

void TSWFMorphColorFill::Assign(const TSWFMorphFillStyle& source) {
    AssignRecordMembers(*this, source);
}

void TSWFMorphColorFill::ReadFromStream(TBitsEngine& be) {
    ReadColor(be, StartColor);
    ReadColor(be, EndColor);
}

void TSWFMorphColorFill::WriteToStream(TBitsEngine& be) const {
    be.WriteByte(FillStyleType);
    be.WriteRGBA(StartColor.RGBA());
    be.WriteRGBA(EndColor.RGBA());
}

std::unique_ptr<TSWFMorphFillStyle> TSWFMorphColorFill::Clone() const {
    return CloneByAssign<TSWFMorphColorFill, TSWFMorphFillStyle>(*this);
}

// ---------------------------------------------------------------- TSWFMorphGradientFill

TSWFMorphGradientFill::TSWFMorphGradientFill(uint8_t type) : TSWFMorphFillStyle(type) {}

void TSWFMorphGradientFill::Assign(const TSWFMorphFillStyle& source) {
    AssignRecordMembers(*this, source);
}

void TSWFMorphGradientFill::ReadFromStream(TBitsEngine& be) {
    be.ReadMatrix(StartGradientMatrix);
    be.ReadMatrix(EndGradientMatrix);
    const uint8_t modes = be.ReadByte();
    // The top two bits are the spread, the next two the interpolation and the low four the count:
    // 0x53 gives spread 1, interpolation 1 and 3 records.
    SpreadMode = (modes >> 6) & kTwoBits;
    InterpolationMode = (modes >> 4) & kTwoBits;
    const int count = modes & kCountBits;
    // Reading again into the same fill replaces its records. The four-bit count cannot exceed 15,
    // so what is read here stays within kMaxRecords.
    Records.clear();
    for (int i = 0; i < count; ++i) {
        TSWFMorphGradientRecord& record = Records.emplace_back();
        record.StartRatio = be.ReadByte();
        ReadColor(be, record.StartColor);
        record.EndRatio = be.ReadByte();
        ReadColor(be, record.EndColor);
    }
    // Only the focal type has these two words at its end; reading them for another type would
    // consume bytes of whatever follows the fill.
    if (FillStyleType == kFocalGradientFill) {
        // The cast restores the sign of the 8.8 value: 0xFF80 becomes -128, which is -0.5.
        StartFocalPoint = static_cast<int16_t>(be.ReadWord());
        EndFocalPoint = static_cast<int16_t>(be.ReadWord());
    }
}

void TSWFMorphGradientFill::WriteToStream(TBitsEngine& be) const {
    // Checked before the first byte goes out, so a refused gradient leaves nothing half written. A
    // count of 16 would spill into the interpolation bits of the byte below.
    if (Records.size() > kMaxRecords) {
        throw SwfError("a morph gradient holds at most " + std::to_string(kMaxRecords) +
                       " colours, not " + std::to_string(Records.size()));
    }
    be.WriteByte(FillStyleType);
    be.WriteMatrix(StartGradientMatrix);
    be.WriteMatrix(EndGradientMatrix);
    // The masks keep a mode above 3 from changing its neighbours' bits. Spread 1, interpolation 1
    // and 3 records pack to 0x53, the reverse of ReadFromStream.
    be.WriteByte(static_cast<uint8_t>((SpreadMode & kTwoBits) << 6 |
                                      (InterpolationMode & kTwoBits) << 4 | Records.size()));
    for (const TSWFMorphGradientRecord& record : Records) {
        be.WriteByte(record.StartRatio);
        be.WriteRGBA(record.StartColor.RGBA());
        be.WriteByte(record.EndRatio);
        be.WriteRGBA(record.EndColor.RGBA());
    }
    if (FillStyleType == kFocalGradientFill) {
        be.WriteWord(static_cast<uint16_t>(StartFocalPoint));
        be.WriteWord(static_cast<uint16_t>(EndFocalPoint));
    }
}

std::unique_ptr<TSWFMorphFillStyle> TSWFMorphGradientFill::Clone() const {
    // The constructor needs a type, so the copy starts with this fill's own type before Assign
    // brings over the other fields.
    auto copy = std::make_unique<TSWFMorphGradientFill>(FillStyleType);
    copy->Assign(*this);
    return copy;
}

// ---------------------------------------------------------------- TSWFMorphImageFill

TSWFMorphImageFill::TSWFMorphImageFill(uint8_t type) : TSWFMorphFillStyle(type) {}

void TSWFMorphImageFill::Assign(const TSWFMorphFillStyle& source) {
    AssignRecordMembers(*this, source);
}

void TSWFMorphImageFill::ReadFromStream(TBitsEngine& be) {
    BitmapID = be.ReadWord();
    be.ReadMatrix(StartBitmapMatrix);
    be.ReadMatrix(EndBitmapMatrix);
}

void TSWFMorphImageFill::WriteToStream(TBitsEngine& be) const {
    be.WriteByte(FillStyleType);
    be.WriteWord(BitmapID);
    be.WriteMatrix(StartBitmapMatrix);
    be.WriteMatrix(EndBitmapMatrix);
}

std::unique_ptr<TSWFMorphFillStyle> TSWFMorphImageFill::Clone() const {
    auto copy = std::make_unique<TSWFMorphImageFill>(FillStyleType);
    copy->Assign(*this);
    return copy;
}

// ---------------------------------------------------------------- factory

std::unique_ptr<TSWFMorphFillStyle> CreateMorphFillStyle(uint8_t type) {
    // Several types share a class, so the gradient and image fills are given the exact type. They
    // write it back later, and for gradients it also decides whether focal points are present.
    switch (type) {
        case kSolidFill:
            return std::make_unique<TSWFMorphColorFill>();
        case kLinearGradientFill:
        case kRadialGradientFill:
        case kFocalGradientFill:
            return std::make_unique<TSWFMorphGradientFill>(type);
        case kRepeatingBitmapFill:
        case kClippedBitmapFill:
        case kNonSmoothedRepeatingBitmapFill:
        case kNonSmoothedClippedBitmapFill:
            return std::make_unique<TSWFMorphImageFill>(type);
        default:
            // The null result leaves the error to the caller; ReadMorphFillStyle can then report
            // the position as well as the type.
            return nullptr;
    }
}

std::unique_ptr<TSWFMorphFillStyle> ReadMorphFillStyle(TBitsEngine& be) {
    // Taken before the type byte is read, so that the error names the place of that byte and not
    // the one after it.
    const size_t at = be.FileOffset();
    const uint8_t type = be.ReadByte();
    auto fill = CreateMorphFillStyle(type);
    if (!fill) {
        throw SwfError("morph fill style of unknown type " + HexByte(type) + " at byte " +
                       std::to_string(at));
    }
    fill->ReadFromStream(be);
    return fill;
}

TSWFMorphFillStyleList CopyMorphFillStyles(const TSWFMorphFillStyleList& source) {
    return CloneList(source);
}

}  // namespace brv
