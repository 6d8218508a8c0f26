// Copies of styles, records and shape tags are deep: a copy writes the same bytes, shares no
// sub-object with its original, and is untouched by later changes to the original.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SwfBytes.h"
#include "swf/SwfError.h"
#include "swf/TagFactory.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFCurvedEdgeRecord.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/shapes/SWFDefineShape4.h"
#include "swf/shapes/SWFFocalGradientFill.h"
#include "swf/shapes/SWFImageFill.h"
#include "swf/shapes/SWFLineStyle2.h"
#include "swf/shapes/SWFShapeRecordList.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleArrays.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {
namespace {

using test::ToHex;
using test::WriteTag;

// The order matters to callers: shape records pick a fill by an index that counts from 1, while
// the tests reach into the list from 0. The image fill is therefore style 4 and element 3.
TSWFFillStyleList EveryFillKind() {
    TSWFFillStyleList fills;
    auto color = std::make_unique<TSWFColorFill>();
    color->Color.SetRGBA(0x80112233);
    fills.push_back(std::move(color));
    auto gradient = std::make_unique<TSWFGradientFill>();
    // TSWFGradientFill serves linear and radial gradients alike, so the kind has to be set by
    // hand.
    gradient->FillStyleType = kRadialGradientFill;
    gradient->Matrix.SetScale(2, 3);
    gradient->AddRecord(0, 0xFF0000FF);
    gradient->AddRecord(255, 0x00FF0000);
    fills.push_back(std::move(gradient));
    auto focal = std::make_unique<TSWFFocalGradientFill>();
    focal->AddRecord(10, 0xFF00FF00);
    focal->SetFocalPointFraction(0.25);
    fills.push_back(std::move(focal));
    auto image = std::make_unique<TSWFImageFill>();
    image->FillStyleType = kNonSmoothedRepeatingBitmapFill;
    image->BitmapID = 9;
    image->Matrix.SetTranslate(-5, 5);
    fills.push_back(std::move(image));
    return fills;
}

// A line style that owns an object of its own, the gradient, so that a copy has to go one level
// deeper than the line itself.
std::unique_ptr<TSWFLineStyle2> FilledLine() {
    auto line = std::make_unique<TSWFLineStyle2>();
    line->Width = 60;
    // The SWF format stores a miter limit only for a miter join; with another join the 2.5 below
    // would have no place in the written bytes.
    line->JoinStyle = TSWFLineStyle2::kMiterJoin;
    line->MiterLimitFactor = 2.5;
    line->NoVScaleFlag = true;
    // The line keeps ownership of the fill and hands out a plain pointer. The cast holds because
    // the kind asked for is a gradient.
    auto* fill = static_cast<TSWFGradientFill*>(line->FillStyle(kLinearGradientFill));
    fill->AddRecord(0, 0xFFFFFFFF);
    fill->AddRecord(255, 0xFF000000);
    return line;
}

// A DefineShape4 that holds every kind of style and record.
std::unique_ptr<TSWFDefineShape4> RichShape() {
    auto shape = std::make_unique<TSWFDefineShape4>();
    shape->ShapeID = 12;
    shape->ShapeBounds = TSWFRect(-100, 100, -50, 50);
    // Differs from ShapeBounds on every side, so a copy that mixed up the two rectangles would
    // show.
    shape->EdgeBounds = TSWFRect(-90, 90, -40, 40);
    shape->FillStyles = EveryFillKind();
    shape->LineStyles.push_back(FilledLine());

    // The records draw a closed outline inside EdgeBounds. From (-90, -40) the straight edge leads
    // to (90, -40), the curve by way of (90, 0) to (50, 40), and the last edge by (-140, -80) back
    // to the start.
    auto start = std::make_unique<TSWFStyleChangeRecord>();
    start->StateMoveTo = true;
    start->X = -90;
    start->Y = -40;
    start->SetFillStyle0(4);
    start->SetLineStyle(1);
    shape->Records.push_back(std::move(start));
    shape->Records.push_back(std::make_unique<TSWFStraightEdgeRecord>(180, 0));
    shape->Records.push_back(std::make_unique<TSWFCurvedEdgeRecord>(0, 40, -40, 40));

    auto restyle = std::make_unique<TSWFStyleChangeRecord>();
    restyle->NewFillStyles() = EveryFillKind();
    restyle->NewLineStyles().push_back(FilledLine());
    // Counts in the list just added, not in the shape's own FillStyles: 2 is the radial gradient.
    restyle->SetFillStyle1(2);
    shape->Records.push_back(std::move(restyle));
    shape->Records.push_back(std::make_unique<TSWFStraightEdgeRecord>(-140, -80));
    shape->Records.push_back(std::make_unique<TSWFEndShapeRecord>());
    return shape;
}

// Every heap object a shape owns, to check that a copy shares none of them.
std::set<const void*> OwnedObjects(const TSWFDefineShape& shape) {
    std::set<const void*> objects;
    const auto addStyles = [&](const TSWFFillStyleList& fills, const TSWFLineStyleList& lines) {
        for (const auto& fill : fills) {
            objects.insert(fill.get());
        }
        for (const auto& line : lines) {
            objects.insert(line.get());
            // A plain TSWFLineStyle fails this cast and adds only itself.
            if (const auto* line2 = dynamic_cast<const TSWFLineStyle2*>(line.get())) {
                // Expects the line to have a fill, as FilledLine gives it. A null from two shapes
                // would land in both sets and count as a shared object.
                objects.insert(line2->FillStyle());
            }
        }
    };
    addStyles(shape.FillStyles, shape.LineStyles);
    for (const auto& record : shape.Records) {
        objects.insert(record.get());
        if (const auto* style = dynamic_cast<const TSWFStyleChangeRecord*>(record.get())) {
            // The record is const here, so the styles are read through the Get accessors rather
            // than the ones used to fill them.
            addStyles(style->GetNewFillStyles(), style->GetNewLineStyles());
        }
    }
    return objects;
}

// Compares addresses, so both shapes must be alive during the call: memory freed by one could be
// reused by the other.
bool SharesNothing(const TSWFDefineShape& a, const TSWFDefineShape& b) {
    const auto objectsA = OwnedObjects(a);
    for (const void* object : OwnedObjects(b)) {
        if (objectsA.count(object) != 0) {
            return false;
        }
    }
    return true;
}

TEST(ShapeCopies, AssignCopiesEveryPartDeeply) {
    auto original = RichShape();
    original->BodySize = 77;
    // Taken before the original is changed, as the reference for both shapes further down.
    const std::string originalBytes = ToHex(WriteTag(*original));

    TSWFDefineShape4 copy;
    copy.Assign(*original);
    EXPECT_EQ(copy.EdgeBounds, original->EdgeBounds);
    EXPECT_TRUE(SharesNothing(*original, copy));
    EXPECT_EQ(ToHex(WriteTag(copy)), originalBytes);

    // Changing every kind of part of the original leaves the copy as it was.
    static_cast<TSWFColorFill&>(*original->FillStyles[0]).Color.SetRGB(0x000000);
    static_cast<TSWFLineStyle2&>(*original->LineStyles[0]).FillStyle(kSolidFill);
    // Record 3 is the restyling one, after the start, the straight edge and the curve. Its fill 3
    // is the image, which reaches a style nested inside a record.
    auto& restyle = static_cast<TSWFStyleChangeRecord&>(*original->Records[3]);
    static_cast<TSWFImageFill&>(*restyle.NewFillStyles()[3]).BitmapID = 1;
    static_cast<TSWFStraightEdgeRecord&>(*original->Records[1]).X = 7;
    // Proves that the changes do reach the written bytes; otherwise the next check would pass even
    // for a shared object.
    EXPECT_NE(ToHex(WriteTag(*original)), originalBytes);
    EXPECT_EQ(ToHex(WriteTag(copy)), originalBytes);
}

TEST(ShapeCopies, CloneGoesThroughTheFactory) {
    auto original = RichShape();
    auto clone = original->Clone();
    auto* shape = dynamic_cast<TSWFDefineShape4*>(clone.get());
    // Clone returns a base pointer. The test stops here if the class was lost, since the lines
    // below dereference the cast result.
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(SharesNothing(*original, *shape));
    EXPECT_EQ(ToHex(WriteTag(*shape)), ToHex(WriteTag(*original)));
}

TEST(ShapeCopies, RecordCopiesKeepEveryField) {
    TSWFStyleChangeRecord record;
    record.StateMoveTo = true;
    record.X = 3;
    record.Y = -4;
    record.SetFillStyle0(1);
    record.SetFillStyle1(2);
    record.SetLineStyle(3);
    // The bit counts are wider than the indices need (2 and 3 fit in 2 bits), so a copy that
    // worked them out anew instead of taking them over would fail.
    record.NumFillBits = 5;
    record.NumLineBits = 6;
    record.HasAlpha = true;
    // Nothing here sets StateNewStyles by hand, yet the copy is expected to have it: adding a
    // style through this accessor is enough.
    record.NewLineStyles().push_back(std::make_unique<TSWFLineStyle>());

    auto copy = record.Clone();
    const auto& c = dynamic_cast<const TSWFStyleChangeRecord&>(*copy);
    EXPECT_TRUE(c.StateMoveTo && c.StateFillStyle0 && c.StateFillStyle1 && c.StateLineStyle &&
                c.StateNewStyles && c.HasAlpha);
    EXPECT_EQ(c.X, 3);
    EXPECT_EQ(c.Y, -4);
    EXPECT_EQ(c.FillStyle0(), 1);
    EXPECT_EQ(c.FillStyle1(), 2);
    EXPECT_EQ(c.LineStyle(), 3);
    EXPECT_EQ(c.NumFillBits, 5);
    EXPECT_EQ(c.NumLineBits, 6);
    ASSERT_EQ(c.GetNewLineStyles().size(), 1u);
    EXPECT_NE(c.GetNewLineStyles()[0].get(), record.GetNewLineStyles()[0].get());

    TSWFShapeRecordList list;
    list.push_back(std::make_unique<TSWFCurvedEdgeRecord>(1, 2, 3, 4));
    list.push_back(std::make_unique<TSWFEndShapeRecord>());
    // The list holds base pointers, so each element must be copied as its own class; the cast to a
    // curve and the record type of the end record check that.
    const auto listCopy = CopyShapeRecords(list);
    ASSERT_EQ(listCopy.size(), 2u);
    const auto& curve = dynamic_cast<const TSWFCurvedEdgeRecord&>(*listCopy[0]);
    EXPECT_EQ(curve.AnchorY, 4);
    EXPECT_EQ(listCopy[1]->ShapeRecType, kEndShapeRecord);
}

TEST(ShapeCopies, LineStyle2FromAPlainLineStyleTakesWidthAndColourOnly) {
    TSWFLineStyle plain;
    plain.Width = 33;
    plain.Color.SetRGBA(0x80AABBCC);
    auto line = FilledLine();
    // The one assignment between different classes that is accepted here. Width goes from 60 to
    // 33, while the join and the gradient set by FilledLine survive.
    line->Assign(plain);
    EXPECT_EQ(line->Width, 33);
    EXPECT_EQ(line->Color.RGBA(), 0x80AABBCCu);
    EXPECT_EQ(line->JoinStyle, TSWFLineStyle2::kMiterJoin) << "its own fields stay";
    EXPECT_NE(line->FillStyle(), nullptr);
}

// Each target gets a source of another class from the same family. Even two versions of the shape
// tag do not mix: a DefineShape4 refuses a DefineShape3.
TEST(ShapeCopies, CopyingBetweenClassesThrows) {
    TSWFColorFill color;
    EXPECT_THROW(color.Assign(TSWFImageFill()), SwfError);
    TSWFGradientFill gradient;
    EXPECT_THROW(gradient.Assign(TSWFColorFill()), SwfError);
    TSWFStraightEdgeRecord edge;
    EXPECT_THROW(edge.Assign(TSWFStyleChangeRecord()), SwfError);
    TSWFDefineShape4 shape4;
    EXPECT_THROW(shape4.Assign(TSWFDefineShape3()), SwfError);
}

}  // namespace
}  // namespace brv
