/*
 * Reads, writes and copies the line styles of morph shapes, and handles the counted arrays of both
 * line and fill styles. An array is a count followed by its records; the readers check the count
 * against the bytes left, reserve room and append to the list. Line style records do not name
 * their own form, so the caller has to say which class to read.
 */
#include "swf/chars/video/SWFMorphLineStyle.h"

#include "swf/BitsEngine.h"
#include "swf/SWFObject.h"
#include "swf/SWFReadLimits.h"
#include "swf/shapes/SWFStyleArrays.h"

namespace brv {

namespace {
// The smallest records, for checking counts against the bytes left.
constexpr size_t kSmallestFill = 4;         // type, two empty matrices, a gradient without stops
constexpr size_t kSmallestLineStyle = 12;   // two widths and two RGBA colours
// Widths take 4 bytes, flags 2 and the smallest fill 4. A record with two colours instead of a
// fill takes 14, so the fill form sets the lower bound.
constexpr size_t kSmallestLineStyle2 = 10;  // two widths, flags and the smallest fill

void ReadColor(TBitsEngine& be, TSWFRGBA& color) {
    color.SetHasAlpha(true);
    color.SetRGBA(be.ReadRGBA());
}
}  // namespace

void TSWFMorphLineStyle::Assign(const TSWFMorphLineStyle& source) {
    // The qualified call copies just the base fields, even when the source is an object of the
    // derived class.
    TSWFMorphLineStyle::operator=(source);
}

void TSWFMorphLineStyle::ReadFromStream(TBitsEngine& be) {
    StartWidth = be.ReadWord();
    EndWidth = be.ReadWord();
    ReadColor(be, StartColor);
    ReadColor(be, EndColor);
}

void TSWFMorphLineStyle::WriteToStream(TBitsEngine& be) const {
    be.WriteWord(StartWidth);
    be.WriteWord(EndWidth);
    be.WriteRGBA(StartColor.RGBA());
    be.WriteRGBA(EndColor.RGBA());
}

std::unique_ptr<TSWFMorphLineStyle> TSWFMorphLineStyle::Clone() const {
    auto copy = std::make_unique<TSWFMorphLineStyle>();
    copy->Assign(*this);
    return copy;
}

void TSWFMorphLineStyle2::Assign(const TSWFMorphLineStyle& source) {
    TSWFMorphLineStyle::Assign(source);
    const auto* style = dynamic_cast<const TSWFMorphLineStyle2*>(&source);
    // A plain line style has no flags or fill to give, so this object keeps the ones it had.
    if (style == nullptr) {
        return;
    }
    static_cast<TSWFLineStyle2Flags&>(*this) = *style;
    FillStyle = style->FillStyle ? style->FillStyle->Clone() : nullptr;
}

void TSWFMorphLineStyle2::ReadFromStream(TBitsEngine& be) {
    StartWidth = be.ReadWord();
    EndWidth = be.ReadWord();
    // This must come before the test of HasFillFlag, which it sets from the stream.
    ReadFlags(be);
    // Drops the fill of an earlier read, which would otherwise stay behind when this record holds
    // colours. In the fill case StartColor and EndColor are not in the stream and keep their old
    // values.
    FillStyle.reset();
    if (HasFillFlag) {
        FillStyle = ReadMorphFillStyle(be);
    } else {
        ReadColor(be, StartColor);
        ReadColor(be, EndColor);
    }
}

void TSWFMorphLineStyle2::WriteToStream(TBitsEngine& be) const {
    // One value decides both the written flag and the branch below, so the stream cannot announce
    // a fill and then hold colours.
    const bool hasFill = HasFillFlag && FillStyle != nullptr;
    be.WriteWord(StartWidth);
    be.WriteWord(EndWidth);
    WriteFlags(be, hasFill);
    if (hasFill) {
        FillStyle->WriteToStream(be);
    } else {
        be.WriteRGBA(StartColor.RGBA());
        be.WriteRGBA(EndColor.RGBA());
    }
}

std::unique_ptr<TSWFMorphLineStyle> TSWFMorphLineStyle2::Clone() const {
    auto copy = std::make_unique<TSWFMorphLineStyle2>();
    copy->Assign(*this);
    return copy;
}

void ReadMorphFillStyles(TBitsEngine& be, TSWFMorphFillStyleList& list) {
    const size_t count = ReadStyleCount(be);
    // Done before reserving, so that a damaged count is caught ahead of a large allocation. For
    // example, 500 fills need at least 2000 bytes.
    RequireItems(be, count, kSmallestFill, "morph fill style array");
    list.reserve(list.size() + count);
    for (size_t i = 0; i < count; ++i) {
        list.push_back(ReadMorphFillStyle(be));
    }
}

void ReadMorphLineStyles(TBitsEngine& be, TSWFMorphLineStyleList& list, bool lineStyle2) {
    const size_t count = ReadStyleCount(be);
    RequireItems(be, count, lineStyle2 ? kSmallestLineStyle2 : kSmallestLineStyle,
                 "morph line style array");
    list.reserve(list.size() + count);
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<TSWFMorphLineStyle> style;
        if (lineStyle2) {
            style = std::make_unique<TSWFMorphLineStyle2>();
        } else {
            style = std::make_unique<TSWFMorphLineStyle>();
        }
        style->ReadFromStream(be);
        list.push_back(std::move(style));
    }
}

void WriteMorphFillStyles(TBitsEngine& be, const TSWFMorphFillStyleList& list) {
    WriteStyleCount(be, list.size());
    for (const auto& fill : list) {
        fill->WriteToStream(be);
    }
}

void WriteMorphLineStyles(TBitsEngine& be, const TSWFMorphLineStyleList& list) {
    WriteStyleCount(be, list.size());
    for (const auto& style : list) {
        // The object's class, not the tag, selects the record form. A list written for the first
        // morph shape tag must therefore hold no TSWFMorphLineStyle2, as the reader would expect
        // the shorter layout.
        style->WriteToStream(be);
    }
}

TSWFMorphLineStyleList CopyMorphLineStyles(const TSWFMorphLineStyleList& source) {
    return CloneList(source);
}

}  // namespace brv
