#pragma once
// The text record of DefineText and DefineText2: an optional change of font, colour, position and
// height, followed by a run of glyphs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "swf/SWFColor.h"

namespace brv {

class TBitsEngine;

// The font part of a text record. Declared outside the record: a nested type with member
// initialisers does not count as default-constructible inside its enclosing class for Clang.
struct TSWFTextFontChange {
    uint16_t ID = 0;
    uint16_t Height = 0;  // twips
    bool operator==(const TSWFTextFontChange&) const = default;
};

struct TSWFGlyphEntry {
    uint32_t GlyphIndex = 0;   // index into the font's glyph table
    int32_t GlyphAdvance = 0;  // twips to the next glyph

    bool operator==(const TSWFGlyphEntry&) const = default;
};

class TSWFTextRecord {
  public:
    // A record's glyph count is one byte; longer runs are written as several records.
    static constexpr size_t kMaxGlyphsPerRecord = 255;

    // The font and height go together: either setter makes both present (the other 0 until set).
    void SetFontID(uint16_t id);
    void SetTextHeight(uint16_t height);
    void SetXOffset(int16_t x);
    void SetYOffset(int16_t y);
    // Each part is 0 (or a default colour) when absent.
    uint16_t FontID() const { return font_ ? font_->ID : 0; }
    uint16_t TextHeight() const { return font_ ? font_->Height : 0; }
    int16_t XOffset() const { return xOffset_.value_or(0); }
    int16_t YOffset() const { return yOffset_.value_or(0); }
    // The colour, for changing it: makes it present.
    TSWFRGBA& TextColor();
    const TSWFRGBA& TextColor() const;
    // Whether the record changes each part; a part is written, and flagged, exactly when present.
    bool HasFont() const { return font_.has_value(); }
    bool HasColor() const { return textColor_.has_value(); }
    bool HasXOffset() const { return xOffset_.has_value(); }
    bool HasYOffset() const { return yOffset_.has_value(); }

    // The record with its colour as RGBA or RGB, entries in the given bit widths, then a flush.
    // A run of more than kMaxGlyphsPerRecord glyphs continues in records without style changes.
    void WriteToStream(TBitsEngine& be, bool withAlpha, int glyphBits, int advanceBits) const;
    // Reads the record whose first byte, `flags` (not 0), the caller has read.
    void ReadFromStream(TBitsEngine& be, uint8_t flags, bool withAlpha, int glyphBits,
                        int advanceBits);

    bool operator==(const TSWFTextRecord&) const = default;

    std::vector<TSWFGlyphEntry> GlyphEntries;

  private:
    using TFontChange = TSWFTextFontChange;
    TFontChange& Font();

    std::optional<TFontChange> font_;
    std::optional<TSWFRGBA> textColor_;
    std::optional<int16_t> xOffset_;
    std::optional<int16_t> yOffset_;
};

using TSWFTextRecordList = std::vector<TSWFTextRecord>;

}  // namespace brv
