#pragma once
// Conversion of a FreeType outline in font units into a glyph outline (GlyphOutline.h).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "media/font/GlyphOutline.h"

namespace brv {

// How font-unit points map to the outline's units: first the font's own 2 x 2 matrix (the
// slant of a synthesised italic; identity otherwise), then the scale from UnitsPerEm to the
// 1024-unit em together with the near-identity matrix of the outline rules.
struct TGlyphTransform {
    int UnitsPerEm = 2048;
    double XX = 1, XY = 0, YX = 0, YY = 1;  // x' = XX x + XY y, y' = YX x + YY y
};

// Largest distance of a quadratic piece from the cubic it replaces, in units of the 1024 em.
inline constexpr double CubicTolerance = 0.25;

// Walks the outline with FT_Outline_Decompose. Straight runs become Line records; quadratic
// runs whose on-curve points are the midpoints of their neighbouring controls (TrueType's
// implied points) become one QSpline record each; every cubic is split into two-point
// QSpline records within CubicTolerance. An outline FreeType reports as invalid yields an
// empty outline.
TGlyphOutline DecomposeGlyphOutline(const FT_Outline& outline, const TGlyphTransform& transform);

}  // namespace brv
