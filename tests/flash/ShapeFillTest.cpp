// Fill and line styles of shapes: indices, alpha, gradient ratios and matrices, image fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "swf/SWFColor.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFGradientFill.h"
#include "swf/shapes/SWFImageFill.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {
namespace {

// Checks what the style setters leave behind in a shape: the style object they return, the index
// in the shape's first style-change record, the alpha flag and, for gradients and images, the fill
// matrix. The tests draw a box in a movie with pixel units, call a setter and read the result
// directly, without writing a tag. Positions and line widths are expected in twips, 20 to the
// pixel, and matrix scales in 16.16 fixed point. Some tests make a second movie that stays in
// twips, where a width passes unscaled or a half twip shows its rounding.
constexpr uint32_t kRed = SWFRGBA(255, 0, 0, 255);
constexpr uint32_t kBlue = SWFRGBA(0, 0, 255, 255);
constexpr uint32_t kHalfRed = SWFRGBA(255, 0, 0, 128);

// 16.16 fixed point of a whole number.
constexpr int32_t Fixed(int32_t value) {
    // Whole numbers from -32768 to 32767 fit the result. The largest one used here, 16383, gives
    // 1073676288.
    return value * 65536;
}

// The cast is unchecked, so the list must not be empty and must begin with a style-change record.
// The style indices are looked up there because that record precedes the edges they apply to.
const TSWFStyleChangeRecord& FirstRecord(const TFlashShape& shape) {
    return static_cast<const TSWFStyleChangeRecord&>(*shape.Records().front());
}

class ShapeFill : public ::testing::Test {
  protected:
    ShapeFill() { movie.SetPixelUnits(true); }

    // (10, 20)-(110, 70) pixels: box at (200, 400) twips, 2000 x 1000 twips.
    TFlashShape* Box() { return movie.AddRectangle(10, 20, 110, 70); }

