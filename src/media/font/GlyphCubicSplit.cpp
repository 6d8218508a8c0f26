#include "media/font/GlyphCubicSplit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brv {

namespace {

using TCubic = std::array<TGlyphPointD, 4>;

TGlyphPointD Lerp(const TGlyphPointD& a, const TGlyphPointD& b, double t) {
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// The blossom of the cubic at (u1, u2, u3): de Casteljau with a different parameter per level.
TGlyphPointD Blossom(const TCubic& c, double u1, double u2, double u3) {
    const TGlyphPointD q0 = Lerp(c[0], c[1], u1);
    const TGlyphPointD q1 = Lerp(c[1], c[2], u1);
    const TGlyphPointD q2 = Lerp(c[2], c[3], u1);
    const TGlyphPointD r0 = Lerp(q0, q1, u2);
    const TGlyphPointD r1 = Lerp(q1, q2, u2);
    return Lerp(r0, r1, u3);
}

// The control points of the part of the cubic between the parameters t0 and t1.
TCubic SubCubic(const TCubic& c, double t0, double t1) {
    return {Blossom(c, t0, t0, t0), Blossom(c, t0, t0, t1), Blossom(c, t0, t1, t1),
            Blossom(c, t1, t1, t1)};
}

TGlyphPointD QuadControl(const TCubic& b) {
    return {(3 * (b[1].X + b[2].X) - b[0].X - b[3].X) / 4,
            (3 * (b[1].Y + b[2].Y) - b[0].Y - b[3].Y) / 4};
}

}  // namespace

int CubicPieceCount(const TGlyphPointD& p0, const TGlyphPointD& p1, const TGlyphPointD& p2,
                    const TGlyphPointD& p3, double tolerance) {
    const double dx = p3.X - 3 * p2.X + 3 * p1.X - p0.X;
    const double dy = p3.Y - 3 * p2.Y + 3 * p1.Y - p0.Y;
    const double error = std::sqrt(3.0) / 36 * std::hypot(dx, dy);
    if (!(tolerance > 0) || !std::isfinite(error)) {
        return MaxCubicPieces;
    }
    // The third difference of a part of 1/n of the parameter range shrinks by n^3.
    const double pieces = std::ceil(std::cbrt(error / tolerance));
    return static_cast<int>(std::clamp(pieces, 1.0, double{MaxCubicPieces}));
}

std::vector<TGlyphQuadPiece> SplitCubicToQuadratics(const TGlyphPointD& p0, const TGlyphPointD& p1,
                                                    const TGlyphPointD& p2, const TGlyphPointD& p3,
                                                    double tolerance) {
    const TCubic cubic{p0, p1, p2, p3};
    const int count = CubicPieceCount(p0, p1, p2, p3, tolerance);
    std::vector<TGlyphQuadPiece> pieces;
    pieces.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t0 = double(i) / count;
        const double t1 = double(i + 1) / count;
        const TCubic part = SubCubic(cubic, t0, t1);
        pieces.push_back({QuadControl(part), i + 1 == count ? p3 : part[3]});
    }
    return pieces;
}

}  // namespace brv
