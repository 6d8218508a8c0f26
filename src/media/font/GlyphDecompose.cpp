/*
 * Converts a FreeType outline in font units into contours of line and quadratic records. The
 * points are transformed on a copy, then FT_Outline_Decompose walks them and its callbacks forward
 * each step, through the user pointer, to one TOutlineCollector. The collector remembers the
 * current point and the last quadratic curve between steps, because a cubic needs its start and a
 * quadratic may extend the record before it. Coordinates stay doubled during the walk and are
 * halved when stored.
 */
#include "media/font/GlyphDecompose.h"

#include <cstddef>
#include <vector>

#include "base/Rounding.h"
#include "media/font/GlyphCubicSplit.h"

namespace brv {

namespace {

// Points are handed to FreeType in half 16.16 units (twice the fixed value), so that the
// midpoints it computes for implied on-curve points ((a + b) / 2) come out exact.
constexpr double HalfFixedPerEmUnit = 2.0 * FixedOne;
constexpr double EmSize = 1024;

// With 2048 units per em and no slant, (1024, 0) gives x = 512 * 65537 = 33554944 and y = 512
// before doubling.
FT_Vector ToHalfFixed(const FT_Vector& point, const TGlyphTransform& t) {
    const double x = t.XX * point.x + t.XY * point.y;
    const double y = t.YX * point.x + t.YY * point.y;
    // The matrix [1 + 1/65536, 1/65536; 1/65536, 1 + 1/65536] and the em scale, in 16.16.
    const double scale = EmSize / t.UnitsPerEm;
    const TFixed fx = FixedFromDouble((x * (FixedOne + 1) + y) * scale);
    const TFixed fy = FixedFromDouble((x + y * (FixedOne + 1)) * scale);
    // Doubling follows the rounding, so every coordinate is even: fixed values 1 and 2 travel as 2
    // and 4, and their midpoint 3 still stands for 1.5.
    return {2 * FT_Pos{fx}, 2 * FT_Pos{fy}};
}

TFixedPoint FromHalfFixed(const FT_Vector& v) {
    return {static_cast<TFixed>(RoundDivHalfEven(v.x, 2)),
            static_cast<TFixed>(RoundDivHalfEven(v.y, 2))};
}

TGlyphPointD ToEmUnits(const FT_Vector& v) {
    return {v.x / HalfFixedPerEmUnit, v.y / HalfFixedPerEmUnit};
}

TFixedPoint FromEmUnits(const TGlyphPointD& p) {
    return {FixedFromDouble(p.X * FixedOne), FixedFromDouble(p.Y * FixedOne)};
}

class TOutlineCollector {
  public:
    TGlyphOutline Outline;

    void MoveTo(const FT_Vector& to) {
        Outline.Contours.push_back({FromHalfFixed(to), {}});
        current_ = to;
        // Clearing the flag keeps the first curve of a contour from being merged into the previous
        // contour's last record.
        lastWasConic_ = false;
    }

    void LineTo(const FT_Vector& to) {
        std::vector<TGlyphCurve>& curves = Contour().Curves;
        // Consecutive lines share one record; a new one starts only at the beginning of a contour
        // or after a curve.
        if (curves.empty() || curves.back().Kind != TGlyphCurveKind::Line) {
            curves.push_back({TGlyphCurveKind::Line, {}});
        }
        curves.back().Points.push_back(FromHalfFixed(to));
        current_ = to;
        lastWasConic_ = false;
    }

    void ConicTo(const FT_Vector& control, const FT_Vector& to) {
        std::vector<TGlyphCurve>& curves = Contour().Curves;
        // The flag guarantees that the last record is a spline ending at lastTo_, so the point
        // popped is that end. Records [C1, P] and [C2, Q] become [C1, C2, Q] when P is midway
        // between the controls. The test uses the doubled values, since rounded ones could hide or
        // feign a midpoint.
        if (lastWasConic_ && IsImpliedPoint(lastTo_, lastControl_, control)) {
            curves.back().Points.pop_back();  // the implied point is not stored
        } else {
            curves.push_back({TGlyphCurveKind::QSpline, {}});
        }
        curves.back().Points.push_back(FromHalfFixed(control));
        curves.back().Points.push_back(FromHalfFixed(to));
        lastControl_ = control;
        lastTo_ = to;
        current_ = to;
        lastWasConic_ = true;
    }

    void CubicTo(const FT_Vector& control1, const FT_Vector& control2, const FT_Vector& to) {
        // The split works in em units because CubicTolerance is given in them.
        const std::vector<TGlyphQuadPiece> pieces =
            SplitCubicToQuadratics(ToEmUnits(current_), ToEmUnits(control1), ToEmUnits(control2),
                                   ToEmUnits(to), CubicTolerance);
        std::vector<TGlyphCurve>& curves = Contour().Curves;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const bool last = i + 1 == pieces.size();
            curves.push_back({TGlyphCurveKind::QSpline,
                              {FromEmUnits(pieces[i].Control),
                               last ? FromHalfFixed(to) : FromEmUnits(pieces[i].End)}});
        }
        current_ = to;
        // A later quadratic must not merge with a piece of a split cubic, as lastControl_ and
        // lastTo_ do not describe that piece.
        lastWasConic_ = false;
    }

  private:
    FT_Vector current_{0, 0};
    FT_Vector lastControl_{0, 0};
    FT_Vector lastTo_{0, 0};
    bool lastWasConic_ = false;

    TGlyphContour& Contour() {
        if (Outline.Contours.empty()) {  // FreeType always moves first; guard anyway
            Outline.Contours.push_back({});
        }
        return Outline.Contours.back();
    }

    static bool IsImpliedPoint(const FT_Vector& point, const FT_Vector& a, const FT_Vector& b) {
        // Comparing doubled coordinates avoids a division that would truncate odd sums.
        return 2 * point.x == a.x + b.x && 2 * point.y == a.y + b.y;
    }
};

TOutlineCollector& Collector(void* user) {
    return *static_cast<TOutlineCollector*>(user);
}

int OnMoveTo(const FT_Vector* to, void* user) {
    Collector(user).MoveTo(*to);
    // Zero tells FreeType to go on; any other value would end the walk with an error.
    return 0;
}

int OnLineTo(const FT_Vector* to, void* user) {
    Collector(user).LineTo(*to);
    return 0;
}

int OnConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Collector(user).ConicTo(*control, *to);
    return 0;
}

int OnCubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to,
              void* user) {
    Collector(user).CubicTo(*control1, *control2, *to);
    return 0;
}

}  // namespace

TGlyphOutline DecomposeGlyphOutline(const FT_Outline& outline, const TGlyphTransform& transform) {
    if (outline.n_points <= 0 || outline.n_contours <= 0 || transform.UnitsPerEm <= 0) {
        return {};
    }
    // The caller's points stay untouched. The copied outline still shares its tags and contour
    // ends, and this vector must outlive the walk.
    std::vector<FT_Vector> points(outline.points, outline.points + outline.n_points);
    for (FT_Vector& point : points) {
        point = ToHalfFixed(point, transform);
    }
    FT_Outline scaled = outline;
    scaled.points = points.data();

    static constexpr FT_Outline_Funcs funcs{OnMoveTo, OnLineTo, OnConicTo, OnCubicTo, 0, 0};
    TOutlineCollector collector;
    if (FT_Outline_Decompose(&scaled, &funcs, &collector) != 0) {
        // Contours collected before the error are dropped, so a partial glyph is never returned.
        return {};
    }
    return std::move(collector.Outline);
}

}  // namespace brv
