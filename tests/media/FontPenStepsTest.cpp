/*
 * Checks how a glyph outline turns into integer pen steps: a move to the start, lines or curves,
 * then a close for each contour. A QSpline record with n points gives n - 1 curves, since
 * neighbouring controls meet at an implied anchor halfway between them. Starts, line ends and
 * controls are rounded to nearest, whereas the last anchor of a record is rounded down, so one
 * point can come out differently depending on its role.
 */
#include <gtest/gtest.h>

#include "media/font/GlyphPenSteps.h"

namespace brv {
namespace {

using K = TGlyphPenStepKind;

// The cast truncates, but the coordinates used in these tests are multiples of 1/4 and convert
// exactly: 2.25 * 65536 = 147456.
constexpr TFixed Fx(double units) {
    return static_cast<TFixed>(units * FixedOne);
}

TFixedPoint Pt(double x, double y) {
    return {Fx(x), Fx(y)};
}

// For a curve, x and y are the control point and ax and ay the anchor. Other steps leave the
// anchor at 0, which the comparison with the expected steps also covers.
TGlyphPenStep Step(K kind, int32_t x, int32_t y, int32_t ax = 0, int32_t ay = 0) {
    return {kind, x, y, ax, ay};
}

TEST(FontPenStepsTest, EmptyOutlineGivesNoSteps) {
    EXPECT_TRUE(GlyphPenSteps(TGlyphOutline{}).empty());
}

TEST(FontPenStepsTest, QSplineRecordGivesMidpointAnchorsAndWholeLastAnchor) {
    // C = (0.5, 10.5), P1 = (2.25, 20), P2 = (7.75, -3.5):
    //   curve 1: control FixedToInt(C) = (0, 10), anchor round((C + P1) / 2) = (1, 15)
    //            ((0.5 + 2.25) / 2 = 1.375; (10.5 + 20) / 2 = 15.25)
    //   curve 2: control FixedToInt(P1) = (2, 20), anchor whole part of P2 = (7, -4).
    TGlyphOutline outline;
    // The values separate the rounding rules: the last anchor y = -3.5 goes down to -4, and the
    // implied anchor is computed from unrounded coordinates.
    outline.Contours.push_back(
        {Pt(0, 0), {{TGlyphCurveKind::QSpline, {Pt(0.5, 10.5), Pt(2.25, 20), Pt(7.75, -3.5)}}}});
    const std::vector<TGlyphPenStep> expected = {
        Step(K::MoveTo, 0, 0),
        Step(K::CurveTo, 0, 10, 1, 15),
        Step(K::CurveTo, 2, 20, 7, -4),
        Step(K::ClosePath, 0, 0),
    };
    EXPECT_EQ(GlyphPenSteps(outline), expected);
}

TEST(FontPenStepsTest, LinesAndStartsUseFixedToIntAndEveryContourCloses) {
    TGlyphOutline outline;
    // The start and the final curve anchor are the same point, (2.5, 3.5), but come out as (2, 4)
    // and (2, 3), because a start is rounded to nearest and a last anchor down.
    outline.Contours.push_back({Pt(2.5, 3.5),
                                {{TGlyphCurveKind::Line, {Pt(100.5, 3.5), Pt(-1.25, -1.5)}},
                                 {TGlyphCurveKind::QSpline, {Pt(50, 50), Pt(2.5, 3.5)}}}});
    // This contour does not return to its start, yet no extra line is expected: ClosePath alone
    // ends it.
    outline.Contours.push_back({Pt(10, 10), {{TGlyphCurveKind::Line, {Pt(20, 10)}}}});
    const std::vector<TGlyphPenStep> expected = {
        Step(K::MoveTo, 2, 4),          Step(K::LineTo, 100, 4), Step(K::LineTo, -1, -2),
        Step(K::CurveTo, 50, 50, 2, 3),  // the last anchor rounds down: 2.5 -> 2, 3.5 -> 3
        Step(K::ClosePath, 0, 0),       Step(K::MoveTo, 10, 10), Step(K::LineTo, 20, 10),
        Step(K::ClosePath, 0, 0),
    };
    EXPECT_EQ(GlyphPenSteps(outline), expected);
}

// The only point would be a control without an anchor to end at. The record is skipped, but the
// contour still gets its move and close.
TEST(FontPenStepsTest, QSplineWithOnlyOnePointDrawsNothing) {
    TGlyphOutline outline;
    outline.Contours.push_back({Pt(1, 1), {{TGlyphCurveKind::QSpline, {Pt(5, 5)}}}});
    const std::vector<TGlyphPenStep> expected = {Step(K::MoveTo, 1, 1), Step(K::ClosePath, 0, 0)};
    EXPECT_EQ(GlyphPenSteps(outline), expected);
}

}  // namespace
}  // namespace brv