    TFlashMovie movie{0, 0, 8000, 6000, 12};
};

TEST_F(ShapeFill, EverySetterAddsAStyleAndMakesItCurrent) {
    TFlashShape* shape = Box();
    TSWFColorFill& opaque = shape->SetSolidFill(kRed);
    // Indices count from 1, since 0 stands for no fill. The index therefore equals the size of the
    // list after the call.
    EXPECT_EQ(shape->FillStyle1Index(), 1);
    EXPECT_FALSE(shape->HasAlpha);
    EXPECT_FALSE(opaque.HasAlpha);
    EXPECT_EQ(opaque.Color.RGBA(), kRed);

    TSWFColorFill& translucent = shape->SetSolidFill(kHalfRed);
    // The second setter appends and leaves the first style in the list. Only the index moves on,
    // so the drawing uses style 2 while style 1 stays unused.
    EXPECT_EQ(shape->FillStyles().size(), 2u);
    EXPECT_EQ(shape->FillStyle1Index(), 2);
    EXPECT_EQ(FirstRecord(*shape).FillStyle1(), 2);
    EXPECT_TRUE(FirstRecord(*shape).StateFillStyle1);
    EXPECT_TRUE(translucent.HasAlpha);
    EXPECT_TRUE(shape->HasAlpha);
    EXPECT_EQ(shape->MinVersion(), 3);

    shape->SetSolidFill(kBlue);  // alpha never clears
    EXPECT_TRUE(shape->HasAlpha);
    EXPECT_EQ(shape->FillStyle1Index(), 3);
}

TEST_F(ShapeFill, LineStyleWidthInUnits) {
    TFlashShape* shape = Box();
    TSWFLineStyle& thin = shape->SetLineStyle(1, kBlue);
    EXPECT_EQ(thin.Width, 20);
    EXPECT_EQ(shape->LineStyleIndex(), 1);
    EXPECT_TRUE(FirstRecord(*shape).StateLineStyle);
    // An opaque line leaves the flag alone; the half transparent one below sets it, although the
    // shape has no fill style at all.
    EXPECT_FALSE(shape->HasAlpha);

    TSWFLineStyle& wide = shape->SetLineStyle(2, kHalfRed);
    EXPECT_EQ(wide.Width, 40);
    EXPECT_EQ(FirstRecord(*shape).LineStyle(), 2);
    EXPECT_TRUE(shape->HasAlpha);

    // The unit factor belongs to the movie. This one never gets pixel units, so a width of 3 stays
    // 3 twips instead of becoming 60.
    TFlashMovie twips(0, 0, 2000, 2000, 12);
    EXPECT_EQ(twips.AddShape()->SetLineStyle(3, kBlue).Width, 3);
}

// The entry ratios[i] belongs to colors[i], so both lists of a case must have the same length.
struct RatioCase {
    std::vector<uint32_t> colors;
    std::vector<uint8_t> ratios;
};

// Entry i of n gets i * 255 / (n - 1). Four colours step by 255 / 3 = 85 exactly; seven step by
// 42.5, so every odd entry falls on a half and shows the rounding rule.
TEST_F(ShapeFill, GradientRatiosSpreadEvenlyAndRoundHalfToEven) {
    const RatioCase cases[] = {
        {{kRed, kBlue}, {0, 255}},
        {{kRed, kBlue, kRed, kBlue}, {0, 85, 170, 255}},
        // 42.5 -> 42, 127.5 -> 128, 212.5 -> 212
        {std::vector<uint32_t>(7, kRed), {0, 42, 85, 128, 170, 212, 255}},
    };
    for (const RatioCase& c : cases) {
        TSWFGradientFill& fill = Box()->SetLinearGradient(c.colors, 0);
        // This has to stop the test on a mismatch, because the loop below runs to RecordCount()
        // and would index past the end of both expected lists.
        ASSERT_EQ(fill.RecordCount(), static_cast<int>(c.ratios.size()));
        for (int i = 0; i < fill.RecordCount(); ++i) {
            EXPECT_EQ(fill.Record(i).Ratio, c.ratios[i]) << "entry " << i;
            EXPECT_EQ(fill.Record(i).Color.RGBA(), c.colors[i]);
        }
    }
}

TEST_F(ShapeFill, TranslucentGradientEntrySetsAlpha) {
    TFlashShape* shape = Box();
    shape->SetRadialGradient(kRed, kBlue, 50, 50);
    // The opaque gradient comes first to show that the flag is still clear, so that it can only be
    // the single translucent entry of the next gradient that sets it.
    EXPECT_FALSE(shape->HasAlpha);
    TSWFGradientFill& fill = shape->SetLinearGradient(kRed, kHalfRed, 0);
    EXPECT_TRUE(fill.HasAlpha);
    EXPECT_TRUE(shape->HasAlpha);
}

TEST_F(ShapeFill, GradientColourCountLimits) {
    TFlashShape* shape = Box();
    const uint32_t one[] = {kRed};
    EXPECT_THROW(shape->SetLinearGradient(one, 0), SwfError);
    EXPECT_THROW(shape->SetRadialGradient(one, 50, 50), SwfError);
    // The two kinds treat a surplus differently: 16 colours are refused for a linear gradient,
    // while a radial one silently drops what it cannot use.
    EXPECT_THROW(shape->SetLinearGradient(std::vector<uint32_t>(16, kRed), 0), SwfError);

    // A radial gradient uses the first 8 colours, spread over the whole range.
    std::vector<uint32_t> ten(10, kBlue);
    // The only red entry is the eighth, so finding red in the last record proves that the list was
    // cut after eight colours and not sampled across all ten.
    ten[7] = kRed;
    TSWFGradientFill& radial = shape->SetRadialGradient(ten, 50, 50);
    ASSERT_EQ(radial.RecordCount(), 8);
    // 255 / 7 = 36.4 gives 36. Had the ratios been spread over all ten colours, this entry would
    // be 255 / 9 = 28.3, so 28.
    EXPECT_EQ(radial.Record(1).Ratio, 36);
    EXPECT_EQ(radial.Record(7).Ratio, 255);
    EXPECT_EQ(radial.Record(7).Color.RGBA(), kRed);
}

// The angle is in degrees; the other fields are raw 16.16 matrix values.
struct LinearCase {
    float angle;
    int32_t scaleX, scaleY, rotateSkew0, rotateSkew1;
};

// The expected values follow ScaleX = 2W cos, ScaleY = 2H cos, RotateSkew0 = 2W sin and
// RotateSkew1 = -2H sin. At 45 degrees, 4000 * 0.7071 = 2828.4 gives 2828 and 2000 * 0.7071 =
// 1414.2 gives 1414.
TEST_F(ShapeFill, LinearGradientMatrixStretchesAndTurnsAboutTheCentre) {
    // W / 32768 in 16.16 is W * 2 for W = 2000 twips, H = 1000 twips.
    const LinearCase cases[] = {
        {0, 4000, 2000, 0, 0},
        {90, 0, 0, 4000, -2000},  // top to bottom
        {45, 2828, 1414, 2828, -1414},
        {180, -4000, -2000, 0, 0},
    };
    for (const LinearCase& c : cases) {
        SCOPED_TRACE(c.angle);
        const TSWFGradientFill& fill = Box()->SetLinearGradient(kRed, kBlue, c.angle);
        EXPECT_EQ(fill.FillStyleType, kLinearGradientFill);
        EXPECT_EQ(fill.Matrix.ScaleX, c.scaleX);
        EXPECT_EQ(fill.Matrix.ScaleY, c.scaleY);
        EXPECT_EQ(fill.Matrix.RotateSkew0, c.rotateSkew0);
        EXPECT_EQ(fill.Matrix.RotateSkew1, c.rotateSkew1);
        // The box's left edge plus half its width, whatever the angle. The translation must not
        // depend on the turn, or the gradient would drift out of the box.
        EXPECT_EQ(fill.Matrix.TranslateX, 200 + 1000);
        EXPECT_EQ(fill.Matrix.TranslateY, 400 + 500);
    }
}

TEST_F(ShapeFill, RadialGradientCentreInPerCentOfTheBox) {
    const TSWFGradientFill& fill = Box()->SetRadialGradient(kRed, kBlue, 25, 75);
    EXPECT_EQ(fill.FillStyleType, kRadialGradientFill);
    EXPECT_EQ(fill.Matrix.ScaleX, 4000);
    EXPECT_EQ(fill.Matrix.ScaleY, 2000);
    EXPECT_FALSE(fill.Matrix.HasRotate);
    // 25 per cent of 2000 twips is 500 and, below, 75 per cent of 1000 is 750, both counted from
    // the box's top left corner and not from the origin.
    EXPECT_EQ(fill.Matrix.TranslateX, 200 + 500);
    EXPECT_EQ(fill.Matrix.TranslateY, 400 + 750);

    // 2.5 and 7.5 twips round to even.
    TFlashMovie twips(0, 0, 2000, 2000, 12);
    const TSWFGradientFill& small =
        twips.AddRectangle(0, 0, 10, 10)->SetRadialGradient(kRed, kBlue, 25, 75);
    EXPECT_EQ(small.Matrix.TranslateX, 2);
    EXPECT_EQ(small.Matrix.TranslateY, 8);
}

struct ImageCase {
    int mode;
    float scaleX, scaleY;
    uint8_t type;
    bool hasScale;
    int32_t matrixScaleX, matrixScaleY;
    int32_t translateX, translateY;
};

// Mode 0 multiplies the 20 twips of a pixel by the given factors: 20 * 2 = 40 and 20 * 0.5 = 10.
// Mode 1 ignores the factors, which are 0 here, and divides the box by the image: 2000 / 40 = 50
// and 1000 / 25 = 40. The corner (200, 400) moves to (195, 395) in each known mode, but only mode
// 1 gets the extra 240.
TEST_F(ShapeFill, ImageFillModesWithThePlayerCorrection) {
    TFlashImage* image = movie.AddCharacter<TFlashImage>();
    image->SetSize(40, 25);
    // Below version 8 the fill moves up and left by 5 twips; a fitted one is 240/65536 wider.
    const ImageCase cases[] = {
        {0, 2, 0.5, kClippedBitmapFill, true, Fixed(40), Fixed(10), 195, 395},
        {1, 0, 0, kClippedBitmapFill, true, Fixed(50) + 240, Fixed(40) + 240, 195, 395},
        {2, 1, 1, kRepeatingBitmapFill, true, Fixed(20), Fixed(20), 195, 395},
        {7, 2, 2, kClippedBitmapFill, false, 0, 0, 0, 0},  // unknown mode: identity
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.mode);
        TFlashShape* shape = Box();
        const TSWFImageFill& fill = shape->SetImageFill(
            *image, static_cast<TFlashShape::TImageFillMode>(c.mode), c.scaleX, c.scaleY);
        EXPECT_EQ(fill.BitmapID, image->CharacterID());
        EXPECT_EQ(fill.FillStyleType, c.type);
        EXPECT_EQ(fill.Matrix.HasScale, c.hasScale);
        EXPECT_FALSE(fill.Matrix.HasRotate);
        EXPECT_EQ(fill.Matrix.ScaleX, c.matrixScaleX);
        EXPECT_EQ(fill.Matrix.ScaleY, c.matrixScaleY);
        EXPECT_EQ(fill.Matrix.TranslateX, c.translateX);
        EXPECT_EQ(fill.Matrix.TranslateY, c.translateY);
        EXPECT_EQ(shape->FillStyle1Index(), 1);
        EXPECT_FALSE(shape->HasAlpha);
    }
}

