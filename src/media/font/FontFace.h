#pragma once
// One resolved font opened with FreeType: metrics, advances, outlines and string extents,
// all in units of the 1024-unit em square.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string_view>

#include "media/font/FontResolver.h"
#include "media/font/GlyphOutline.h"

namespace brv {

inline constexpr int32_t FontEmSize = 1024;

// The font's vertical metrics at the 1024-unit em: ascent and descent (both positive) from
// the font's Windows ascent and descent (its horizontal header when it has none), and the
// internal leading, ascent + descent - 1024.
struct TFontMetrics {
    int32_t Ascent = 0;
    int32_t Descent = 0;
    int32_t InternalLeading = 0;
    bool operator==(const TFontMetrics&) const = default;
};

// The size of a one-line string: Width the sum of the advances of its characters (no kerning,
// as the texts of a movie carry none), Height ascent + descent.
struct TTextExtent {
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TTextExtent&) const = default;
};

// Font units scaled to the 1024 em, rounded to the nearest unit with halves upwards (the
// rounding of a rasteriser's whole-pixel metrics at 1024 pixels per em).
int32_t FontUnitsToEm(int64_t value, int unitsPerEm);

// value / 1024 * size rounded half to even: an extent at the 1024 em brought to a font size.
int32_t ScaleFromEm(int32_t value, int32_t size);

// Characters are UTF-16 units looked up in the font's Unicode character map; a unit that the
// font lacks (or a lone surrogate) gets the font's missing-glyph outline and advance.
// Created and cached by TFontEngine; not thread-safe.
class TFontFace {
  public:
    // Opens the resolved file; FontError when FreeType cannot open it or it is not scalable.
    TFontFace(FT_Library library, const TResolvedFont& resolved);
    ~TFontFace();
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

    const TResolvedFont& Resolved() const { return resolved_; }
    const TFontMetrics& Metrics() const { return metrics_; }
    int UnitsPerEm() const { return unitsPerEm_; }

    // True when the font has a glyph of its own for the character (not the missing glyph).
    bool HasGlyph(char16_t code) const { return GlyphIndex(code) != 0; }
    // The A + B + C widths of the character.
    int32_t Advance(char16_t code);
    // Outline and advance. A glyph without outline data (a space, a broken glyph) has an
    // empty outline and keeps its advance.
    TGlyph Glyph(char16_t code);
    // Extent at the 1024 em.
    TTextExtent TextExtent(std::u16string_view text);
    // Extent at a font size (any unit: pixels for a canvas, twips for a movie font):
    // each of width and height is ScaleFromEm(extent at the 1024 em, size).
    TTextExtent TextExtent(std::u16string_view text, int32_t size);

  private:
    FT_Face face_ = nullptr;
    TResolvedFont resolved_;
    int unitsPerEm_ = 0;
    FT_Pos emboldenStrength_ = 0;  // font units; 0 unless bold is synthesised
    TFontMetrics metrics_;

    FT_UInt GlyphIndex(char16_t code) const;
    int32_t AdvanceOfIndex(FT_UInt index);
    TGlyphOutline OutlineOfIndex(FT_UInt index);
    TFontMetrics ReadMetrics() const;
};

}  // namespace brv
