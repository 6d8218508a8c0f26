// The design check: text placement and covers from the facts, contrast against the picture behind
// the texts, flat colour and the likeness of two pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "compose/BuildState.h"
#include "compose/design/DesignCheck.h"
#include "compose/design/TextContrast.h"
#include "project/Project.h"

namespace brv {
namespace {

// An opaque test picture, four bytes per pixel in rows from the top. Fill does not clip: its
// rectangle, half-open at x1 and y1, must lie inside the picture or it writes past Rgba.
struct TPicture {
    int32_t Width, Height;
    std::vector<uint8_t> Rgba;
    TPicture(int32_t w, int32_t h, uint32_t rgb) : Width(w), Height(h), Rgba(size_t(w * h) * 4) {
        Fill(0, 0, w, h, rgb);
    }
    void Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t rgb) {
        for (int32_t y = y0; y < y1; ++y) {
            for (int32_t x = x0; x < x1; ++x) {
                uint8_t* p = &Rgba[size_t((y * Width + x) * 4)];
                // The colour comes as 0xRRGGBB, so the top byte lands first: 0x101820 is stored as
                // 10 18 20 FF.
                p[0] = uint8_t(rgb >> 16), p[1] = uint8_t(rgb >> 8), p[2] = uint8_t(rgb),
                p[3] = 255;
            }
        }
    }
    TDesignPicture View() const { return {Width, Height, Rgba}; }
};

// Facts with a single text and no covers. The text's depth is fixed at 998, which decides in the
// cover test which banners lie above it; white at 16 pixels is the default, so tests about
// contrast pass their own colour and size.
TDesignFacts OneText(int32_t w, int32_t h, TDesignBox box, uint32_t rgb = 0xFFFFFF,
                     int32_t pixels = 16) {
    TDesignFacts facts{w, h, {{"Static Text1", box, rgb, pixels, 998}}, {}};
    return facts;
}

TEST(TextContrastTest, LuminanceAndRatioMatchTheWebFigures) {
    EXPECT_NEAR(RelativeLuminance(0xFFFFFF), 1.0, 1e-9);
    EXPECT_NEAR(RelativeLuminance(0x000000), 0.0, 1e-9);
    // Both luminances get 0.05 added before dividing: 1.05 / 0.05 = 21, the largest ratio there
    // is.
    EXPECT_NEAR(ContrastRatio(1.0, 0.0), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(RelativeLuminance(0x777777), 1.0), 4.48, 0.01);
    // Pure blue has a luminance of 0.0722, so the ratio is 1.05 / 0.1222 = 8.59.
    EXPECT_NEAR(ContrastRatio(RelativeLuminance(0x0000FF), 1.0), 8.59, 0.01);
}

TEST(DesignCheckTest, TextsKeepTheirMarginShortBannersHalfOfIt) {
    struct TCase {
        int32_t StageHeight;
        TDesignBox Box;
        bool Passes;
    };
    // Each pair sits on the limit and one pixel past it. On the 400 high stage the margin is 16:
    // 364 + 20 = 384 passes and 365 + 20 does not, and across 434 + 100 = 534 is the last fit in
    // 550. On the 60 high stage it is 8, so 8 + 44 = 52 passes and 9 + 44 = 53 fails.
    const TCase cases[] = {
        {400, {16, 16, 100, 20}, true},  {400, {15, 16, 100, 20}, false},
        {400, {16, 364, 100, 20}, true}, {400, {16, 365, 100, 20}, false},
        {400, {434, 16, 100, 20}, true}, {400, {435, 16, 100, 20}, false},
        {60, {8, 8, 100, 44}, true},     {60, {8, 9, 100, 44}, false},
    };
    for (const TCase& c : cases) {
        const auto findings = CheckTextPlacement(OneText(550, c.StageHeight, c.Box));
        EXPECT_EQ(findings.empty(), c.Passes)
            << c.Box.X << ", " << c.Box.Y << " on " << c.StageHeight;
    }
}

TEST(DesignCheckTest, AnEffectAboveATextCoversItOneBelowOrDrawnOverTextsDoesNot) {
    TDesignFacts facts = OneText(550, 400, {40, 40, 200, 30});
    // The text spans rows 40 to 70 at depth 998. The button starts at row 60 and lies above it at
    // 1300, so it is the one finding; the first clip lies below at 505, and the second is above at
    // 1700 but carries the flag that exempts it.
    facts.Covers = {{"Button", {200, 60, 120, 30}, 1300},
                    {"[MC1]", {0, 0, 550, 400}, 505},
                    {"[MC1]", {0, 0, 550, 400}, 1700, true}};
    const auto findings = CheckTextPlacement(facts);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0], "Button covers Static Text1");
    // The text ends at 40 + 30 = 70, so boxes that merely touch do not count as covering.
    facts.Covers[0].Box.Y = 70;  // just below the text
    EXPECT_TRUE(CheckTextPlacement(facts).empty());
}

