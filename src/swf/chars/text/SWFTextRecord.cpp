/*
 * Holds one text record, whose font, colour and offsets are optionals, and moves it to and from
 * the tag's bytes. Presence drives everything: writing derives the flag byte from the optionals,
 * and reading fills just those that the flags name. The caller supplies the colour format and the
 * entry bit widths, which must be the same for writing and reading. The glyph run comes last and
 * ends on a byte boundary.
 */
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

// Creates the font part on first use, with id and height 0, so setting one of them never loses the
// other.
TSWFTextRecord::TFontChange& TSWFTextRecord::Font() {
    if (!font_) {
        font_.emplace();
    }
    return *font_;
}

void TSWFTextRecord::SetFontID(uint16_t id) {
    Font().ID = id;
}

void TSWFTextRecord::SetTextHeight(uint16_t height) {
    Font().Height = height;
}

// An offset of 0 set here is still present, so it is flagged and written, unlike an absent one.
void TSWFTextRecord::SetXOffset(int16_t x) {
    xOffset_ = x;
}

void TSWFTextRecord::SetYOffset(int16_t y) {
    yOffset_ = y;
}

TSWFRGBA& TSWFTextRecord::TextColor() {
    if (!textColor_) {
        textColor_.emplace();
    }
    return *textColor_;
}

const TSWFRGBA& TSWFTextRecord::TextColor() const {
    // Static, so the reference returned for an absent colour stays valid after the call.
    static const TSWFRGBA kNoColor;
    return textColor_ ? *textColor_ : kNoColor;
}

void TSWFTextRecord::WriteToStream(TBitsEngine& be, bool withAlpha, int glyphBits,
                                   int advanceBits) const {
    be.WriteByte(kTextRecordType | FlagIf(HasFont(), kHasFont) | FlagIf(HasColor(), kHasColor) |
                 FlagIf(HasYOffset(), kHasYOffset) | FlagIf(HasXOffset(), kHasXOffset));
    if (font_) {
        be.WriteWord(font_->ID);
    }
    if (textColor_) {
        if (withAlpha) {
            be.WriteRGBA(textColor_->RGBA());
        } else {
            be.WriteRGB(textColor_->RGB());
        }
    }
    if (xOffset_) {
        be.WriteWord(static_cast<uint16_t>(*xOffset_));
    }
    if (yOffset_) {
        be.WriteWord(static_cast<uint16_t>(*yOffset_));
    }
    // The height is stored apart from the font id, after the colour and offsets, though one flag
    // covers both.
    if (font_) {
        be.WriteWord(font_->Height);
    }
    size_t done = 0;
    // The loop body runs at least once, so a record without glyphs still writes its count byte of
    // 0. With 300 glyphs, the first pass writes 255 and the second writes a bare type byte, then
    // the other 45; reading gives these back as two records.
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
    // Clears what an earlier read or setter left, so that presence follows the flags alone.
    font_.reset();
    textColor_.reset();
    xOffset_.reset();
    yOffset_.reset();
    if (flags & kHasFont) {
        Font().ID = be.ReadWord();
    }
    if (flags & kHasColor) {
        if (withAlpha) {
            TextColor().SetRGBA(be.ReadRGBA());
        } else {
            TextColor().SetRGB(be.ReadRGB());
        }
    }
    if (flags & kHasXOffset) {
        xOffset_ = static_cast<int16_t>(be.ReadWord());
    }
    if (flags & kHasYOffset) {
        yOffset_ = static_cast<int16_t>(be.ReadWord());
    }
    if (font_) {
        font_->Height = be.ReadWord();
    }
    const uint8_t count = be.ReadByte();
    // Entries are packed without padding, so the check counts bits: 10 entries of 5 + 9 bits need
    // 140.
    RequireItemBits(be, count, static_cast<uint64_t>(glyphBits) + advanceBits, "text record");
    GlyphEntries.clear();
    GlyphEntries.reserve(count);
    for (int i = 0; i < count; ++i) {
        TSWFGlyphEntry& entry = GlyphEntries.emplace_back();
        entry.GlyphIndex = be.GetBits(glyphBits);
        entry.GlyphAdvance = be.GetSBits(advanceBits);
    }
    // Skips the padding after the last entry, so the caller reads the next record's first byte
    // from a byte boundary.
    be.FlushBits(false);
}

}  // namespace brv
