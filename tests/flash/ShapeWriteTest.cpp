// Writing shapes: the tag chosen, the bounds grown by the lines, and the tag read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShapeRecordText.h"
#include "SwfBytes.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "swf/BitsEngine.h"
#include "swf/SWFColor.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {
namespace {

using test::RecordTexts;
using Texts = std::vector<std::string>;

// Writes shapes into byte vectors and judges the result from the bytes. Each test styles a shape,
// passes it through Written, and then either takes the tag code from the header or has the bytes
// parsed into a DefineShape tag whose bounds, styles and records are compared. The class of the
// tag read into has to match the code that the shape's alpha led to: DefineShape2 for opaque
// shapes, DefineShape3 for translucent ones.
constexpr uint32_t kRed = SWFRGBA(255, 0, 0, 255);
constexpr uint32_t kBlue = SWFRGBA(0, 0, 255, 255);
constexpr uint32_t kHalfRed = SWFRGBA(255, 0, 0, 128);

std::vector<uint8_t> Written(TFlashShape& shape) {
    std::vector<uint8_t> bytes;
    TBitsEngine be = TBitsEngine::Writer(bytes);
    shape.WriteToStream(be);
    return bytes;
}

// A tag starts with a little-endian 16-bit word holding the code in the upper 10 bits and a length
// in the lower 6. Bytes BF 05 make 0x05BF = 1471, and 1471 >> 6 = 22. Output shorter than two
// bytes makes at() throw.
int TagCode(const std::vector<uint8_t>& bytes) {
    return (bytes.at(0) | bytes.at(1) << 8) >> 6;
}

class ShapeWrite : public ::testing::Test {
  protected:
    ShapeWrite() { movie.SetPixelUnits(true); }

    TFlashMovie movie{0, 0, 8000, 6000, 12};
};

// The callback gets a fresh box and the shared image, and may ignore either of them.
struct TagChoiceCase {
    std::string what;
    std::function<void(TFlashShape&, TFlashImage&)> style;
    int code;
};

// Code 22 is DefineShape2, whose colours have no alpha, and 32 is DefineShape3, which stores it. A
// single translucent colour in a fill, line or gradient is enough to need the second.
TEST_F(ShapeWrite, DefineShape3OnlyWithTranslucentColours) {
    const TagChoiceCase cases[] = {
        {"opaque fill", [](TFlashShape& s, TFlashImage&) { s.SetSolidFill(kRed); }, 22},
        {"translucent fill", [](TFlashShape& s, TFlashImage&) { s.SetSolidFill(kHalfRed); }, 32},
        {"opaque fill and image",
         [](TFlashShape& s, TFlashImage& i) {
             s.SetSolidFill(kRed);
             s.SetImageFill(i, TFlashShape::kImageTiled);
         },
         22},
        {"translucent line", [](TFlashShape& s, TFlashImage&) { s.SetLineStyle(1, kHalfRed); }, 32},
        {"translucent gradient entry",
         [](TFlashShape& s, TFlashImage&) { s.SetRadialGradient(kBlue, kHalfRed, 50, 50); }, 32},
        {"no style at all", [](TFlashShape&, TFlashImage&) {}, 22},
    };
    TFlashImage* image = movie.AddCharacter<TFlashImage>();
    for (const TagChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        TFlashShape* shape = movie.AddRectangle(0, 0, 10, 10);
        c.style(*shape, *image);
        EXPECT_EQ(TagCode(Written(*shape)), c.code);
        // MinVersion has to agree with the tag chosen, as DefineShape3 needs a version 3 player.
        EXPECT_EQ(shape->MinVersion(), c.code == 32 ? 3 : 2);
    }
}

TEST_F(ShapeWrite, ReadsBackWithBoundsGrownByHalfTheWidestLine) {
    TFlashShape* shape = movie.AddRectangle(0, 0, 100, 50);
    shape->SetSolidFill(kRed);
    shape->SetLineStyle(1, kBlue);
    const std::vector<uint8_t> bytes = Written(*shape);

    TSWFDefineShape2 tag;
    test::ReadTag(bytes, tag);
    EXPECT_EQ(tag.ShapeID, shape->CharacterID());
    // Half of the 20 twip line lies outside the outline, so 0 becomes -10, 2000 becomes 2010 and
    // 1000 becomes 1010.
    EXPECT_EQ(tag.ShapeBounds, TSWFRect(-10, 2010, -10, 1010));  // a 1-pixel line: 10 twips
    ASSERT_EQ(tag.FillStyles.size(), 1u);
    // This tag stores three colour bytes, so RGB() is compared with a value whose alpha is 0 and
    // not with kRed.
    EXPECT_EQ(static_cast<const TSWFColorFill&>(*tag.FillStyles[0]).Color.RGB(),
              SWFRGBA(255, 0, 0, 0));
    ASSERT_EQ(tag.LineStyles.size(), 1u);
    EXPECT_EQ(tag.LineStyles[0]->Width, 20);
    EXPECT_EQ(RecordTexts(tag.Records), (Texts{"style", "line 2000 0", "line 0 1000",
                                               "line -2000 0", "line 0 -1000", "end"}));
    const auto& first = static_cast<const TSWFStyleChangeRecord&>(*tag.Records.front());
    EXPECT_EQ(first.FillStyle1(), 1);
    EXPECT_EQ(first.LineStyle(), 1);
    EXPECT_FALSE(first.StateFillStyle0);

    // The shape keeps its lists and writes the same bytes again.
    EXPECT_EQ(shape->FillStyles().size(), 1u);
    EXPECT_EQ(shape->Records().size(), 6u);
    // Growing the bounds must not touch the shape itself. If it did, the second write would start
    // from -10 and reach -20.
    EXPECT_EQ(Written(*shape), bytes);
}

TEST_F(ShapeWrite, TranslucentShapeKeepsItsAlpha) {
    TFlashShape* shape = movie.AddEllipse(0, 0, 10, 10);
    shape->SetSolidFill(kHalfRed);
    shape->SetLineStyle(2, kBlue);
    TSWFDefineShape3 tag;
    test::ReadTag(Written(*shape), tag);
    EXPECT_EQ(static_cast<const TSWFColorFill&>(*tag.FillStyles[0]).Color.RGBA(), kHalfRed);
    EXPECT_EQ(tag.LineStyles[0]->Color.RGBA(), kBlue);
    // A width of 2 pixels is 40 twips, so each side grows by 20.
    EXPECT_EQ(tag.ShapeBounds, TSWFRect(-20, 220, -20, 220));
    EXPECT_EQ(RecordTexts(tag.Records), RecordTexts(shape->Records()));
}

TEST_F(ShapeWrite, ShapeWithoutFillsWritesItsFirstRecordWithoutFillIndex) {
    TFlashShape* outline = movie.AddRectangle(0, 0, 10, 10);
    TSWFDefineShape2 tag;
    test::ReadTag(Written(*outline), tag);
    EXPECT_TRUE(tag.FillStyles.empty());
    // Without a line style there is no width to add, so the bounds stay those of the drawing.
    EXPECT_EQ(tag.ShapeBounds, TSWFRect(0, 200, 0, 200));
    // With no fill style the fill index cannot be written; with no flag left, the record is
    // written as a move to its point so that it cannot read as an end record.
    const Texts records = RecordTexts(tag.Records);
    // The count must hold before front() is used, which is undefined on an empty list. The six are
    // the first record, four edges and the end.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records.front(), "move 0 0");
    EXPECT_FALSE(static_cast<const TSWFStyleChangeRecord&>(*tag.Records.front()).StateFillStyle1);
}

}  // namespace
}  // namespace brv
