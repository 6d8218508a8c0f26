#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "media/font/GlyphCubicSplit.h"
#include "media/font/GlyphDecompose.h"

namespace brv {
namespace {

constexpr char On = FT_CURVE_TAG_ON;
constexpr char Conic = FT_CURVE_TAG_CONIC;
constexpr char Cubic = FT_CURVE_TAG_CUBIC;

struct TRawPoint {
    FT_Pos X, Y;
    char Tag;
};

// An FT_Outline over vectors the fixture owns, as FreeType would load it in font units.
class TRawOutline {
  public:
    explicit TRawOutline(const std::vector<std::vector<TRawPoint>>& contours) {
        for (const auto& contour : contours) {
            for (const TRawPoint& p : contour) {
                points_.push_back({p.X, p.Y});
                tags_.push_back(p.Tag);
            }
            ends_.push_back(static_cast<short>(points_.size() - 1));
        }
        outline_.n_contours = static_cast<short>(ends_.size());
        outline_.n_points = static_cast<short>(points_.size());
        outline_.points = points_.data();
        outline_.tags = tags_.data();
        outline_.contours = ends_.data();
        outline_.flags = 0;
    }
    const FT_Outline& Get() const { return outline_; }

  private:
    std::vector<FT_Vector> points_;
    std::vector<char> tags_;
    std::vector<short> ends_;
    FT_Outline outline_{};
};

// At 1024 units per em a font unit is an em unit: the 16.16 values are those of the
// near-identity matrix alone, x' = x (1 + 1/65536) + y / 65536 and y' likewise.
TFixedPoint Em(int64_t x, int64_t y) {
    return {static_cast<TFixed>(x * 65537 + y), static_cast<TFixed>(x + y * 65537)};
}

TGlyphOutline Decompose(const TRawOutline& raw, int unitsPerEm = 1024) {
    return DecomposeGlyphOutline(raw.Get(), TGlyphTransform{unitsPerEm});
}

using TCurves = std::vector<TGlyphCurve>;
constexpr auto Line = TGlyphCurveKind::Line;
constexpr auto QSpline = TGlyphCurveKind::QSpline;

TEST(FontDecomposeTest, ImpliedOnCurvePointsJoinOneQSplineRecord) {
    // A(0,0) on, C1(200,0) off, C2(200,200) off, B(0,200) on; the implied point (200,100)
    // lies between C1 and C2. The contour closes with a line from B back to A.
    const TRawOutline raw({{{0, 0, On}, {200, 0, Conic}, {200, 200, Conic}, {0, 200, On}}});
    const TCurves expected = {{QSpline, {Em(200, 0), Em(200, 200), Em(0, 200)}},
                              {Line, {Em(0, 0)}}};
    const TGlyphOutline outline = Decompose(raw);
    ASSERT_EQ(outline.Contours.size(), 1u);
    EXPECT_EQ(outline.Contours[0].Start, Em(0, 0));
    EXPECT_EQ(outline.Contours[0].Curves, expected);
}

TEST(FontDecomposeTest, ExplicitOnCurvePointOffTheMidpointEndsTheRecord) {
    const TRawOutline raw({{{0, 0, On},
                            {200, 0, Conic},
                            {210, 100, On},
                            {200, 200, Conic},
                            {0, 200, On},
                            {-50, 100, On}}});
    const TCurves expected = {{QSpline, {Em(200, 0), Em(210, 100)}},
                              {QSpline, {Em(200, 200), Em(0, 200)}},
                              {Line, {Em(-50, 100), Em(0, 0)}}};
    EXPECT_EQ(Decompose(raw).Contours.at(0).Curves, expected);
}

TEST(FontDecomposeTest, ContourOfOnlyControlsStartsAtAnImpliedPointAndReturnsThere) {
    const TRawOutline raw({{{100, 0, Conic}, {0, 100, Conic}, {-100, 0, Conic}, {0, -100, Conic}}});
    const TGlyphOutline outline = Decompose(raw);
    ASSERT_EQ(outline.Contours.size(), 1u);
    const TFixedPoint start = Em(50, -50);  // midpoint of the last and the first control
    EXPECT_EQ(outline.Contours[0].Start, start);
    const TCurves expected = {{QSpline, {Em(100, 0), Em(0, 100), Em(-100, 0), Em(0, -100), start}}};
    EXPECT_EQ(outline.Contours[0].Curves, expected);
}

TEST(FontDecomposeTest, PointsScaleToTheEmOfTheFontAndFollowTheSlant) {
    // 2048 units per em: (3, 0) is 1.5 em units; x = 3 * 65537 / 2 = 98305.5 -> 98306 and
    // y = 1.5 -> 2 (halves to even).
    const TRawOutline small({{{3, 0, On}, {2048, 2048, On}, {0, 4096, On}}});
    const TGlyphOutline halved = Decompose(small, 2048);
    ASSERT_EQ(halved.Contours.size(), 1u);
    EXPECT_EQ(halved.Contours[0].Start, (TFixedPoint{98306, 2}));
    const TCurves expectedHalved = {{Line, {Em(1024, 1024), Em(0, 2048), {98306, 2}}}};
    EXPECT_EQ(halved.Contours[0].Curves, expectedHalved);

    // A synthesised slant x' = x + y / 4 moves (0, 400) to (100, 400).
    const TRawOutline upright({{{0, 0, On}, {0, 400, On}, {300, 0, On}}});
    TGlyphTransform slanted{1024};
    slanted.XY = 0.25;
    const TGlyphOutline leaning = DecomposeGlyphOutline(upright.Get(), slanted);
    EXPECT_EQ(leaning.Contours.at(0).Curves.at(0).Points.at(0), Em(100, 400));
}

TEST(FontDecomposeTest, ContoursStayApartAndLineRunsShareARecord) {
    const TRawOutline raw({{{0, 0, On}, {10, 0, On}, {10, 10, On}},
                           {{20, 20, On}, {30, 20, On}, {30, 30, On}, {20, 30, On}}});
    const TGlyphOutline outline = Decompose(raw);
    ASSERT_EQ(outline.Contours.size(), 2u);
    const TCurves first = {{Line, {Em(10, 0), Em(10, 10), Em(0, 0)}}};
    const TCurves second = {{Line, {Em(30, 20), Em(30, 30), Em(20, 30), Em(20, 20)}}};
    EXPECT_EQ(outline.Contours[0].Curves, first);
    EXPECT_EQ(outline.Contours[1].Start, Em(20, 20));
    EXPECT_EQ(outline.Contours[1].Curves, second);
}

// Distance from p to the segment a-b.
double Distance(const TGlyphPointD& p, const TGlyphPointD& a, const TGlyphPointD& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

TGlyphPointD EmUnits(const TFixedPoint& p) {
    return {double(p.X) / FixedOne, double(p.Y) / FixedOne};
}

TEST(FontDecomposeTest, CubicsBecomeQuadraticsCloseToTheCubic) {
    // A PostScript-style bowl: (0,0) -> (0,600) -> (600,600) -> (600,0), then back by a line.
    const TRawOutline raw({{{0, 0, On}, {0, 600, Cubic}, {600, 600, Cubic}, {600, 0, On}}});
    const TGlyphOutline outline = Decompose(raw);
    ASSERT_EQ(outline.Contours.size(), 1u);
    const TGlyphContour& contour = outline.Contours[0];
    ASSERT_GE(contour.Curves.size(), 3u);  // at least two quadratics and the closing line
    EXPECT_EQ(contour.Curves.back(), (TGlyphCurve{Line, {Em(0, 0)}}));
    EXPECT_EQ(contour.Curves[contour.Curves.size() - 2].Points.back(), Em(600, 0));

    // The cubic as a fine polyline; each quadratic must keep within the tolerance of it
    // (plus the matrix's shift of at most (|x| + |y|) / 65536 and the polyline's sag).
    std::vector<TGlyphPointD> cubic;
    for (int k = 0; k <= 4000; ++k) {
        const double t = k / 4000.0, u = 1 - t;
        cubic.push_back(
            {3 * u * t * t * 600 + t * t * t * 600, 3 * u * u * t * 600 + 3 * u * t * t * 600});
    }
    TGlyphPointD start = EmUnits(contour.Start);
    for (size_t i = 0; i + 1 < contour.Curves.size(); ++i) {
        const TGlyphCurve& curve = contour.Curves[i];
        ASSERT_EQ(curve.Kind, QSpline);
        ASSERT_EQ(curve.Points.size(), 2u);
        const TGlyphPointD control = EmUnits(curve.Points[0]);
        const TGlyphPointD end = EmUnits(curve.Points[1]);
        for (int k = 0; k <= 32; ++k) {
            const double s = k / 32.0, u = 1 - s;
            const TGlyphPointD q{u * u * start.X + 2 * u * s * control.X + s * s * end.X,
                                 u * u * start.Y + 2 * u * s * control.Y + s * s * end.Y};
            double nearest = 1e9;
            for (size_t j = 1; j < cubic.size(); ++j) {
                nearest = std::min(nearest, Distance(q, cubic[j - 1], cubic[j]));
            }
            EXPECT_LE(nearest, CubicTolerance + 0.05) << "piece " << i << " at " << s;
        }
        start = end;
    }
}

TEST(FontDecomposeTest, EmptyOrInvalidOutlinesGiveNoContours) {
    EXPECT_TRUE(Decompose(TRawOutline({})).Empty());
    // A contour cannot start with a cubic control point.
    EXPECT_TRUE(Decompose(TRawOutline({{{0, 0, Cubic}, {10, 0, Cubic}, {10, 10, On}}})).Empty());
    const TRawOutline fine({{{0, 0, On}, {10, 0, On}, {10, 10, On}}});
    EXPECT_TRUE(DecomposeGlyphOutline(fine.Get(), TGlyphTransform{0}).Empty());
}

}  // namespace
}  // namespace brv