TEST_F(ShapeFill, ImageFillWithoutCorrectionFromVersion8) {
    TFlashImage* image = movie.AddCharacter<TFlashImage>();
    image->SetSize(40, 25);
    // The matrix is already corrected or not when the setter returns, so the version has to be set
    // before the fill is made.
    movie.SetVersion(8);
    const TSWFImageFill& fitted = Box()->SetImageFill(*image, TFlashShape::kImageFitted, 1, 1);
    EXPECT_EQ(fitted.Matrix.ScaleX, Fixed(50));
    EXPECT_EQ(fitted.Matrix.ScaleY, Fixed(40));
    EXPECT_EQ(fitted.Matrix.TranslateX, 200);
    EXPECT_EQ(fitted.Matrix.TranslateY, 400);
}

// A SWF matrix stores a scale in at most 31 signed bits, which in 16.16 ends just below 16384;
// hence the limit of 16383. Each axis is limited on its own: the height gives 200 / 1 = 200 and
// keeps the usual 240, while the clamped width comes out without it.
TEST_F(ShapeFill, FittedImageScaleIsClamped) {
    TFlashImage* image = movie.AddCharacter<TFlashImage>();
    image->SetSize(1, 1);
    // 20000 twips over one pixel would be a scale of 20000.
    const TSWFImageFill& fill =
        movie.AddRectangle(0, 0, 1000, 10)->SetImageFill(*image, TFlashShape::kImageFitted);
    EXPECT_EQ(fill.Matrix.ScaleX, Fixed(16383));
    EXPECT_EQ(fill.Matrix.ScaleY, Fixed(200) + 240);

    TFlashImage* empty = movie.AddCharacter<TFlashImage>();  // no size: no division by zero
    EXPECT_EQ(Box()->SetImageFill(*empty, TFlashShape::kImageFitted).Matrix.ScaleX, Fixed(16383));
}

