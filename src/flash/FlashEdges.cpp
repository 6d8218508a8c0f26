#include "flash/FlashEdges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "base/Rounding.h"
#include "flash/FlashMovie.h"
#include "swf/Numeric.h"
#include "swf/shapes/SWFCurvedEdgeRecord.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {

namespace {

// Sums and products of coordinates wrap like the 32-bit fields they end up in, without the
// undefined behaviour of signed overflow.
int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(value);
}

TPointI Plus(TPointI a, TPointI b) {
    return {Wrap(int64_t{a.X} + b.X), Wrap(int64_t{a.Y} + b.Y)};
}

TPointI Minus(TPointI a, TPointI b) {
    return {Wrap(int64_t{a.X} - b.X), Wrap(int64_t{a.Y} - b.Y)};
}

constexpr TPointI kOrigin{0, 0};

// The pieces of a straight edge: ceil(|delta| / 65535) for the longer of the two components.
int SplitCount(TPointI delta) {
    const int64_t longest = std::max(std::llabs(delta.X), std::llabs(delta.Y));
    return static_cast<int>((longest + TFlashEdges::kMaxEdgeDelta - 1) /
                            TFlashEdges::kMaxEdgeDelta);
}

// Piece k (1..n) of a delta split into n: Round(d / n * k) - Round(d / n * (k - 1)), so that the
// pieces add up to d exactly. d * k is exact in a double, so the quotient is the correctly
// rounded value of the exact fraction and a true half always rounds to even.
int32_t SplitPiece(int32_t d, int n, int k) {
    const auto at = [&](int j) { return RoundHalfEven(static_cast<double>(d) * j / n); };
    return Wrap(at(k) - at(k - 1));
}

// The eight 45-degree quadratic arcs of an ellipse, clockwise from the middle of its right side.
// Control and anchor are (p0 * b, p1 * b) and (p2 * a, p3 * a) times the box size, where (a, b) is
// (alpha, beta) for even arcs and (beta, alpha) for odd ones.
struct TArcDirection {
    int p0, p1, p2, p3;
};
constexpr TArcDirection kArcDirections[8] = {
    {0, 1, -1, 1},  {-1, 1, -1, 0}, {-1, 0, -1, -1}, {-1, -1, 0, -1},
    {0, -1, 1, -1}, {1, -1, 1, 0},  {1, 0, 1, 1},    {1, 1, 0, 1},
};
// alpha = 0.1465 and beta = 0.207 as exact fractions of 10000, so that the truncation of the
// products is that of the exact values (a double 0.207 * 1000 may fall just below 207).
constexpr int64_t kArcDenominator = 10000;
constexpr int64_t kAlpha = 1465;
constexpr int64_t kBeta = 2070;

// Trunc(size * p * factor / 10000): integer division truncates toward zero.
int32_t ArcTerm(int32_t size, int p, int64_t factor) {
    return Wrap(int64_t{size} * p * factor / kArcDenominator);
}

}  // namespace

// While a figure runs, its own arguments are scaled to twips once and the pen ignores the
// movie's units, so that the figure's arithmetic runs in twips.
class TFlashEdges::TwipsFigure {
  public:
    explicit TwipsFigure(TFlashEdges& edges) : edges_(edges), factor_(edges.UnitsFactor()) {
        edges_.ignoreUnits_ = true;
    }
    ~TwipsFigure() { edges_.ignoreUnits_ = false; }
    TwipsFigure(const TwipsFigure&) = delete;
    TwipsFigure& operator=(const TwipsFigure&) = delete;

    int32_t operator()(int32_t value) const { return Wrap(int64_t{value} * factor_); }

  private:
    TFlashEdges& edges_;
    int factor_;
};

TFlashEdges::TFlashEdges(TSWFShapeRecordList& records, const TFlashMovie* owner)
    : records_(records), owner_(owner) {
    constexpr size_t kTypicalRecords = 8;  // a rectangle or diamond with its style and end
    records_.reserve(records_.size() + kTypicalRecords);
    auto first = std::make_unique<TSWFStyleChangeRecord>();
    first->SetFillStyle1(0);
    records_.push_back(std::move(first));
}

int TFlashEdges::UnitsFactor() const {
    return ignoreUnits_ || owner_ == nullptr ? 1 : owner_->UnitsFactor();
}

TPointI TFlashEdges::Scaled(int32_t x, int32_t y) const {
    const int64_t factor = UnitsFactor();
    return {Wrap(x * factor), Wrap(y * factor)};
}

