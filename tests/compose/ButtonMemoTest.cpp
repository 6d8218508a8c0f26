// Button memos read back from built movies: the memo actions on roll-over and on click, the
// entrance sprite's frame plan, the shaded box with its HTML text field, the panel movie with the
// texts its first frames set, the fixed origins of full-page panels, and memo texts of any length
// and content.
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "StepRun.h"
#include "flash/FlashButton.h"

namespace brv::test {
namespace {

using Strings = std::vector<std::string>;

// Builds movies with a single memo button and checks what the parsed result contains at each
// level: the button's actions, the entrance sprite that slides the memo in and out, and the memo
// sprite inside it. SetUp writes the panel movies, SelectMemoButton switches a memo on, and the
// tests then vary the settings and walk down from the content sprite by depth. The frame numbers
// in the button actions must agree with the stops and slides of the entrance sprite. Bounds and
// layer names are read from the build state, not from the movie.
constexpr uint16_t kRollOver = ButtonCondition::IdleToOverUp;
constexpr uint16_t kRelease = ButtonCondition::OverDownToOverUp;

// The caption alpha loop of a memo button: "button0" to "button12", the active one at 50.
Strings CaptionAlphas(int active) {
    Strings statements;
    // Lists are compared element by element, so all thirteen captions are expected, in this order,
    // although the tests set up a single button.
    for (int k = 0; k <= 12; ++k) {
        statements.push_back("this.button" + std::to_string(k) +
                             "._alpha=" + (k == active ? "50" : "255"));
    }
    return statements;
}

Strings Joined(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ButtonMemoTest : public TButtonBuildTest {
  protected:
    void SetUp() override {
        // The override replaces the base set-up, so it has to be called explicitly.
        TButtonBuildTest::SetUp();
        // A panel of 210 x 110 (memo box 200 x 100) and a full-page panel.
        WriteStandInMovie(home.Path("resources/panel1_p.swf"), 210, 110, 0xEEEEEE);
        WriteStandInMovie(home.Path("resources/panel47_p.swf"), 410, 310, 0xDDDDDD);
    }
    // The memo needs the checkbox and a text. The default style 2 adds no roll-over statements of
    // its own, so a test sees the memo's actions alone, while style 1 also switches the button's
    // looks.
    void SelectMemoButton(int number, const std::string& memo, int style = 2) {
        project.SetIndex("buttonindex" + std::to_string(number), style);
        project.SetBool("buttonmemocheckbox" + std::to_string(number), true);
        project.SetMemo("buttonmemo" + std::to_string(number), memo);
    }
    static const TTimelineSeen& Entrance(const TMovieStructure& movie, int number) {
        // Entrance sprites lie at 930 plus the button number, so button 2 has its sprite at 932.
        return movie.SpriteAt(Content(movie), static_cast<uint16_t>(930 + number));
    }
    static const TTimelineSeen& Memo(const TMovieStructure& movie, int number) {
        return movie.SpriteAt(Entrance(movie, number), 1);
    }
};

TEST_F(ButtonMemoTest, RollOverSendsTheShownMemoOutAndBringsItsOwnIn) {
    SelectMemoButton(2, "Hello");
    const TMovieStructure movie = Build();
    EXPECT_EQ(movie.ButtonStatements(ButtonID(movie, 2), kRollOver),
              Joined({"this[currentbutmemo].gotoAndStop(35)", "this[currentbutmemo].play()",
                      "this.butmemo2.gotoAndStop(4)", "this.butmemo2.play()",
                      "currentbutmemo=\"butmemo2\""},
                     CaptionAlphas(2)));
    // Without buttonmemoon set, the memo actions belong to the roll-over and the click stays
    // empty.
    EXPECT_TRUE(movie.ButtonStatements(ButtonID(movie, 2), kRelease).empty());
    EXPECT_EQ(Content(movie).PlacedAt(932)->Name, "butmemo2");
    EXPECT_EQ(run.State.Bounds[TEffectRow::ButtonMemo], (TEffectBox{20, 20}));
    EXPECT_EQ(run.State.LayerList[1], "Button Memo");
}

TEST_F(ButtonMemoTest, ClickHidesTheButtonAndShowsTheOneClickedBefore) {
    SelectMemoButton(1, "Hello", 1);  // style 1 has a rolled-over look
    // Moves the memo actions from the roll-over to the click.
    project.SetIndex("buttonmemoon1", 1);
    const TMovieStructure movie = Build();
    EXPECT_EQ(
        movie.ButtonStatements(ButtonID(movie, 1), kRelease),
        Joined({"this[currentbutbox]._visible=true", "this.butbox1._visible=false",
                "this.buthittest1._visible=true", "this[currentbutmemo].gotoAndStop(35)",
                "this[currentbutmemo].play()", "this.butmemo1.gotoAndStop(4)",
                "this.butmemo1.play()", "currentbutmemo=\"butmemo1\"", "currentbutbox=\"butbox1\""},
               CaptionAlphas(1)));
    // The roll-over list keeps only the hiding of the normal look.
    EXPECT_EQ(movie.ButtonStatements(ButtonID(movie, 1), kRollOver),
              (Strings{"this.buthittest1._visible=false"}));
}

TEST_F(ButtonMemoTest, EntranceRestsInFrameTwoSlidesInFromNineAndOutFromThirtyThree) {
    SelectMemoButton(1, "Hello");
    // The slide starts at this height, just below the visible page.
    project.SetNumber("SWFHeight", 400);
    const TMovieStructure movie = Build();
    const TTimelineSeen& entrance = Entrance(movie, 1);
    EXPECT_EQ(entrance.FrameCount, 57);
    for (int frame : {2, 30, 55}) {
        EXPECT_EQ(entrance.FrameStatements.at(frame), (Strings{"stop()"})) << frame;
    }
    // Twenty-one placements bring the memo in, frames 9 to 29, and twenty-one take it out, frames
    // 33 to 53. Index 20 is therefore the last one of the way in.
    ASSERT_EQ(entrance.Places.size(), 42u);
    const TPlaceSeen& first = entrance.Places.front();
    EXPECT_EQ(first.Frame, 9);
    // The first placement puts a new object on the depth, and later ones only move it.
    EXPECT_FALSE(first.Move);
    EXPECT_EQ(first.Y, 400);
    EXPECT_EQ(first.AlphaMultiplier, 255 - 240);
    EXPECT_NEAR(first.ScaleY, 1 - 20 / 22.0, 1e-4);
    const TPlaceSeen& rest = entrance.Places[20];
    EXPECT_EQ(rest.Frame, 29);
    EXPECT_TRUE(rest.Move);
    EXPECT_EQ(rest.Y, 0);
    EXPECT_EQ(rest.AlphaMultiplier, 255);
    const TPlaceSeen& gone = entrance.Places.back();
    EXPECT_EQ(gone.Frame, 53);
    EXPECT_EQ(gone.Y, -200);
    // The memo is taken off its depth one frame before the stop in frame 55, so the sprite comes
    // to rest empty.
    EXPECT_EQ(entrance.Removes.back(), (std::pair<int, uint16_t>{54, 1}));
}

TEST_F(ButtonMemoTest, ShadowOnlyMemoShowsTheFirstTitleAndTextInAnHtmlField) {
    // A memo without tags becomes the first text under the title Topic1. As the HTML option is
    // off, its "<" is escaped and its line break turns into a br tag.
    SelectMemoButton(1, "a < b\r\nnext line");
    project.SetNumber("buttonmemopanelwidth", 180);
    project.SetNumber("buttonmemopanelheight", 90);
    const TMovieStructure movie = Build();
    const TTimelineSeen& memo = Memo(movie, 1);
    EXPECT_EQ(memo.FrameCount, 6);
    const TPlaceSeen* field = memo.PlacedAt(2000);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Name, "txtoutputstring");
    EXPECT_EQ(field->X, 10);
    const TSWFDefineEditText* text = movie.EditText(field->CharacterID);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->HTML);
    const std::string initial = text->InitialText.value_or("");
    EXPECT_NE(initial.find("<i><b>Topic1</b></i>\r\na &lt; b<br>next line"), std::string::npos)
        << initial;
    EXPECT_NE(memo.PlacedAt(1000), nullptr);
    EXPECT_EQ(run.State.Bounds[TEffectRow::ButtonMemo], (TEffectBox{180, 90}));
}

TEST_F(ButtonMemoTest, PanelMemoSetsTheTaggedTextsInItsFirstFourFrames) {
    SelectMemoButton(1,
                     "<Topic1>Dates</Topic1><Memo1>1 > 0</Memo1><Topic2>Ünïcödé 日本</Topic2>"
                     "<Memo2>x</Memo2>");
    project.SetIndex("buttonmemoeffect", 1);
    project.SetBool("buttonmemohtml", true);  // texts as typed
    project.SetNumber("buttonmemopanelwidth", 400);
    project.SetNumber("buttonmemopanelheight", 100);
    const TMovieStructure movie = Build();
    const TTimelineSeen& memo = Memo(movie, 1);
    // Each of these frames sets one title and one text.
    for (int frame = 1; frame <= 4; ++frame) {
        ASSERT_EQ(memo.FrameStatements.at(frame).size(), 2u) << frame;
    }
    EXPECT_EQ(memo.FrameStatements.at(1),
              (Strings{"this.topic1=\"Dates\"", "this.memo1=\"1 > 0\""}));
    EXPECT_EQ(memo.FrameStatements.at(2),
              (Strings{"this.topic2=\"Ünïcödé 日本\"", "this.memo2=\"x\""}));
    // A pair without tags in the memo is set to empty text, not skipped.
    EXPECT_EQ(memo.FrameStatements.at(3), (Strings{"this.topic3=\"\"", "this.memo3=\"\""}));
    // Memo box 400 x 100 in a panel box of 200 x 100: scaled by the width, twice.
    const TPlaceSeen* panel = memo.PlacedAt(996);
    ASSERT_NE(panel, nullptr);
    // The panel appears only after frames 1 to 4 have set its texts, and the sprite stops in that
    // same frame.
    EXPECT_EQ(panel->Frame, 5);
    EXPECT_DOUBLE_EQ(panel->ScaleX, 2.0);
    // The same sum as for full-page panels, here with an origin of 0: the panel lands at 5.
    EXPECT_EQ(panel->X, 10 - 0 - 5);
    EXPECT_EQ(memo.FrameStatements.at(5).front(), "stop()");
}

TEST_F(ButtonMemoTest, FullPagePanelsArePlacedFromTheirFixedOrigin) {
    SelectMemoButton(1, "x");
    project.SetIndex("buttonmemoeffect", 47);  // origin (56, 193); panel box 400 x 300
    project.SetNumber("buttonmemopanelwidth", 400);
    project.SetNumber("buttonmemopanelheight", 300);
    const TMovieStructure movie = Build();
    const TPlaceSeen* panel = Memo(movie, 1).PlacedAt(996);
    ASSERT_NE(panel, nullptr);
    // Scale max(300 / (310 - 193 - 10), 400 / (410 - 56 - 10)) = 300 / 107.
    const double scale = 300.0 / 107.0;
    EXPECT_NEAR(panel->ScaleX, scale, 1e-4);
    EXPECT_EQ(panel->X, 10 - std::round(56 * scale) - 5);
    EXPECT_EQ(panel->Y, 10 - std::round(193 * scale) - 5);
}

TEST_F(ButtonMemoTest, MemoTextsOfAnyLengthAndContentStayData) {
    std::string longText;
    // This exceeds the 65535 bytes that the 16-bit length of one SWF action record can state, so a
    // single record cannot carry the text.
    while (longText.size() < 100000) {
        longText += "Grüße, 世界! \"quoted\" \\ ";
    }
    SelectMemoButton(1, "<Topic1>FlashVar_null</Topic1><Memo1>" + longText + "</Memo1>");
    project.SetIndex("buttonmemoeffect", 1);
    project.SetBool("buttonmemohtml", true);
    const TMovieStructure movie = Build();
    const Strings first = Memo(movie, 1).FrameStatements.at(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], "this.topic1=\"FlashVar_null\"");
    // The statement reader shows strings without escapes, so the quotes and backslashes are
    // expected exactly as typed.
    EXPECT_EQ(first[1], "this.memo1=\"" + longText + "\"");
}

