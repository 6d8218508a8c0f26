#pragma once
// TFlashEdges: the pen of shapes and glyphs. It turns moves, lines and quadratic curves in the
// movie's units (pixels or twips) into shape records in twips, appended to a record list that
// belongs to its caller (a shape or a glyph), and draws the figures of the shape factories.
#include <cstdint>
#include <span>

#include "flash/FlashTypes.h"
#include "swf/shapes/SWFShapeRecord.h"

namespace brv {

class TFlashMovie;
class TSWFStraightEdgeRecord;
class TSWFStyleChangeRecord;

class TFlashEdges {
  public:
    // The longest delta of one straight-edge record; longer lines are split into equal pieces.
    static constexpr int32_t kMaxEdgeDelta = 65535;

    // Appends the first style-change record (FillStyle1 0, its flag set) to `records`; the pen
    // starts at (0, 0). Without a movie the pen works in twips.
    explicit TFlashEdges(TSWFShapeRecordList& records, const TFlashMovie* owner = nullptr);
    TFlashEdges(const TFlashEdges&) = delete;
    TFlashEdges& operator=(const TFlashEdges&) = delete;

    void SetOwner(const TFlashMovie* owner) { owner_ = owner; }
    // 1 while a figure runs in twips or without a movie, else the movie's factor (20 or 1).
    int UnitsFactor() const;

    // ---- moves, lines and curves; coordinates in units
    // Both set the pen and the sub-path start on the current style-change record.
    TSWFStyleChangeRecord* MoveTo(int32_t x, int32_t y);
    TSWFStyleChangeRecord* MoveDelta(int32_t dx, int32_t dy);
    // Straight edges; the result is the last record added, or nullptr when nothing was drawn.
    TSWFStraightEdgeRecord* LineTo(int32_t x, int32_t y);
    TSWFStraightEdgeRecord* LineDelta(int32_t dx, int32_t dy);
    // Absolute control and anchor. A curve whose anchor is the pen adds nothing.
    TSWFShapeRecord* CurveTo(int32_t cx, int32_t cy, int32_t ax, int32_t ay);
    // Control relative to the pen, anchor relative to the control. A degenerate curve (a
    // straight one) becomes straight edges.
    TSWFShapeRecord* CurveDelta(int32_t cdx, int32_t cdy, int32_t adx, int32_t ady);
    // A straight edge back to the sub-path start when the pen is elsewhere.
    TSWFStraightEdgeRecord* ClosePath();
    // Appends the end-of-shape record.
    void EndEdges();
    // The last record when it is a style-change record, else a new one appended.
    TSWFStyleChangeRecord& CurrentStyleRecord();

    // ---- figures, drawn clockwise on the screen from the pen (their inside is FillStyle1's)
    void MakeRectangle(int32_t w, int32_t h);
    void MakeRoundRect(int32_t w, int32_t h, int32_t radius);
    // From the top-left corner of the box, where the caller put the pen.
    void MakeEllipse(int32_t w, int32_t h);
    // From the top vertex, where the caller put the pen.
    void MakeDiamond(int32_t w, int32_t h);
    // `count` tips on radius r1 (2 to 360), the points between them on radius r2.
    void MakeStar(int32_t cx, int32_t cy, int32_t r1, int32_t r2, int count, bool curved);
    void MakePolyline(std::span<const TPointI> points);

    // Negates the x and/or y values of every move point and edge (and of the pen), so that an
    // outline drawn with y up can be stored with y down.
    void MirrorEdges(bool flipX, bool flipY);

    // Pen and sub-path start, in twips.
    TPointI Pen() const { return pen_; }
    TPointI SubPathStart() const { return start_; }

  private:
    class TwipsFigure;

    TPointI Scaled(int32_t x, int32_t y) const;
    void MoveToTwips(TSWFStyleChangeRecord& record, TPointI point);
    // Straight edges by `delta` twips, split so that no piece exceeds kMaxEdgeDelta.
    TSWFStraightEdgeRecord* LineByTwips(TPointI delta);
    // One curve, or straight edges when it is degenerate; the pen ends at pen + control + anchor.
    TSWFShapeRecord* CurveByTwips(TPointI control, TPointI anchor);
    // Arc k (0 to 7) of the eight 45-degree arcs of an ellipse inside a box of (sx, sy).
    void Arc(int k, int32_t sx, int32_t sy);

    TPointI pen_;
    bool ignoreUnits_ = false;
    TPointI start_;
    TSWFShapeRecordList& records_;
    const TFlashMovie* owner_ = nullptr;
};

}  // namespace brv