TSWFStyleChangeRecord& TFlashEdges::CurrentStyleRecord() {
    if (!records_.empty() && records_.back()->ShapeRecType == kStyleChangeRecord) {
        return static_cast<TSWFStyleChangeRecord&>(*records_.back());
    }
    auto record = std::make_unique<TSWFStyleChangeRecord>();
    TSWFStyleChangeRecord& result = *record;
    records_.push_back(std::move(record));
    return result;
}

void TFlashEdges::MoveToTwips(TSWFStyleChangeRecord& record, TPointI point) {
    pen_ = point;
    start_ = point;
    record.X = point.X;
    record.Y = point.Y;
    record.StateMoveTo = true;
}

TSWFStyleChangeRecord* TFlashEdges::MoveTo(int32_t x, int32_t y) {
    TSWFStyleChangeRecord& record = CurrentStyleRecord();
    // A first move to where the pen already is (unscaled, as given) adds no move.
    if (records_.size() <= 1 && TPointI{x, y} == pen_) {
        return &record;
    }
    MoveToTwips(record, Scaled(x, y));
    return &record;
}

TSWFStyleChangeRecord* TFlashEdges::MoveDelta(int32_t dx, int32_t dy) {
    TSWFStyleChangeRecord& record = CurrentStyleRecord();
    if (dx != 0 || dy != 0) {
        MoveToTwips(record, Plus(pen_, Scaled(dx, dy)));
    }
    return &record;
}

TSWFStraightEdgeRecord* TFlashEdges::LineByTwips(TPointI delta) {
    const int n = SplitCount(delta);
    if (n == 1) {  // the common case: one record of the whole delta
        auto& record =
            records_.emplace_back(std::make_unique<TSWFStraightEdgeRecord>(delta.X, delta.Y));
        pen_ = Plus(pen_, delta);
        return static_cast<TSWFStraightEdgeRecord*>(record.get());
    }
    TSWFStraightEdgeRecord* last = nullptr;
    for (int k = 1; k <= n; ++k) {
        auto piece = std::make_unique<TSWFStraightEdgeRecord>(SplitPiece(delta.X, n, k),
                                                              SplitPiece(delta.Y, n, k));
        last = piece.get();
        records_.push_back(std::move(piece));
    }
    pen_ = Plus(pen_, delta);
    return last;
}

TSWFStraightEdgeRecord* TFlashEdges::LineTo(int32_t x, int32_t y) {
    return LineByTwips(Minus(Scaled(x, y), pen_));
}

TSWFStraightEdgeRecord* TFlashEdges::LineDelta(int32_t dx, int32_t dy) {
    return LineByTwips(Scaled(dx, dy));
}

TSWFShapeRecord* TFlashEdges::CurveByTwips(TPointI control, TPointI anchor) {
    const TPointI end = Plus(Plus(pen_, control), anchor);
    TSWFShapeRecord* result = nullptr;
    if (control == kOrigin) {
        result = LineByTwips(anchor);
    } else if (anchor == kOrigin) {
        result = LineByTwips(control);
    } else if (control.Y == 0 && anchor.Y == 0) {
        result = LineByTwips({Wrap(int64_t{control.X} + anchor.X), 0});
    } else if (control.X == 0 && anchor.X == 0) {
        result = LineByTwips({0, Wrap(int64_t{control.Y} + anchor.Y)});
    } else {
        auto curve =
            std::make_unique<TSWFCurvedEdgeRecord>(control.X, control.Y, anchor.X, anchor.Y);
        result = curve.get();
        records_.push_back(std::move(curve));
    }
    pen_ = end;
    return result;
}

TSWFShapeRecord* TFlashEdges::CurveTo(int32_t cx, int32_t cy, int32_t ax, int32_t ay) {
    const TPointI anchor = Scaled(ax, ay);
    if (anchor == pen_) {
        return nullptr;
    }
    const TPointI control = Minus(Scaled(cx, cy), pen_);
    return CurveByTwips(control, Scaled(Wrap(int64_t{ax} - cx), Wrap(int64_t{ay} - cy)));
}

TSWFShapeRecord* TFlashEdges::CurveDelta(int32_t cdx, int32_t cdy, int32_t adx, int32_t ady) {
    return CurveByTwips(Scaled(cdx, cdy), Scaled(adx, ady));
}

TSWFStraightEdgeRecord* TFlashEdges::ClosePath() {
    if (pen_ == start_) {
        return nullptr;
    }
    return LineByTwips(Minus(start_, pen_));
}

void TFlashEdges::EndEdges() {
    records_.push_back(std::make_unique<TSWFEndShapeRecord>());
}

