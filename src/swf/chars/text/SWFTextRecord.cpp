#include "swf/chars/text/SWFTextRecord.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/SWFReadLimits.h"

namespace brv {

namespace {
// The record's first byte: the type bit (1 for a text record), three reserved bits, the flags.
constexpr uint8_t kTextRecordType = 0x80;
constexpr uint8_t kHasFont = 0x08;
constexpr uint8_t kHasColor = 0x04;
constexpr uint8_t kHasYOffset = 0x02;
constexpr uint8_t kHasXOffset = 0x01;

uint8_t FlagIf(bool condition, uint8_t flag) {
    return condition ? flag : 0;
}

void WriteGlyphRun(TBitsEngine& be, const TSWFGlyphEntry* entries, size_t count, int glyphBits,
                   int advanceBits) {
    be.WriteByte(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        be.WriteBits(entries[i].GlyphIndex, glyphBits);
        be.WriteSBits(entries[i].GlyphAdvance, advanceBits);
    }
    be.FlushBits(true);
}
}  // namespace

void TSWFTextRecord::SetFontID(uint16_t id) {
    fontID_ = id;
    HasFont = true;
}

void TSWFTextRecord::SetTextHeight(uint16_t height) {
    textHeight_ = height;
    HasFont = true;
}

void TSWFTextRecord::SetXOffset(int16_t x) {
    xOffset_ = x;
    HasXOffset = true;
}

void TSWFTextRecord::SetYOffset(int16_t y) {
    yOffset_ = y;
    HasYOffset = true;
}

TSWFRGBA& TSWFTextRecord::TextColor() {
    HasColor = true;
    return textColor_;
}

void TSWFTextRecord::WriteToStream(TBitsEngine& be, bool withAlpha, int glyphBits,
                                   int advanceBits) const {
    be.WriteByte(kTextRecordType | FlagIf(HasFont, kHasFont) | FlagIf(HasColor, kHasColor) |
                 FlagIf(HasYOffset, kHasYOffset) | FlagIf(HasXOffset, kHasXOffset));
    if (HasFont) {
        be.WriteWord(fontID_);
    }
    if (HasColor) {
        if (withAlpha) {
            be.WriteRGBA(textColor_.RGBA());
        } else {
            be.WriteRGB(textColor_.RGB());
        }
    }
    if (HasXOffset) {
        be.WriteWord(static_cast<uint16_t>(xOffset_));
    }
    if (HasYOffset) {
        be.WriteWord(static_cast<uint16_t>(yOffset_));
    }
    if (HasFont) {
        be.WriteWord(textHeight_);
    }
    size_t done = 0;
    do {
        if (done > 0) {
            be.WriteByte(kTextRecordType);  // continues the run without style changes
        }
        const size_t count = std::min(GlyphEntries.size() - done, kMaxGlyphsPerRecord);
        WriteGlyphRun(be, GlyphEntries.data() + done, count, glyphBits, advanceBits);
        done += count;
    } while (done < GlyphEntries.size());
}

void TSWFTextRecord::ReadFromStream(TBitsEngine& be, uint8_t flags, bool withAlpha, int glyphBits,
                                    int advanceBits) {
    HasFont = flags & kHasFont;
    HasColor = flags & kHasColor;
    HasYOffset = flags & kHasYOffset;
    HasXOffset = flags & kHasXOffset;
    fontID_ = HasFont ? be.ReadWord() : 0;
    if (HasColor) {
        if (withAlpha) {
            textColor_.SetRGBA(be.ReadRGBA());
        } else {
            textColor_.SetRGB(be.ReadRGB());
        }
    }
    xOffset_ = HasXOffset ? static_cast<int16_t>(be.ReadWord()) : 0;
    yOffset_ = HasYOffset ? static_cast<int16_t>(be.ReadWord()) : 0;
    textHeight_ = HasFont ? be.ReadWord() : 0;
    const uint8_t count = be.ReadByte();
    RequireItemBits(be, count, static_cast<uint64_t>(glyphBits) + advanceBits, "text record");
    GlyphEntries.clear();
    GlyphEntries.reserve(count);
    for (int i = 0; i < count; ++i) {
        TSWFGlyphEntry& entry = GlyphEntries.emplace_back();
        entry.GlyphIndex = be.GetBits(glyphBits);
        entry.GlyphAdvance = be.GetSBits(advanceBits);
    }
    be.FlushBits(false);
}

}  // namespace brv