TEST_F(ShapeFill, ImageIsWrittenBeforeTheFirstShapeThatShowsIt) {
    TFlashShape* first = Box();
    TFlashShape* other = Box();
    TFlashImage* image = movie.AddCharacter<TFlashImage>();
    image->SetJpegData(std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}, 1, 1, "dot.jpg");
    first->SetImageFill(*image, TFlashShape::kImageTiled);
    Box()->SetImageFill(*image, TFlashShape::kImageTiled);  // written after the image
    other->SetSolidFill(kRed);
    EXPECT_EQ(movie.IndexOf(image), 2);  // the list keeps the order of creation
    movie.MakeData();
    // The image (DefineBitsJPEG2), the three shapes (DefineShape2), End.
    EXPECT_EQ(test::TagCodes(movie.Body()), (std::vector<uint16_t>{21, 22, 22, 22, 0}));

    // A shape without a movie fills without the correction.
    TFlashShape loose;
    EXPECT_EQ(loose.SetImageFill(*image, TFlashShape::kImageClipped).Matrix.TranslateX, 0);
}

TEST_F(ShapeFill, AssignCopiesIndicesAndAlphaButNotTheDrawing) {
    TFlashShape* source = Box();
    source->SetSolidFill(kHalfRed);
    source->SetLineStyle(1, kBlue);
    TFlashShape* copy = movie.AddShape();
    copy->Assign(*source);
    // The copy takes over the source's id too, so two objects in this movie now carry the same
    // one.
    EXPECT_EQ(copy->CharacterID(), source->CharacterID());
    EXPECT_EQ(copy->FillStyle1Index(), 1);
    EXPECT_EQ(copy->LineStyleIndex(), 1);
    EXPECT_TRUE(copy->HasAlpha);
    // The indices above are copied without the styles they point to: index 1 refers to an entry
    // that this list does not have.
    EXPECT_TRUE(copy->FillStyles().empty());
    // The one record is the style-change record that a new shape starts with; none of the source's
    // edges came along.
    EXPECT_EQ(copy->Records().size(), 1u);
}

}  // namespace
}  // namespace brv