void TFlashEdges::MakeRectangle(int32_t w, int32_t h) {
    LineDelta(w, 0);
    LineDelta(0, h);
    LineDelta(-w, 0);
    LineDelta(0, -h);
}

void TFlashEdges::Arc(int k, int32_t sx, int32_t sy) {
    const TArcDirection& p = kArcDirections[k];
    const bool even = k % 2 == 0;
    const int64_t a = even ? kAlpha : kBeta;
    const int64_t b = even ? kBeta : kAlpha;
    CurveDelta(ArcTerm(sx, p.p0, b), ArcTerm(sy, p.p1, b), ArcTerm(sx, p.p2, a),
               ArcTerm(sy, p.p3, a));
}

void TFlashEdges::MakeRoundRect(int32_t w, int32_t h, int32_t radius) {
    TwipsFigure twips(*this);
    w = twips(w);
    h = twips(h);
    const int32_t diameter = twips(radius) * 2;
    MoveDelta(w, twips(radius));
    // The four straight sides, each drawn before the corner that follows it.
    const TPointI sides[4] = {
        {0, h - diameter}, {-(w - diameter), 0}, {0, -(h - diameter)}, {w - diameter, 0}};
    for (int k = 0; k < 8; ++k) {
        if (k % 2 == 0) {
            LineDelta(sides[k / 2].X, sides[k / 2].Y);
        }
        Arc(k, diameter, diameter);
    }
}

void TFlashEdges::MakeEllipse(int32_t w, int32_t h) {
    TwipsFigure twips(*this);
    w = twips(w);
    h = twips(h);
    MoveDelta(w, h / 2);
    for (int k = 0; k < 8; ++k) {
        Arc(k, w, h);
    }
}

void TFlashEdges::MakeDiamond(int32_t w, int32_t h) {
    TwipsFigure twips(*this);
    const int32_t halfW = twips(w) / 2;
    const int32_t halfH = twips(h) / 2;
    LineDelta(halfW, halfH);
    LineDelta(-halfW, halfH);
    LineDelta(-halfW, -halfH);
    LineDelta(halfW, -halfH);
}

void TFlashEdges::MakeStar(int32_t cx, int32_t cy, int32_t r1, int32_t r2, int count, bool curved) {
    constexpr double kPi = std::numbers::pi;
    count = std::clamp(count, 2, 360);
    TwipsFigure twips(*this);
    cx = twips(cx);
    cy = twips(cy);
    r1 = twips(r1);
    r2 = twips(r2);
    const auto pointAt = [&](double angle, int32_t radius) {
        return TPointI{Wrap(cx + RoundHalfEven(radius * std::cos(angle))),
                       Wrap(cy + RoundHalfEven(radius * std::sin(angle)))};
    };
    const TPointI top = pointAt(-kPi / 2, r1);
    MoveTo(top.X, top.Y);
    const double step = 2 * kPi / count;
    double t = -kPi / 2;
    for (int i = 0; i < count; ++i) {
        const TPointI notch = pointAt(t + step / 2, r2);
        const TPointI tip = pointAt(t + step, r1);
        t += step;
        if (curved) {
            CurveTo(notch.X, notch.Y, tip.X, tip.Y);
        } else {
            LineTo(notch.X, notch.Y);
            LineTo(tip.X, tip.Y);
        }
    }
}

void TFlashEdges::MakePolyline(std::span<const TPointI> points) {
    if (points.empty()) {
        return;
    }
    MoveTo(points.front().X, points.front().Y);
    for (const TPointI& point : points.subspan(1)) {
        LineTo(point.X, point.Y);
    }
}

void TFlashEdges::MirrorEdges(bool flipX, bool flipY) {
    const auto flip = [](bool on, int32_t& value) {
        if (on) {
            value = Wrap(-int64_t{value});
        }
    };
    for (auto& record : records_) {
        if (record->ShapeRecType == kStyleChangeRecord ||
            record->ShapeRecType == kStraightEdgeRecord) {
            auto& edge = static_cast<TSWFStraightEdgeRecord&>(*record);
            flip(flipX, edge.X);
            flip(flipY, edge.Y);
        } else if (record->ShapeRecType == kCurvedEdgeRecord) {
            auto& curve = static_cast<TSWFCurvedEdgeRecord&>(*record);
            flip(flipX, curve.ControlX);
            flip(flipX, curve.AnchorX);
            flip(flipY, curve.ControlY);
            flip(flipY, curve.AnchorY);
        }
    }
    for (TPointI* point : {&pen_, &start_}) {
        flip(flipX, point->X);
        flip(flipY, point->Y);
    }
}

}  // namespace brv