TEST(DesignCheckTest, ATextIsSeenWhenEnoughOfItsBoxDiffersFromWhatLiesBehindIt) {
    // The text's box is 100 x 20 (2000 pixels) on a dark ground; its "letters" are the first
    // `columns` columns of the box drawn in `ink`, and whatever covers the text is drawn over both
    // pictures.
    struct TCase {
        const char* What;
        int32_t Columns;
        uint32_t Ink;
        bool Covered;
        bool Seen;
    };
    // One column is 20 of the 2000 pixels, or 1%. Against the ground 0x101820 the ink 0x303848
    // differs by 32, 32 and 40, below the step of 48 in every channel, while 0x101850 differs by
    // exactly 48 in blue alone.
    const TCase cases[] = {
        {"letters over a fifth of the box", 20, 0xFFFFFF, false, true},
        {"nothing drawn", 0, 0xFFFFFF, false, false},
        {"a sliver of 1%", 1, 0xFFFFFF, false, false},
        {"3% is enough", 3, 0xFFFFFF, false, true},
        {"drawn in nearly the ground's colour", 20, 0x303848, false, false},
        {"a step of 48 in one channel is seen", 20, 0x101850, false, true},
        {"hidden under an opaque banner", 20, 0xFFFFFF, true, false},
    };
    const TDesignBox box{10, 10, 100, 20};
    for (const TCase& c : cases) {
        TPicture behind(200, 60, 0x101820);
        TPicture picture = behind;
        picture.Fill(box.X, box.Y, box.X + c.Columns, box.Y + box.Height, c.Ink);
        // The banner spans rows 0 to 40 and the box rows 10 to 30, so painting it on both pictures
        // wipes out their difference there, as a real cover would.
        if (c.Covered) {
            for (TPicture* p : {&behind, &picture}) {
                p->Fill(0, 0, 200, 40, 0x3A86FF);
            }
        }
        const auto findings = CheckTextSeen(OneText(200, 60, box), picture.View(), behind.View());
        EXPECT_EQ(findings.empty(), c.Seen) << c.What;
        // EXPECT_EQ does not stop the test, so the list is checked again before its first entry is
        // read. rfind from position 0 returns 0 just when the finding starts with that text.
        if (!c.Seen && !findings.empty()) {
            EXPECT_EQ(findings[0].rfind("Static Text1 is not seen: ", 0), 0u) << findings[0];
        }
    }
}

TEST(DesignCheckTest, ChangedShareCountsOnlyTheBoxInsideThePicture) {
    TPicture behind(50, 20, 0x000000), picture(50, 20, 0x000000);
    picture.Fill(40, 0, 50, 20, 0xFFFFFF);
    // Half of the 20 x 20 box lies beyond the right edge: the 10 x 20 inside it all changed.
    EXPECT_DOUBLE_EQ(ChangedShareInBox(picture.View(), behind.View(), {40, 0, 20, 20}, 48), 1.0);
    // The box starts at 60 in a picture 50 wide, so no pixel of it counts; the share must then be
    // 0 and not a division by zero.
    EXPECT_DOUBLE_EQ(ChangedShareInBox(picture.View(), behind.View(), {60, 0, 20, 20}, 48), 0.0);
    // This box spans columns 30 to 50, and the white begins at 40: half of it changed.
    EXPECT_DOUBLE_EQ(ChangedShareInBox(picture.View(), behind.View(), {30, 0, 20, 20}, 48), 0.5);
}

TEST(DesignCheckTest, ContrastIsMeasuredAgainstThePixelsBehindTheText) {
    TPicture behind(200, 100, 0x101820);
    // A bright streak behind 5% of the box is forgiven, behind 30% it is not.
    behind.Fill(10, 10, 110, 11, 0xFFFFFF);
    const TDesignBox box{10, 10, 100, 20};
    EXPECT_TRUE(CheckTextContrast(OneText(200, 100, box), behind.View()).empty());
    // Six of the box's 20 rows are now white, which is the 30%; the single row before was 5%.
    // White text on white gives the 1.00:1 expected below.
    behind.Fill(10, 10, 110, 16, 0xFFFFFF);
    const auto findings = CheckTextContrast(OneText(200, 100, box), behind.View());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].find("Static Text1: contrast 1.00:1"), std::string::npos) << findings[0];
    EXPECT_NE(findings[0].find("#15181E"), std::string::npos);
}

// The same grey, #DDDDDD, fails at 23 pixels and passes at 24, which pins the size where the lower
// limit begins. White at 4.54:1 passes even the stricter limit at 12 pixels.
TEST(DesignCheckTest, LargeTextNeedsThreeToOneSmallTextFourAndAHalf) {
    const TPicture behind(100, 60, 0x767676);  // 4.54:1 with white, 3.9:1 with #DDDDDD
    const TDesignBox box{10, 10, 50, 30};
    EXPECT_TRUE(CheckTextContrast(OneText(100, 60, box, 0xFFFFFF, 12), behind.View()).empty());
    EXPECT_FALSE(CheckTextContrast(OneText(100, 60, box, 0xDDDDDD, 23), behind.View()).empty());
    EXPECT_TRUE(CheckTextContrast(OneText(100, 60, box, 0xDDDDDD, 24), behind.View()).empty());
}

