#pragma once
// The text record of DefineText and DefineText2: an optional change of font, colour, position and
// height, followed by a run of glyphs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "swf/SWFColor.h"

namespace brv {

class TBitsEngine;

struct TSWFGlyphEntry {
    uint32_t GlyphIndex = 0;   // index into the font's glyph table
    int32_t GlyphAdvance = 0;  // twips to the next glyph

    bool operator==(const TSWFGlyphEntry&) const = default;
};

class TSWFTextRecord {
  public:
    // A record's glyph count is one byte; longer runs are written as several records.
    static constexpr size_t kMaxGlyphsPerRecord = 255;

    // The font and height go together; both setters set HasFont.
    void SetFontID(uint16_t id);
    void SetTextHeight(uint16_t height);
    void SetXOffset(int16_t x);
    void SetYOffset(int16_t y);
    uint16_t FontID() const { return fontID_; }
    uint16_t TextHeight() const { return textHeight_; }
    int16_t XOffset() const { return xOffset_; }
    int16_t YOffset() const { return yOffset_; }
    // The colour, for changing it: sets HasColor.
    TSWFRGBA& TextColor();
    const TSWFRGBA& TextColor() const { return textColor_; }

    // The record with its colour as RGBA or RGB, entries in the given bit widths, then a flush.
    // A run of more than kMaxGlyphsPerRecord glyphs continues in records without style changes.
    void WriteToStream(TBitsEngine& be, bool withAlpha, int glyphBits, int advanceBits) const;
    // Reads the record whose first byte, `flags` (not 0), the caller has read.
    void ReadFromStream(TBitsEngine& be, uint8_t flags, bool withAlpha, int glyphBits,
                        int advanceBits);

    bool HasFont = false;
    bool HasColor = false;
    bool HasYOffset = false;
    bool HasXOffset = false;
    std::vector<TSWFGlyphEntry> GlyphEntries;

  private:
    uint16_t fontID_ = 0;
    TSWFRGBA textColor_;
    int16_t xOffset_ = 0;
    int16_t yOffset_ = 0;
    uint16_t textHeight_ = 0;
};

using TSWFTextRecordList = std::vector<TSWFTextRecord>;

}  // namespace brv