TEST_F(ButtonMemoTest, EmptyMemoBuildsNeitherActionsNorMemo) {
    // Style and checkbox are set as for any memo, so the empty text alone has to suppress it.
    SelectMemoButton(1, "");
    const TMovieStructure movie = Build();
    EXPECT_EQ(Content(movie).PlacedAt(931), nullptr);
    EXPECT_TRUE(movie.ButtonStatements(ButtonID(movie, 1), kRollOver).empty());
    EXPECT_EQ(run.State.Bounds[TEffectRow::ButtonMemo], (TEffectBox{0, 0}));
}

TEST_F(ButtonMemoTest, PictureIsFittedIntoItsBoxAndCutByItsMask) {
    // A 600 x 600 picture in a 300 x 200 box, fitted inside: 200 x 200, 50 to the right.
    WriteJpeg(home.Path("photos/square.jpg"), 600, 600, 0x808080);
    SelectMemoButton(1, "x");
    project.SetText("buttonimage1", "square.jpg");
    project.SetNumber("buttonimagewidth", 300);
    project.SetNumber("buttonimageheight", 200);
    project.SetNumber("buttonimagex", 10);
    project.SetNumber("buttonimagey", 20);
    // Without cropping the smaller ratio decides: 200 / 600 gives 200 x 200, and half of the 100
    // left over in width moves X from 10 to 60.
    project.SetBool("buttonimagecrop", false);
    project.SetIndex("buttonimagebordereffect", 1);
    const TMovieStructure movie = Build();
    const TTimelineSeen& memo = Memo(movie, 1);
    for (uint16_t depth : {1, 100, 200}) {
        ASSERT_NE(memo.PlacedAt(depth), nullptr) << depth;
        EXPECT_EQ(memo.PlacedAt(depth)->X, 60) << depth;
        EXPECT_EQ(memo.PlacedAt(depth)->Y, 20) << depth;
    }
    // The mask at depth 1 cuts everything up to and including depth 100, so the object at 200
    // stays whole.
    EXPECT_EQ(memo.PlacedAt(1)->ClipDepth, 100);
    // The bounds are those of the whole box, not of the fitted picture.
    EXPECT_EQ(run.State.Bounds[TEffectRow::ButtonImage], (TEffectBox{300, 200}));
    EXPECT_TRUE(std::filesystem::exists(home.Path("temp/buttonimage1.jpg")));
    EXPECT_EQ(run.State.LayerList[2], "Button Image");
}

TEST_F(ButtonMemoTest, MissingPictureLeavesTheMemoWithoutIt) {
    SelectMemoButton(1, "x");
    project.SetText("buttonimage1", "gone.jpg");
    const TMovieStructure movie = Build();
    EXPECT_EQ(Memo(movie, 1).PlacedAt(100), nullptr);
    EXPECT_EQ(run.State.Bounds[TEffectRow::ButtonImage], (TEffectBox{0, 0}));
}

TEST_F(ButtonMemoTest, MissingPanelMovieFailsTheBuildNamingIt) {
    SelectMemoButton(1, "x");
    // SetUp writes no panel with this number. Unlike a missing picture, a missing panel has to
    // stop the build.
    project.SetIndex("buttonmemoeffect", 5);
    EXPECT_FALSE(run.Run(project).Succeeded);
    // Calling back() on an empty list is undefined, so the test must stop here if nothing was
    // reported.
    ASSERT_FALSE(run.Reporter.Messages.empty());
    EXPECT_NE(run.Reporter.Messages.back().find("panel5_p"), std::string::npos);
}

}  // namespace
}  // namespace brv::test
