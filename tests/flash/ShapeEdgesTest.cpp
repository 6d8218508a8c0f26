// The pen and the shape factories: which records a drawing makes, with which numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShapeRecordText.h"
#include "flash/FlashEdges.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"

namespace brv {
namespace {

using test::CountRecords;
using test::RecordTexts;
using Texts = std::vector<std::string>;

// One movie in pixel units (factor 20) and one in twips (factor 1).
class ShapeEdges : public ::testing::Test {
  protected:
    ShapeEdges() { pixels.SetPixelUnits(true); }

    // The records after the shape's first style-change record.
    static Texts Drawing(const TFlashShape& shape) {
        Texts texts = RecordTexts(shape.Records());
        texts.erase(texts.begin());
        return texts;
    }

    TFlashMovie pixels{0, 0, 8000, 6000, 12};
    TFlashMovie twips{0, 0, 8000, 6000, 12};
};

TEST_F(ShapeEdges, RectangleInPixelUnits) {
    TFlashShape* shape = pixels.AddRectangle(0, 0, 100, 50);
    // The first move to (0, 0) is left out; the first record selects fill style 0.
    EXPECT_EQ(RecordTexts(shape->Records()), (Texts{"style", "line 2000 0", "line 0 1000",
                                                    "line -2000 0", "line 0 -1000", "end"}));
    const auto& first = static_cast<const TSWFStyleChangeRecord&>(*shape->Records().front());
    EXPECT_TRUE(first.StateFillStyle1);
    EXPECT_EQ(first.FillStyle1(), 0);
    EXPECT_EQ(shape->Bounds(), TSWFRect(0, 2000, 0, 1000));
    EXPECT_EQ(shape->Width(), 100);
    EXPECT_EQ(shape->Height(true), 1000);
    EXPECT_TRUE(shape->FillStyles().empty());
    EXPECT_TRUE(shape->LineStyles().empty());

    TFlashShape* moved = pixels.AddRectangle(110, 55, 10, 5);  // corners in any order
    EXPECT_EQ(RecordTexts(moved->Records()).front(), "move 2200 1100");
    EXPECT_EQ(moved->Bounds(), TSWFRect(200, 2200, 100, 1100));

    EXPECT_EQ(shape->CharacterID(), 1);
    EXPECT_EQ(moved->CharacterID(), 2);
    EXPECT_EQ(pixels.Shapes, (std::vector<TFlashShape*>{shape, moved}));
    EXPECT_EQ(pixels.IndexOf(moved), 1);
}

struct SplitCase {
    bool inPixels;
    int32_t dx, dy;
    Texts lines;
};

TEST_F(ShapeEdges, LongLinesSplitIntoEqualPiecesThatAddUp) {
    const SplitCase cases[] = {
        {true, 4000, 0, {"line 40000 0", "line 40000 0"}},  // 80000 twips
        {false, 131071, 1, {"line 43690 0", "line 43691 1", "line 43690 0"}},
        {false, -65535, 0, {"line -65535 0"}},
        // Halves round to even: 49151.5 -> 49152 and 147454.5 -> 147454.
        {false, 3, 196606, {"line 1 49152", "line 1 49151", "line 0 49151", "line 1 49152"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        TFlashShape* shape = (c.inPixels ? pixels : twips).AddShape();
        shape->Edges().LineDelta(c.dx, c.dy);
        EXPECT_EQ(Drawing(*shape), c.lines);
        const int32_t f = c.inPixels ? 20 : 1;
        EXPECT_EQ(shape->Edges().Pen(), (TPointI{c.dx * f, c.dy * f}));
    }
}

TEST_F(ShapeEdges, EmptyLinesMovesAndCurvesAddNothing) {
    TSWFShapeRecordList records;
    TFlashEdges pen(records);  // no movie: twips
    pen.MoveTo(10, 10);
    EXPECT_EQ(pen.LineTo(10, 10), nullptr);
    EXPECT_EQ(pen.LineDelta(0, 0), nullptr);
    EXPECT_EQ(pen.ClosePath(), nullptr);
    EXPECT_EQ(pen.CurveTo(50, 0, 10, 10), nullptr);  // a curve back to its own start
    EXPECT_EQ(pen.MoveDelta(0, 0), records.front().get());
    EXPECT_EQ(RecordTexts(records), (Texts{"move 10 10"}));

    pen.LineDelta(5, 0);
    EXPECT_NE(pen.ClosePath(), nullptr);
    EXPECT_EQ(pen.ClosePath(), nullptr);  // already back at the start
    EXPECT_EQ(RecordTexts(records), (Texts{"move 10 10", "line 5 0", "line -5 0"}));
}

struct CurveCase {
    int32_t cdx, cdy, adx, ady;
    Texts drawn;
};

TEST_F(ShapeEdges, DegenerateCurvesBecomeStraightEdges) {
    const CurveCase cases[] = {
        {0, 0, 30, 40, {"line 600 800"}},                   // no control: the anchor
        {7, 3, 0, 0, {"line 140 60"}},                      // no anchor: the control
        {10, 0, 20, 0, {"line 600 0"}},                     // horizontal
        {0, 10, 0, 5, {"line 0 300"}},                      // vertical
        {10, 0, -10, 0, {}},                                // there and back: nothing
        {4000, 0, 0, 0, {"line 40000 0", "line 40000 0"}},  // split like any line
        {10, 5, 20, -5, {"curve 200 100 400 -100"}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.cdx) + " " + std::to_string(c.cdy) + " " +
                     std::to_string(c.adx) + " " + std::to_string(c.ady));
        TFlashShape* shape = pixels.AddShape();
        shape->Edges().CurveDelta(c.cdx, c.cdy, c.adx, c.ady);
        EXPECT_EQ(Drawing(*shape), c.drawn);
        EXPECT_EQ(shape->Edges().Pen(), (TPointI{(c.cdx + c.adx) * 20, (c.cdy + c.ady) * 20}));
    }
}

TEST_F(ShapeEdges, CurveToTakesAbsolutePoints) {
    TFlashEdges& pen = pixels.AddShape()->Edges();
    pen.MoveTo(10, 10);
    pen.CurveTo(20, 10, 20, 20);
    pen.CurveTo(30, 20, 40, 20);  // control on the line to the anchor
    EXPECT_EQ(RecordTexts(pixels.Shapes.back()->Records()),
              (Texts{"move 200 200", "curve 200 0 0 200", "line 400 0"}));
    EXPECT_EQ(pen.Pen(), (TPointI{800, 400}));
}

TEST_F(ShapeEdges, ConsecutiveMovesShareOneStyleRecord) {
    TFlashShape* shape = pixels.AddShape();
    TFlashEdges& pen = shape->Edges();
    TSWFStyleChangeRecord* first = pen.MoveTo(0, 0);  // no move to where the pen is
    EXPECT_FALSE(first->StateMoveTo);
    EXPECT_EQ(pen.MoveTo(3, 4), first);
    EXPECT_EQ(pen.MoveDelta(1, 1), first);
    pen.LineDelta(5, 0);
    EXPECT_NE(pen.MoveTo(0, 0), first);  // after an edge a move opens a new sub-path
    pen.LineDelta(0, 5);
    pen.ClosePath();  // back to the last move, not to the first
    EXPECT_EQ(RecordTexts(shape->Records()),
              (Texts{"move 80 100", "line 100 0", "move 0 0", "line 0 100", "line 0 -100"}));
    EXPECT_EQ(pen.SubPathStart(), (TPointI{0, 0}));
}

TEST_F(ShapeEdges, RoundRectangle) {
    TFlashShape* square = pixels.AddRoundRect(0, 0, 100, 50, 0);
    EXPECT_EQ(RecordTexts(square->Records()), (Texts{"move 2000 0", "line 0 1000", "line -2000 0",
                                                     "line 0 -1000", "line 2000 0", "end"}));

    TFlashShape* round = pixels.AddRoundRect(0, 0, 100, 50, 10);
    const Texts drawn = RecordTexts(round->Records());
    // From the right side below the corner: side, two arcs of the corner, next side, ...
    EXPECT_EQ(drawn[0], "move 2000 200");
    EXPECT_EQ(drawn[1], "line 0 600");
    EXPECT_EQ(drawn[2], "curve 0 82 -58 58");  // Trunc(400 * 0.207), Trunc(400 * 0.1465)
    EXPECT_EQ(drawn[4], "line -1600 0");
    EXPECT_EQ(CountRecords(round->Records(), kCurvedEdgeRecord), 8);
    EXPECT_EQ(CountRecords(round->Records(), kStraightEdgeRecord), 4);
    EXPECT_EQ(round->Edges().Pen(), round->Edges().SubPathStart());  // the arcs close exactly
}

TEST_F(ShapeEdges, EllipseArcsTruncateExactProducts) {
    TFlashShape* small = pixels.AddEllipse(0, 0, 10, 10);
    const Texts drawn = RecordTexts(small->Records());
    EXPECT_EQ(drawn[0], "move 200 100");
    EXPECT_EQ(drawn[1], "curve 0 41 -29 29");
    EXPECT_EQ(CountRecords(small->Records(), kCurvedEdgeRecord), 8);
    EXPECT_EQ(small->Edges().Pen(), small->Edges().SubPathStart());

    // 600 * 0.1465 = 87.9 is cut to 87, -87.9 to -87; 1000 * 0.207 is exactly 207.
    EXPECT_EQ(RecordTexts(pixels.AddCircle(15, 15, 15)->Records())[1], "curve 0 124 -87 87");
    EXPECT_EQ(RecordTexts(pixels.AddEllipse(0, 0, 50, 50)->Records())[1], "curve 0 207 -146 146");
    // A circle is the ellipse of its box.
    EXPECT_EQ(pixels.Shapes[1]->Bounds(), TSWFRect(0, 600, 0, 600));
}

TEST_F(ShapeEdges, Diamond) {
    // Twips: the halves are cut, so the top vertex lies left of the middle for odd sizes.
    EXPECT_EQ(
        RecordTexts(twips.AddDiamond(0, 0, 101, 51)->Records()),
        (Texts{"move 50 0", "line 50 25", "line -50 25", "line -50 -25", "line 50 -25", "end"}));
    EXPECT_EQ(RecordTexts(pixels.AddDiamond(0, 0, 11, 5)->Records()),
              (Texts{"move 100 0", "line 110 50", "line -110 50", "line -110 -50", "line 110 -50",
                     "end"}));
}

TEST_F(ShapeEdges, StarPointsAndClampedCount) {
    TFlashShape* two = pixels.AddStar(100, 100, 50, 20, 1, false);  // 1 counts as 2
    EXPECT_EQ(RecordTexts(two->Records()),
              (Texts{"move 2000 1000", "line 400 1000", "line -400 1000", "line -400 -1000",
                     "line 400 -1000", "end"}));
    EXPECT_EQ(two->Bounds(), TSWFRect(1000, 3000, 1000, 3000));

    TFlashShape* many = pixels.AddStar(100, 100, 20, 50, 500, false);  // 500 counts as 360
    EXPECT_EQ(CountRecords(many->Records(), kStraightEdgeRecord), 720);
    EXPECT_EQ(many->Edges().Pen(), many->Edges().SubPathStart());
    EXPECT_EQ(many->Bounds(), TSWFRect(1000, 3000, 1000, 3000));  // R = the larger radius

    TFlashShape* curved = pixels.AddStar(100, 100, 50, 20, 5, true);
    EXPECT_EQ(CountRecords(curved->Records(), kCurvedEdgeRecord), 5);
    EXPECT_EQ(CountRecords(curved->Records(), kStraightEdgeRecord), 0);
    EXPECT_EQ(curved->Edges().Pen(), curved->Edges().SubPathStart());
}

TEST_F(ShapeEdges, PolygonIsClosedAndBoxed) {
    const TPointI points[] = {{10, 10}, {50, 0}, {30, 40}};
    TFlashShape* triangle = pixels.AddPolygon(points);
    EXPECT_EQ(RecordTexts(triangle->Records()),
              (Texts{"move 200 200", "line 800 -200", "line -400 800", "line -400 -600", "end"}));
    EXPECT_EQ(triangle->Bounds(), TSWFRect(200, 1000, 0, 800));

    TFlashShape* none = pixels.AddPolygon({});
    EXPECT_EQ(RecordTexts(none->Records()), (Texts{"style", "end"}));
}

TEST_F(ShapeEdges, MirrorNegatesMovesEdgesAndCurves) {
    TSWFShapeRecordList records;
    TFlashEdges pen(records);
    pen.MoveTo(10, 700);
    pen.LineTo(20, -5);
    pen.CurveTo(30, 0, 40, 10);
    pen.MirrorEdges(false, true);
    EXPECT_EQ(RecordTexts(records), (Texts{"move 10 -700", "line 10 705", "curve 10 -5 10 -10"}));
    EXPECT_EQ(pen.Pen(), (TPointI{40, -10}));
    pen.MirrorEdges(true, false);
    EXPECT_EQ(RecordTexts(records),
              (Texts{"move -10 -700", "line -10 705", "curve -10 -5 -10 -10"}));
}

}  // namespace
}  // namespace brv
