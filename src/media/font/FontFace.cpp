/*
 * Reads metrics, advances and outlines of one FreeType face in font units and converts them to the
 * 1024 em. The constructor must set the units per em before ReadMetrics, which divides by them.
 * Characters become glyph indexes first, and text extents are sums of the same advances that Glyph
 * reports.
 */
#include "media/font/FontFace.h"

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <limits>

#include "base/Rounding.h"
#include "media/font/FontError.h"
#include "media/font/GlyphDecompose.h"

namespace brv {

namespace {

// Division truncates towards zero, so an inexact negative quotient is lowered by one: -7 / 2 gives
// -4, not -3.
int64_t FloorDiv(int64_t num, int64_t den) {
    const int64_t quotient = num / den;
    return (num % den != 0 && (num < 0) != (den < 0)) ? quotient - 1 : quotient;
}

// Synthesised bold widens strokes by 1/24 em, as FreeType's own emboldening does.
FT_Pos EmboldenStrength(const TResolvedFont& resolved, int unitsPerEm) {
    // Adding 12 rounds to the nearest unit: an em of 1000 gives 42, one of 2048 gives 85.
    return resolved.Embolden ? FT_Pos{(unitsPerEm + 12) / 24} : 0;
}

}  // namespace

int32_t FontUnitsToEm(int64_t value, int unitsPerEm) {
    // Numerator and divisor are doubled so that the added half stays whole. At 2048 units per em,
    // 3 is 1.5 and becomes 2, while -3 is -1.5 and becomes -1.
    return static_cast<int32_t>(
        FloorDiv(2 * value * FontEmSize + unitsPerEm, 2 * int64_t{unitsPerEm}));
}

// Saturates rather than wraps: a long text at a huge size measures the widest 32-bit extent,
// never a negative one.
int32_t ScaleFromEm(int32_t value, int32_t size) {
    const int64_t scaled = RoundDivHalfEven(int64_t{value} * size, FontEmSize);
    return static_cast<int32_t>(std::clamp<int64_t>(scaled, INT32_MIN, INT32_MAX));
}

TFontFace::TFontFace(FT_Library library, const TResolvedFont& resolved) : resolved_(resolved) {
    if (FT_New_Face(library, resolved.File.c_str(), resolved.Index, &face_) != 0) {
        face_ = nullptr;
        throw FontError(resolved.File + ": FreeType cannot open the font");
    }
    if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
        // The destructor does not run when the constructor throws, so the face is released here.
        FT_Done_Face(face_);
        face_ = nullptr;
        throw FontError(resolved.File + ": the font has no scalable outlines");
    }
    unitsPerEm_ = face_->units_per_EM;
    emboldenStrength_ = EmboldenStrength(resolved, unitsPerEm_);
    metrics_ = ReadMetrics();
}

TFontFace::~TFontFace() {
    if (face_ != nullptr) {
        FT_Done_Face(face_);
    }
}

TFontMetrics TFontFace::ReadMetrics() const {
    int64_t ascent = face_->ascender;
    // The header counts depths below the baseline as negative; the sign is turned to match the
    // Windows descent.
    int64_t descent = -int64_t{face_->descender};
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // Version 0xFFFF marks a missing OS/2 table. Two zero heights are passed over as well, since
    // they would give the font no height.
    if (os2 != nullptr && os2->version != 0xFFFF &&
        int64_t{os2->usWinAscent} + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
    }
    TFontMetrics metrics;
    metrics.Ascent = FontUnitsToEm(ascent, unitsPerEm_);
    metrics.Descent = FontUnitsToEm(descent, unitsPerEm_);
    metrics.InternalLeading = metrics.Ascent + metrics.Descent - FontEmSize;
    return metrics;
}

FT_UInt TFontFace::GlyphIndex(char16_t code) const {
    return FT_Get_Char_Index(face_, code);
}

int32_t TFontFace::AdvanceOfIndex(FT_UInt index) {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance) != 0) {
        return 0;
    }
    // Emboldening widens the glyph, so its advance grows by the same strength. Unscaled advances
    // are plain font units, not 16.16 fractions.
    return FontUnitsToEm(advance + emboldenStrength_, unitsPerEm_);
}

TGlyphOutline TFontFace::OutlineOfIndex(FT_UInt index) {
    const FT_Int32 flags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(face_, index, flags) != 0 ||
        face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    FT_Outline& outline = face_->glyph->outline;
    if (emboldenStrength_ != 0) {
        // Changes the outline in the face's glyph slot; the load above refills it on each call, so
        // the strength never accumulates.
        FT_Outline_EmboldenXY(&outline, emboldenStrength_, emboldenStrength_);
    }
    const TGlyphTransform transform{unitsPerEm_, resolved_.XX, resolved_.XY, resolved_.YX,
                                    resolved_.YY};
    return DecomposeGlyphOutline(outline, transform);
}

int32_t TFontFace::Advance(char16_t code) {
    return AdvanceOfIndex(GlyphIndex(code));
}

TGlyph TFontFace::Glyph(char16_t code) {
    const FT_UInt index = GlyphIndex(code);
    return {OutlineOfIndex(index), AdvanceOfIndex(index)};
}

TTextExtent TFontFace::TextExtent(std::u16string_view text) {
    int64_t width = 0;
    for (char16_t code : text) {
        width += Advance(code);
    }
    // The sum is kept in 64 bits and capped, so a very long text cannot wrap to a negative width.
    const int64_t widest = std::numeric_limits<int32_t>::max();
    return {static_cast<int32_t>(std::min(width, widest)), metrics_.Ascent + metrics_.Descent};
}

TTextExtent TFontFace::TextExtent(std::u16string_view text, int32_t size) {
    // Scaling the finished sum rounds once per text at the target size, not once per character.
    const TTextExtent extent = TextExtent(text);
    return {ScaleFromEm(extent.Width, size), ScaleFromEm(extent.Height, size)};
}

}  // namespace brv
