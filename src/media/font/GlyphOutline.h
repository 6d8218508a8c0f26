#pragma once
// The outline of one glyph as the font engine hands it to the movie builder.
//
// Units: an em square of 1024 units; every coordinate is a 16.16 fixed value (TFixed) with
// x growing to the right and y growing upwards (font orientation, not SWF's). The numbers are
// the glyph's design outline (no hinting) scaled to the 1024-unit em and passed through the
// near-identity matrix [1 + 1/65536, 1/65536; 1/65536, 1 + 1/65536] with which outlines are
// queried (it moves a point by at most (|x| + |y|) / 65536 units).
//
// Shape: a list of contours. A contour starts at `Start` and continues with curve records,
// each a run of points of one kind:
//   - Line: a straight edge from the current point to each point in turn.
//   - QSpline: a quadratic B-spline run [C, P1, ..., Pn]. Every point but the last is an
//     off-curve control point; between two consecutive controls lies an implied on-curve point
//     (their midpoint, not stored); the last point is an explicit on-curve point. With two
//     points [C, P] the record is one quadratic curve with control C ending at P.
// The font engine closes every contour explicitly: the last point of its last record is
// `Start`. Cubic outlines (PostScript-flavoured fonts) arrive already split into quadratic
// records of two points each.
//
// Drawing the outline with the builder's pen (TFlashEdges, owner movie none, so the units
// factor is 1 and coordinates enter the records as font units):
//   1. GlyphPenSteps (GlyphPenSteps.h) turns the outline into whole-unit pen steps:
//      for each contour MoveTo(FixedToInt(Start.X), FixedToInt(Start.Y)); then per record
//        - Line: LineTo(FixedToInt(x), FixedToInt(y)) for each point;
//        - QSpline [C, P1..Pn]: for each P = Pi in order, CurveTo(control FixedToInt(C),
//          anchor A) with A = the midpoint of C and P computed on the exact 16.16 values and
//          rounded half to even (FixedMidpointToInt) while P is not the last point, and
//          A = the whole part of P (FixedWholePart, rounded down) for the last point; then C = P;
//      and after the records ClosePath.
//   2. The builder replays the steps, in order, with TFlashEdges.MoveTo, LineTo, CurveTo and
//      ClosePath. It must not skip or merge steps itself: the pen drops a CurveTo whose anchor
//      equals the pen position (a curve returning to its start), turns degenerate curves into
//      straight edges, adds nothing for a LineTo to the pen position, and omits the move of a
//      first MoveTo(0, 0); those rules belong to the pen and give the glyph's exact records.
//   3. After the last contour: TFlashEdges.MirrorEdges(FlipX false, FlipY true), which turns
//      the y-up outline into SWF's y-down coordinates (a point at y = 700 is stored at -700).
// An empty outline (a space, a glyph without outline data) leaves the pen untouched: no steps
// and no mirroring are needed, and the glyph keeps its advance.
#include <vector>

#include "media/font/GlyphFixed.h"

namespace brv {

struct TFixedPoint {
    TFixed X = 0;
    TFixed Y = 0;
    bool operator==(const TFixedPoint&) const = default;
};

// The numbers are those of the native curve record types of the outline format.
enum class TGlyphCurveKind { Line = 1, QSpline = 2 };

struct TGlyphCurve {
    TGlyphCurveKind Kind = TGlyphCurveKind::Line;
    std::vector<TFixedPoint> Points;
    bool operator==(const TGlyphCurve&) const = default;
};

struct TGlyphContour {
    TFixedPoint Start;
    std::vector<TGlyphCurve> Curves;
    bool operator==(const TGlyphContour&) const = default;
};

struct TGlyphOutline {
    std::vector<TGlyphContour> Contours;
    bool Empty() const { return Contours.empty(); }
    bool operator==(const TGlyphOutline&) const = default;
};

// One glyph: its outline and its advance (the A + B + C widths) in units of the 1024 em.
struct TGlyph {
    TGlyphOutline Outline;
    int32_t Advance = 0;
};

}  // namespace brv
