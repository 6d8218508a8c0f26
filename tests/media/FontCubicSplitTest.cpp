/*
 * Compares the splitter's quadratic pieces with the cubic they replace, evaluating both curves
 * here rather than through the code under test. CubicAt and QuadAt supply the positions that the
 * tolerance test samples over the shared Cases; the remaining tests pin piece counts and a control
 * point for chosen inputs. A piece holds its control and its end, so a walk over the pieces has to
 * carry each end forward as the next start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "media/font/GlyphCubicSplit.h"

namespace brv {
namespace {

struct TCubicCase {
    const char* Name;
    TGlyphPointD P0, P1, P2, P3;
};

// The four weights sum to 1; t = 0 gives exactly P0 and t = 1 exactly P3.
TGlyphPointD CubicAt(const TCubicCase& c, double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
    return {a * c.P0.X + b * c.P1.X + d * c.P2.X + e * c.P3.X,
            a * c.P0.Y + b * c.P1.Y + d * c.P2.Y + e * c.P3.Y};
}

TGlyphPointD QuadAt(const TGlyphPointD& p0, const TGlyphQuadPiece& q, double s) {
    const double u = 1 - s;
    return {u * u * p0.X + 2 * u * s * q.Control.X + s * s * q.End.X,
            u * u * p0.Y + 2 * u * s * q.Control.Y + s * s * q.End.Y};
}

const TCubicCase Cases[] = {
    {"quarter circle of radius 1000", {1000, 0}, {1000, 552.28}, {552.28, 1000}, {0, 1000}},
    {"S curve", {0, 0}, {800, 0}, {-300, 900}, {500, 900}},
    {"loop", {0, 0}, {900, 900}, {-900, 900}, {0, 0}},
    {"cusp", {0, 0}, {600, 600}, {0, 600}, {600, 0}},
};

// The pieces follow the cubic: at every parameter of a piece (equal parameter parts of the
// cubic), the quadratic lies within the tolerance of the cubic.
TEST(FontCubicSplitTest, PiecesStayWithinToleranceOfTheCubic) {
    for (double tolerance : {0.25, 2.0}) {
        for (const TCubicCase& c : Cases) {
            const auto pieces = SplitCubicToQuadratics(c.P0, c.P1, c.P2, c.P3, tolerance);
            ASSERT_FALSE(pieces.empty());
            ASSERT_LE(pieces.size(), size_t(MaxCubicPieces));
            const double n = double(pieces.size());
            TGlyphPointD start = c.P0;
            double worst = 0;
            for (size_t i = 0; i < pieces.size(); ++i) {
                for (int k = 0; k <= 64; ++k) {
                    const double s = k / 64.0;
                    const TGlyphPointD q = QuadAt(start, pieces[i], s);
                    // Piece i of n covers t from i/n to (i + 1)/n: with 4 pieces, i = 1 and s =
                    // 0.5 meet the cubic at t = 0.375.
                    const TGlyphPointD p = CubicAt(c, (i + s) / n);
                    worst = std::max(worst, std::hypot(q.X - p.X, q.Y - p.Y));
                }
                start = pieces[i].End;
            }
            EXPECT_LE(worst, tolerance) << c.Name;
            // Exact equality: a last end that was recomputed and rounded could leave a gap before
            // the next segment.
            EXPECT_EQ(pieces.back().End.X, c.P3.X) << c.Name;
            EXPECT_EQ(pieces.back().End.Y, c.P3.Y) << c.Name;
        }
    }
}

TEST(FontCubicSplitTest, PieceCountGrowsAsToleranceShrinks) {
    const TCubicCase& arc = Cases[0];
    const int coarse = CubicPieceCount(arc.P0, arc.P1, arc.P2, arc.P3, 2.0);
    const int fine = CubicPieceCount(arc.P0, arc.P1, arc.P2, arc.P3, 0.25);
    EXPECT_GE(coarse, 1);
    EXPECT_GT(fine, coarse);
}

TEST(FontCubicSplitTest, QuadraticInCubicFormIsOnePieceWithItsOwnControl) {
    // The quadratic (0,0)-(300,600)-(600,0) elevated to a cubic.
    const TGlyphPointD p0{0, 0}, p1{200, 400}, p2{400, 400}, p3{600, 0};
    const auto pieces = SplitCubicToQuadratics(p0, p1, p2, p3, 0.25);
    ASSERT_EQ(pieces.size(), 1u);
    // Both ends of the cubic lead to this control: 1.5 * P1 - 0.5 * P0 = (300, 600), and likewise
    // 1.5 * P2 - 0.5 * P3.
    EXPECT_NEAR(pieces[0].Control.X, 300, 1e-9);
    EXPECT_NEAR(pieces[0].Control.Y, 600, 1e-9);
}

TEST(FontCubicSplitTest, UnusableToleranceOrPointsUseTheMostPieces) {
    const TGlyphPointD a{0, 0}, b{1, 2}, c{3, 1}, d{4, 0};
    EXPECT_EQ(CubicPieceCount(a, b, c, d, 0), MaxCubicPieces);
    // NaN fails every ordered comparison, so a check like tolerance <= 0 would let it through.
    EXPECT_EQ(CubicPieceCount(a, b, c, d, std::nan("")), MaxCubicPieces);
    EXPECT_EQ(CubicPieceCount(a, {INFINITY, 0}, c, d, 1), MaxCubicPieces);
}

}  // namespace
}  // namespace brv
