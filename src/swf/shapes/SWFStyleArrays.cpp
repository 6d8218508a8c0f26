/*
 * Reads, writes and copies arrays of fill and line styles, each a count followed by the styles. A
 * fill starts with a type byte, which a table maps to a function that makes the right object, and
 * that object reads the rest. Line styles carry no type, so the caller says which class to read.
 * Fills and plain line styles learn whether colours have alpha before they touch the stream,
 * because that decides how many bytes a colour takes.
 */
#include "swf/shapes/SWFStyleArrays.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "swf/BitsEngine.h"
#include "swf/SWFObject.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFFocalGradientFill.h"
#include "swf/shapes/SWFGradientFill.h"
#include "swf/shapes/SWFImageFill.h"
#include "swf/shapes/SWFLineStyle2.h"

namespace brv {

namespace {

// Announces a 16-bit count, so 254 is stored in one byte but 255 already takes three.
constexpr uint8_t kExtendedCount = 0xFF;

struct TFillClassInfo {
    uint8_t Type;
    std::unique_ptr<TSWFFillStyle> (*Create)();
};

// Gives every class a maker of one signature, so that its address fits the table.
template <class T>
std::unique_ptr<TSWFFillStyle> MakeFill() {
    return std::make_unique<T>();
}

constexpr TFillClassInfo kFillClasses[] = {
    {kSolidFill, MakeFill<TSWFColorFill>},
    {kLinearGradientFill, MakeFill<TSWFGradientFill>},
    {kRadialGradientFill, MakeFill<TSWFGradientFill>},
    {kFocalGradientFill, MakeFill<TSWFFocalGradientFill>},
    {kRepeatingBitmapFill, MakeFill<TSWFImageFill>},
    {kClippedBitmapFill, MakeFill<TSWFImageFill>},
    {kNonSmoothedRepeatingBitmapFill, MakeFill<TSWFImageFill>},
    {kNonSmoothedClippedBitmapFill, MakeFill<TSWFImageFill>},
};

std::string HexByte(uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// Room for `count` items read from `be` without trusting a count larger than the bytes left.
template <class List>
void ReserveFor(List& list, size_t count, const TBitsEngine& be) {
    // A count of 60000 with 100 bytes left reserves room for 100 items, enough because a style
    // takes at least one byte.
    list.reserve(list.size() + std::min(count, be.Remaining()));
}

}  // namespace

size_t ReadStyleCount(TBitsEngine& be) {
    const uint8_t count = be.ReadByte();
    // Reading accepts the full 16-bit range, while writing stops at kMaxStyleCount.
    return count == kExtendedCount ? be.ReadWord() : count;
}

void WriteStyleCount(TBitsEngine& be, size_t count) {
    // Checked before the first byte goes out, so a refused count leaves nothing half written.
    if (count > kMaxStyleCount) {
        throw SwfError("too many styles in one array: " + std::to_string(count) + " (at most " +
                       std::to_string(kMaxStyleCount) + ")");
    }
    if (count < kExtendedCount) {
        be.WriteByte(static_cast<uint8_t>(count));
    } else {
        be.WriteByte(kExtendedCount);
        be.WriteWord(static_cast<uint16_t>(count));
    }
}

int StyleIndexBits(size_t count) {
    // Indices run from 0 (no style) to `count`, so 5 styles take 3 bits, 4 styles also 3, and none
    // take 0. The clamp keeps the result within 15.
    return GetBitsCount(static_cast<uint32_t>(std::min(count, kMaxStyleCount)));
}

std::unique_ptr<TSWFFillStyle> CreateFillStyle(uint8_t type) {
    for (const TFillClassInfo& info : kFillClasses) {
        if (info.Type == type) {
            auto fill = info.Create();
            // Several types share a class, such as linear and radial gradients, so the object has
            // to remember its type.
            fill->FillStyleType = type;
            return fill;
        }
    }
    return nullptr;
}

std::unique_ptr<TSWFFillStyle> ReadFillStyle(TBitsEngine& be, bool hasAlpha) {
    // Taken before the type byte is read, so that the error points at that byte.
    const size_t offset = be.FileOffset();
    const uint8_t type = be.ReadByte();
    auto fill = CreateFillStyle(type);
    if (!fill) {
        throw SwfError("unknown fill style type " + HexByte(type) + " at byte " +
                       std::to_string(offset));
    }
    fill->HasAlpha = hasAlpha;
    fill->ReadFromStream(be);
    return fill;
}

void ReadFillStyles(TBitsEngine& be, TSWFFillStyleList& list, bool hasAlpha) {
    const size_t count = ReadStyleCount(be);
    ReserveFor(list, count, be);
    for (size_t i = 0; i < count; ++i) {
        // If a fill throws, the ones read before it stay in the list.
        list.push_back(ReadFillStyle(be, hasAlpha));
    }
}

void ReadLineStyles(TBitsEngine& be, TSWFLineStyleList& list, bool hasAlpha, bool lineStyle2) {
    const size_t count = ReadStyleCount(be);
    ReserveFor(list, count, be);
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<TSWFLineStyle> style;
        if (lineStyle2) {
            style = std::make_unique<TSWFLineStyle2>();
        } else {
            style = std::make_unique<TSWFLineStyle>();
            style->Color.SetHasAlpha(hasAlpha);
        }
        style->ReadFromStream(be);
        list.push_back(std::move(style));
    }
}

void WriteFillStyles(TBitsEngine& be, const TSWFFillStyleList& list, bool hasAlpha) {
    WriteStyleCount(be, list.size());
    for (const auto& fill : list) {
        // The list is const but the styles it points to are not: writing changes their alpha flag
        // for good.
        fill->HasAlpha = hasAlpha;
        fill->WriteToStream(be);
    }
}

void WriteLineStyles(TBitsEngine& be, const TSWFLineStyleList& list, bool hasAlpha) {
    WriteStyleCount(be, list.size());
    for (const auto& style : list) {
        style->Color.SetHasAlpha(hasAlpha);
        style->WriteToStream(be);
    }
}

TSWFFillStyleList CopyFillStyles(const TSWFFillStyleList& source) {
    return CloneList(source);
}

TSWFLineStyleList CopyLineStyles(const TSWFLineStyleList& source) {
    return CloneList(source);
}

}  // namespace brv
