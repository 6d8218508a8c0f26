/*
 * Flattens an outline into one list of pen steps: each contour gives a MoveTo to its start, the
 * steps of its curves in order, and a ClosePath. A curve of kind Line goes through AddLineSteps,
 * and every other kind is drawn as a quadratic spline. A step names only where it ends, and for a
 * curve its control, so it begins where the previous step stopped and the order of the list must
 * be kept.
 */
#include "media/font/GlyphPenSteps.h"

#include <cstddef>

namespace brv {

namespace {

TGlyphPenStep PointStep(TGlyphPenStepKind kind, const TFixedPoint& point) {
    return {kind, FixedToInt(point.X), FixedToInt(point.Y), 0, 0};
}

void AddLineSteps(const TGlyphCurve& curve, std::vector<TGlyphPenStep>& steps) {
    for (const TFixedPoint& point : curve.Points) {
        steps.push_back(PointStep(TGlyphPenStepKind::LineTo, point));
    }
}

// [C, P1, ..., Pn]: one curve per further point; inner anchors are the rounded midpoints of
// consecutive controls, the last anchor is the whole part of the final on-curve point.
void AddQSplineSteps(const TGlyphCurve& curve, std::vector<TGlyphPenStep>& steps) {
    const std::vector<TFixedPoint>& points = curve.Points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TFixedPoint& control = points[i - 1];
        const TFixedPoint& next = points[i];
        // For the points C, P1, P2 the loop gives two curves: control C with its anchor midway
        // between C and P1, then control P1 with the anchor P2. Fewer than two points give no
        // curve.
        const bool last = i + 1 == points.size();
        TGlyphPenStep step{TGlyphPenStepKind::CurveTo, FixedToInt(control.X), FixedToInt(control.Y),
                           0, 0};
        step.AnchorX = last ? FixedWholePart(next.X) : FixedMidpointToInt(control.X, next.X);
        step.AnchorY = last ? FixedWholePart(next.Y) : FixedMidpointToInt(control.Y, next.Y);
        steps.push_back(step);
    }
}

}  // namespace

std::vector<TGlyphPenStep> GlyphPenSteps(const TGlyphOutline& outline) {
    std::vector<TGlyphPenStep> steps;
    for (const TGlyphContour& contour : outline.Contours) {
        steps.push_back(PointStep(TGlyphPenStepKind::MoveTo, contour.Start));
        for (const TGlyphCurve& curve : contour.Curves) {
            if (curve.Kind == TGlyphCurveKind::Line) {
                AddLineSteps(curve, steps);
            } else {
                AddQSplineSteps(curve, steps);
            }
        }
        steps.push_back({TGlyphPenStepKind::ClosePath, 0, 0, 0, 0});
    }
    return steps;
}

}  // namespace brv
