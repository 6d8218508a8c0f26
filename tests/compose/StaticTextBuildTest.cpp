// The static texts, the static memos and their entrance slides, as the steps build them.
#include <gtest/gtest.h>

#include "compose/StepRun.h"
#include "compose/statictext/StaticTextParts.h"
#include "flash/FlashFont.h"
#include "flash/FlashShape.h"
#include "flash/FlashText.h"
#include "project/TextFunctions.h"

namespace brv::test {
namespace {

// Each number serves twice: as the depth of the entrance sprite in the movie, and as the depth
// inside that sprite where its content slides.
constexpr uint16_t kTextsEntrance = 998;
constexpr uint16_t kMemosEntrance = 997;

class StaticTextBuildTest : public ::testing::Test {
  protected:
    // Returns the entrance of the texts, which exists even when they are all empty. The memos'
    // entrance can be missing, so tests look it up themselves. ASSERT macros cannot be used in a
    // function that returns a value.
    const TFlashSprite& Build() {
        BuildStaticTextsAndMemos(run.Context());
        const TFlashSprite* entrance = run.SpriteInMovie(kTextsEntrance);
        EXPECT_NE(entrance, nullptr);
        return *entrance;
    }
    // The content sprite that an entrance sprite slides in.
    static const TFlashSprite& ContentOf(const TFlashSprite& entrance, uint16_t depth) {
        return *dynamic_cast<const TFlashSprite*>(PlacementsAt(entrance, depth).front().Object);
    }
    TStepRun run;
};

TEST_F(StaticTextBuildTest, TextsSitInTheContentSpriteWithTheirBandsAndBounds) {
    run.Project.SetText("Description1edit", "Hello");
    run.Project.SetText("Description3edit", "World");
    run.Project.SetBool("Description3shadow", true);
    run.Project.SetNumber("Description3PosX", 100);
    run.Project.SetNumber("Description3PosY", 50);
    const TFlashSprite& content = ContentOf(Build(), kTextsEntrance);
    ASSERT_EQ(PlacementsAt(content, 2600).size(), 1u);
    ASSERT_EQ(PlacementsAt(content, 2602).size(), 1u);
    const TEffectBox box = run.State.Bounds[TEffectRow::StaticText3];
    EXPECT_GT(box.Width, 20);
    EXPECT_GT(box.Height, 8);
    // The text box carries the position, 10 pixels wider and higher than the measured text.
    const auto* text = dynamic_cast<const TFlashText*>(PlacementsAt(content, 2602)[0].Object);
    // Text bounds are in twips, 20 to the pixel. The position is in the bounds themselves and not
    // in the placement.
    EXPECT_EQ(text->Bounds().XMin(), 100 * 20);
    EXPECT_EQ(text->Bounds().XMax(), (100 + box.Width + 10) * 20);
    // The band: half as wide again as the text, overhanging it by a quarter on the left.
    const auto band = PlacementsAt(content, 1003);
    ASSERT_EQ(band.size(), 1u);
    // For a text 40 wide at x 100, the band is 60 wide and starts at 90, so it reaches 10 beyond
    // the text on both sides.
    EXPECT_EQ(PositionOf(*band[0].Place), (TPointI{100 - box.Width / 4, 50}));
    EXPECT_EQ(dynamic_cast<const TFlashShape*>(band[0].Object)->Width(), box.Width + box.Width / 2);
    EXPECT_TRUE(PlacementsAt(content, 2601).empty());
}

TEST_F(StaticTextBuildTest, WhichLinesAreBuilt) {
    struct Case {
        int line;
        const char* text;
        bool built;
    };
    const Case cases[] = {{1, " ", true},  {2, " ", true}, {3, " ", false},
                          {5, " ", false}, {4, "x", true}, {2, "", false}};
    for (const Case& c : cases) {
        run.NextBuild();
        // All five lines are set on each pass, because the project still holds the text of the
        // pass before.
        for (int n = 1; n <= 5; ++n) {
            run.Project.SetText(WithNumber("Description#edit", n), n == c.line ? c.text : "");
        }
        const TFlashSprite& content = ContentOf(Build(), kTextsEntrance);
        EXPECT_EQ(PlacementsAt(content, static_cast<uint16_t>(2599 + c.line)).size(),
                  c.built ? 1u : 0u)
            << "line " << c.line << " \"" << c.text << "\"";
    }
}

TEST_F(StaticTextBuildTest, CharactersTheFontLacksComeFromAFallbackFace) {
    // Armenian is not in the chosen sans face; the fallback faces have it.
    run.Project.SetText("Description1edit", "A\u0531B");
    const TFlashSprite& content = ContentOf(Build(), kTextsEntrance);
    const auto* line = dynamic_cast<const TFlashSprite*>(PlacementsAt(content, 2600).at(0).Object);
    // A line that needs more than one face becomes a sprite of text runs, where a plain line is a
    // single text object.
    ASSERT_NE(line, nullptr);
    const std::vector<TSpritePlacement> runs = Timeline(*line);
    ASSERT_EQ(runs.size(), 3u);
    const auto* middle = dynamic_cast<const TFlashText*>(runs[1].Object);
    EXPECT_EQ(middle->WideText(), "\u0531");
    EXPECT_NE(middle->Font(), dynamic_cast<const TFlashText*>(runs[0].Object)->Font());
    // Three runs need two fonts: the A and the B share the chosen face.
    EXPECT_EQ(run.Movie->Fonts.size(), 2u);
    // The runs lie end to end from the line's position.
    EXPECT_LT(dynamic_cast<const TFlashText*>(runs[0].Object)->Bounds().XMin(),
              middle->Bounds().XMin());
}

// The counter of 3 means 3 x 10 frames of waiting. The texts' entrance is placed and takes a turn
// even with nothing in it, while empty memos get no sprite and no turn, so the counter ends at 4.
TEST_F(StaticTextBuildTest, EmptyTextsStillTakeAnEntranceStepButMakeNoFont) {
    run.State.EntranceCounter = 3;
    const TFlashSprite& entrance = Build();
    EXPECT_TRUE(run.Movie->Fonts.empty());
    EXPECT_EQ(run.State.EntranceCounter, 4);
    // 30 frames of waiting, 21 of sliding, 2 after the stop.
    EXPECT_EQ(entrance.FrameCount(), 30 + 21 + 2);
    EXPECT_EQ(run.SpriteInMovie(kMemosEntrance), nullptr);
}

TEST_F(StaticTextBuildTest, EntrancesSlideInFromTheRightEdgeAndFadeIn) {
    run.Project.SetNumber("SWFWidth", 790);
    run.Project.SetText("Description1edit", "a");
    run.Project.SetMemo("staticmemoedit2", "b");
    const TFlashSprite& texts = Build();
    const auto slide = PlacementsAt(texts, kTextsEntrance);
    ASSERT_EQ(slide.size(), 21u);
    EXPECT_EQ(slide.front().Frame, 11);
    EXPECT_EQ(PositionOf(*slide.front().Place), (TPointI{790, 0}));
    // Alpha climbs from 15 to 255 over 21 placements, which is 20 steps of 12.
    EXPECT_EQ(AlphaOf(*slide.front().Place), 15);
    EXPECT_EQ(PositionOf(*slide.back().Place), (TPointI{0, 0}));
    EXPECT_EQ(AlphaOf(*slide.back().Place), 255);

    const TFlashSprite* memos = run.SpriteInMovie(kMemosEntrance);
    ASSERT_NE(memos, nullptr);
    const auto unfold = PlacementsAt(*memos, kMemosEntrance);
    ASSERT_EQ(unfold.size(), 21u);
    EXPECT_EQ(unfold.front().Frame, 21);  // the second group waits 20 frames
    EXPECT_EQ(PositionOf(*unfold.front().Place), (TPointI{780, 0}));
    // The memos also unfold downwards: the first placement has 2/22 of the full height. They start
    // at 780, 10 short of the movie's width, where the texts start at the full 790.
    EXPECT_NEAR(unfold.front().Place->PlaceTag().MatrixIfAny()->ScaleYf(), 1 - 20.0 / 22, 1e-3);
    // The counter starts at 1, and the two groups take one turn each.
    EXPECT_EQ(run.State.EntranceCounter, 3);
}

TEST_F(StaticTextBuildTest, MemosAreReadOnlyHtmlFieldsInADeviceFont) {
    run.Project.SetMemo("staticmemoedit2", "Line one\r\nLine two");
    run.Project.SetNumber("staticmemoposx2", 40);
    run.Project.SetNumber("staticmemoposy2", 60);
    run.Project.SetNumber("staticmemowidth2", 120);
    run.Project.SetNumber("staticmemoheight2", 90);
    run.Project.SetBool("staticmemoshadow2", true);
    Build();
    const TFlashSprite& content = ContentOf(*run.SpriteInMovie(kMemosEntrance), kMemosEntrance);
    const auto memo = PlacementsAt(content, 2200);
    ASSERT_EQ(memo.size(), 1u);
    EXPECT_EQ(PositionOf(*memo[0].Place), (TPointI{40, 60}));
    const auto* field = dynamic_cast<const TFlashText*>(memo[0].Object);
    EXPECT_TRUE(field->IsHTML());
    EXPECT_TRUE(field->ReadOnly);
    EXPECT_TRUE(field->Multiline);
    EXPECT_TRUE(field->WordWrap);
    // Unlike the texts, a memo is moved by its placement, so its bounds start at 0 and end at its
    // width in twips.
    EXPECT_EQ(field->Bounds().XMax(), 120 * 20);
    EXPECT_EQ(field->WideText(), "Line one<br>Line two");
    // A device font is drawn with the viewer's installed fonts, without glyph outlines in the
    // movie.
    EXPECT_EQ(field->Font()->AsDevice, 1);
    EXPECT_EQ(run.State.Bounds[TEffectRow::StaticMemo2], (TEffectBox{120, 90}));
    const auto panel = PlacementsAt(content, 1002);
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(PositionOf(*panel[0].Place), (TPointI{40, 60}));
}

TEST(StaticMemoHtmlTest, EscapesMarkupUnlessTheMemoIsHtml) {
    struct Case {
        const char* text;
        bool html;
        const char* expected;
    };
    // For a plain memo < and > are escaped and line ends become <br>, but & is left alone, so an
    // entity such as &amp; that is already typed still works. An HTML memo passes through
    // untouched, line ends included.
    const Case cases[] = {
        {"a<b>c & d", false, "a&lt;b&gt;c & d"},
        {"one\r\ntwo\r\n", false, "one<br>two<br>"},
        {"&amp; <i>x</i>", false, "&amp; &lt;i&gt;x&lt;/i&gt;"},
        {"<b>bold</b>\r\n", true, "<b>bold</b>\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaticMemoHtml(c.text, c.html), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace brv::test
