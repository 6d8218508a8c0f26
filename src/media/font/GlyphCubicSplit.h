#pragma once
// Approximation of a cubic Bezier curve by a chain of quadratic curves, for outlines of fonts
// whose curves are cubic: the SWF glyph shapes hold only quadratic curves.
#include <vector>

namespace brv {

struct TGlyphPointD {
    double X = 0;
    double Y = 0;
};

// One quadratic curve of the chain; it starts where the previous one (or the cubic) starts.
struct TGlyphQuadPiece {
    TGlyphPointD Control;
    TGlyphPointD End;
};

inline constexpr int MaxCubicPieces = 64;

// Number of equal parameter pieces that keeps every piece within `tolerance` of the cubic
// p0..p3 (1 to MaxCubicPieces).
int CubicPieceCount(const TGlyphPointD& p0, const TGlyphPointD& p1, const TGlyphPointD& p2,
                    const TGlyphPointD& p3, double tolerance);

// The cubic p0..p3 as CubicPieceCount quadratic curves. Each piece has the end points of its
// part of the cubic and the control (3 (b1 + b2) - b0 - b3) / 4 of that part's cubic control
// points b0..b3; its distance from the cubic, at every parameter, is at most
// sqrt(3) / 36 * |b3 - 3 b2 + 3 b1 - b0|, which the piece count keeps within `tolerance`.
// The last piece ends exactly at p3.
std::vector<TGlyphQuadPiece> SplitCubicToQuadratics(const TGlyphPointD& p0, const TGlyphPointD& p1,
                                                    const TGlyphPointD& p2, const TGlyphPointD& p3,
                                                    double tolerance);

}  // namespace brv