TEST(DesignCheckTest, OneFlatColourMayCoverSixtyPercent) {
    TPicture picture(100, 10, 0x202020);
    // This leaves 60 of the 100 columns in the ground colour, exactly the share still allowed.
    picture.Fill(0, 0, 40, 10, 0x808080);
    EXPECT_TRUE(CheckFlatColour(picture.View()).empty());
    picture.Fill(0, 0, 39, 10, 0x202020);
    // Dropping the low three bits turns both 0x20 and 0x22 into 4, so this column counts with the
    // other 99.
    picture.Fill(39, 0, 40, 10, 0x222222);  // within one 5-bit step of the ground: still flat
    EXPECT_EQ(CheckFlatColour(picture.View()),
              std::vector<std::string>{"one flat colour covers 100% of the stage"});
}

TEST(DesignCheckTest, PicturesAlikeInLuminanceCorrelateWhateverTheirHue) {
    // The thumbnails halve both sides, so the edges at column 32 and row 24 fall between cells and
    // no cell mixes two colours. Red and grey differ just in the strength of the same left half;
    // the third picture splits top from bottom, which is unrelated to a left-right split.
    TPicture red(64, 48, 0x000000), grey(64, 48, 0x000000), other(64, 48, 0x000000);
    red.Fill(0, 0, 32, 48, 0xFF0000);
    grey.Fill(0, 0, 32, 48, 0x7F7F7F);
    other.Fill(0, 24, 64, 48, 0xFFFFFF);
    const auto a = LuminanceThumbnail(red.View(), 32, 24),
               b = LuminanceThumbnail(grey.View(), 32, 24),
               c = LuminanceThumbnail(other.View(), 32, 24);
    EXPECT_NEAR(PictureCorrelation(a, b), 1.0, 1e-9);
    EXPECT_NEAR(PictureCorrelation(a, c), 0.0, 1e-9);
    // A picture of one colour has no variance to divide by; the result must be exactly 0, not NaN.
    EXPECT_EQ(PictureCorrelation(a, LuminanceThumbnail(TPicture(64, 48, 0x336699).View(), 32, 24)),
              0);
}

TEST(DesignCheckTest, FactsOfABuildNameItsTextsAndTheBannerDrawnOverThem) {
    TProject project;
    project.SetNumber("SWFWidth", 468);
    project.SetNumber("SWFHeight", 60);
    project.SetMemo("InputText", "Spring Sale");
    project.SetNumber("TextPosX", 12);
    project.SetNumber("TextPosY", 9);
    project.SetColor("FontFrontSolidColor", 0x0000FF);  // red, as a dialog's colour
    project.SetIndex("PageEffectID", 96);               // "Banner2": placed again with each line
    TBuildState state;
    // The text's size is taken from the bounds in the build state, while its position comes from
    // the project; without this entry there would be no 200 wide box to check.
    state.Bounds[TEffectRow::AnimatedText] = {200, 30};
    const TDesignFacts facts = DesignFactsOf(project, state);
    ASSERT_EQ(facts.Texts.size(), 1u);
    EXPECT_EQ(facts.Texts[0].Name, "Animated Text");
    EXPECT_EQ(facts.Texts[0].Rgb, 0xFF0000u);
    EXPECT_EQ(facts.Texts[0].Box.X, 12);
    EXPECT_EQ(facts.Texts[0].Box.Width, 200);
    // Drawn over the texts on purpose: whether they are seen is judged from the pictures.
    ASSERT_EQ(facts.Covers.size(), 1u);
    EXPECT_EQ(facts.Covers[0].Name, "[MC1]");
    EXPECT_EQ(facts.Covers[0].Depth, 1700);
    EXPECT_TRUE(facts.Covers[0].OverTexts);
    // The text also keeps the short-banner margin of 8: it starts at 12, 9 and ends at row 39,
    // well above 52. An empty result therefore shows that the banner at 1700 was exempted.
    EXPECT_TRUE(CheckTextPlacement(facts).empty());
    project.SetIndex("PageEffectID", 95);  // "Banner1" goes in below the text
    const TDesignFacts below = DesignFactsOf(project, state);
    ASSERT_EQ(below.Covers.size(), 1u);
    EXPECT_EQ(below.Covers[0].Depth, 500);
    EXPECT_FALSE(below.Covers[0].OverTexts);
    EXPECT_TRUE(CheckTextPlacement(below).empty());
}

}  // namespace
}  // namespace brv
