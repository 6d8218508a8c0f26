// Navigation buttons built into a temporary program folder with stand-in button styles, read back:
// their layout, depths and names in the button content sprite, state records, and the actions of
// the three kinds of button, with link addresses from outside.
#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonTestSupport.h"
#include "base/FileBytes.h"
#include "compose/buttons/LinkAddress.h"
#include "compose/design/DesignCheck.h"
#include "flash/FlashButton.h"

namespace brv::test {
namespace {

using Strings = std::vector<std::string>;

// These name pointer transitions, not states. Entering with the mouse button up is roll-over,
// leaving is roll-out, and letting go while still over the button is release. ButtonStatements
// takes one of them to pick which actions to read.
constexpr uint16_t kRollOver = ButtonCondition::IdleToOverUp;
constexpr uint16_t kRollOut = ButtonCondition::OverUpToIdle;
constexpr uint16_t kRelease = ButtonCondition::OverDownToOverUp;

// Each test writes project settings by numbered keys such as buttonindex1, calls Build, and looks
// the result up by depth in the content sprite. Depths follow from the button number, so number N
// is found without searching.
class NavigationButtonTest : public TButtonBuildTest {
  protected:
    // Where the look of button `number` lies: its placement inside the normal-look sprite.
    static const TPlaceSeen& Look(const TMovieStructure& movie, int number) {
        // The look stands at depth 950 + number, and its own picture at depth 1 inside that
        // sprite. The result of PlacedAt is dereferenced at once, so call this only for a button
        // that the build placed.
        return *movie.SpriteAt(Content(movie), static_cast<uint16_t>(950 + number)).PlacedAt(1);
    }
    // Gives the button a style as well as a link, because without a style index no button is
    // built. Target 0 ends up as "_blank" and target 2 as "_parent" in the tests below.
    void SelectLinkButton(int number, const std::string& url, int target = 0) {
        project.SetIndex("buttonindex" + std::to_string(number), 2);
        project.SetBool("buttonlinkcheckbox" + std::to_string(number), true);
        project.SetText("buttonurl" + std::to_string(number), url);
        project.SetIndex("buttontarget" + std::to_string(number), target);
    }
};

// Looks are 95 pixels wide and high with a spacing of 10, so the second one stands at 10 + 95 + 10
// = 115. The spacing also follows the last button: the bounds run to 2 * (95 + 10) = 210 along the
// row, but stay at 95 across it.
TEST_F(NavigationButtonTest, RowAndColumnLayoutKeepTheSpacingAfterEachButton) {
    struct TCase {
        int Direction;
        double X2, Y2;
        TEffectBox Bounds;
    };
    const TCase cases[] = {{0, 115, 10, {210, 95}}, {1, 10, 115, {95, 210}}};
    for (const TCase& c : cases) {
        project.SetIndex("buttonindex1", 2);
        project.SetIndex("buttonindex2", 2);
        project.SetIndex("buttontextHV", c.Direction);
        const TMovieStructure movie = Build();
        EXPECT_EQ(Look(movie, 1).X, 10) << c.Direction;
        EXPECT_EQ(Look(movie, 1).Y, 10) << c.Direction;
        EXPECT_EQ(Look(movie, 2).X, c.X2) << c.Direction;
        EXPECT_EQ(Look(movie, 2).Y, c.Y2) << c.Direction;
        EXPECT_EQ(run.State.Bounds[TEffectRow::Button], c.Bounds) << c.Direction;
    }
}

// Button 2 is left unset on purpose. Captions take depth 1100 + number, looks 950 + number and
// buttons 970 + number, so button 3 must keep 1103, 953 and 973 instead of moving up into the gap.
TEST_F(NavigationButtonTest, EachButtonHasItsCaptionLookAndButtonAtTheirDepths) {
    project.SetIndex("buttonindex1", 2);
    project.SetIndex("buttonindex3", 1);
    const TMovieStructure movie = Build();
    const TTimelineSeen& content = Content(movie);
    for (const auto& [depth, name] :
         std::vector<std::pair<uint16_t, std::string>>{{1101, "button1"},
                                                       {951, "buthittest1"},
                                                       {971, "butbox1"},
                                                       {1103, "button3"},
                                                       {953, "buthittest3"},
                                                       {973, "butbox3"}}) {
        // The assertion ends the test on a missing placement, before the next line reads a name
        // through a null pointer.
        ASSERT_NE(content.PlacedAt(depth), nullptr) << depth;
        EXPECT_EQ(content.PlacedAt(depth)->Name, name);
    }
    // Nothing may stand at the depth of the unset button 2.
    EXPECT_EQ(content.PlacedAt(972), nullptr);
    // The whole list is compared, so an additional statement in the content sprite fails the test
    // just as a missing one does.
    EXPECT_EQ(content.AllStatements(),
              (Strings{"currentbutmemo=\"butmemo1\"", "currentbutmemo=\"butmemo1\""}));
    EXPECT_EQ(run.State.LayerList.front(), "Button");
    // Button 1's style sets the caption position that every button uses (style 2: Bottom).
    EXPECT_EQ(project.GetIndex("buttontextposition"), 2);
}

// The design check reads where each caption's letters stand: here below their 95-pixel looks
// (style 2 puts captions at the bottom), button 2's a row further on.
TEST_F(NavigationButtonTest, EachCaptionsLettersAreRecordedForTheDesignCheck) {
    project.SetIndex("buttonindex1", 2);
    project.SetIndex("buttonindex2", 2);
    // Both captions hold the same word and so have the same width. The distance between their left
    // edges is then purely the step from button to button, 95 + 10 = 105, however the text is
    // aligned.
    project.SetText("buttontext1", "Home");
    project.SetText("buttontext2", "Home");
    Build();
    ASSERT_EQ(run.State.ButtonCaptions.size(), 2u);
    const TRectI& first = run.State.ButtonCaptions[0].Text;
    const TRectI& second = run.State.ButtonCaptions[1].Text;
    EXPECT_EQ(run.State.ButtonCaptions[1].Number, 2);
    EXPECT_GE(first.Top, 10 + 95);
    EXPECT_GT(first.Right, first.Left);
    EXPECT_EQ(second.Left - first.Left, 105);
    const TDesignFacts facts = DesignFactsOf(project, run.State);
    const auto caption =
        std::find_if(facts.Texts.begin(), facts.Texts.end(),
                     [](const TDesignText& t) { return t.Name == "Button2 caption"; });
    // Stops the test if no text has that name, since the end iterator must not be dereferenced
    // below.
    ASSERT_NE(caption, facts.Texts.end());
    EXPECT_TRUE(caption->OnButton);
    EXPECT_EQ(caption->Box.X, second.Left);
}

// Style 1 has a separate rolled-over movie and style 2 has none, so one build shows both forms of
// button.
TEST_F(NavigationButtonTest, StyleWithRolledOverLookHidesItsNormalLookWhileOver) {
    project.SetIndex("buttonindex1", 1);
    project.SetIndex("buttonindex2", 2);
    const TMovieStructure movie = Build();
    const TSWFDefineButton2* over = movie.Button(ButtonID(movie, 1));
    // The normal look is not among the records, because it is a placement of its own in the
    // content sprite. The button holds just its hit area and the rolled-over look, which shows
    // while the pointer is over it or pressing.
    ASSERT_EQ(over->ButtonRecords.size(), 2u);
    EXPECT_EQ(over->ButtonRecords[0].States, ButtonState::HitTest);
    EXPECT_EQ(over->ButtonRecords[1].States, ButtonState::Over | ButtonState::Down);
    EXPECT_TRUE(movie.IsSprite(over->ButtonRecords[1].CharacterID));
    // Since the normal look lies outside the button, the player does not swap it by itself. A
    // script has to hide it by its instance name on roll-over and show it again on roll-out, or
    // both looks would show together.
    EXPECT_EQ(movie.ButtonStatements(ButtonID(movie, 1), kRollOver),
              (Strings{"this.buthittest1._visible=false"}));
    EXPECT_EQ(movie.ButtonStatements(ButtonID(movie, 1), kRollOut),
              (Strings{"this.buthittest1._visible=true"}));
    const TSWFDefineButton2* plain = movie.Button(ButtonID(movie, 2));
    // With no rolled-over look there is nothing to hide, so the second record and the roll-over
    // script are both absent.
    ASSERT_EQ(plain->ButtonRecords.size(), 1u);
    EXPECT_TRUE(movie.ButtonStatements(ButtonID(movie, 2), kRollOver).empty());
}

TEST_F(NavigationButtonTest, ZoomScalesTheLookAndRightCaptionsWidenTheHitArea) {
    project.SetIndex("buttonindex1", 1);  // 52 x 42, caption on the right
    // The zoom is a percentage: 200 doubles the 52 x 42 look to 104 x 84.
    project.SetNumber("buttonzoom1", 200);
    project.SetText("buttontext1", "");
    const TMovieStructure movie = Build();
    EXPECT_DOUBLE_EQ(Look(movie, 1).ScaleX, 2.0);
    // An empty caption measures 0 wide: the hit area is 104 + 0 + 3 by 84.
    EXPECT_EQ(run.State.Bounds[TEffectRow::Button], (TEffectBox{104 + 10, 84}));
}

// A created page is named after its button's number, so button 3 opens page3.html even though it
// is the second page. Pages open in "_self", while the link uses the target chosen for it.
TEST_F(NavigationButtonTest, TheThreeActionsOfAButton) {
    SelectLinkButton(1, "http://example.com/a?b=1", 2);
    project.SetIndex("buttonindex2", 2);
    project.SetBool("buttoncreatewebpagecheckbox2", true);
    project.SetIndex("buttonindex3", 2);
    project.SetBool("buttoncreatewebpagecheckbox3", true);
    const TMovieStructure movie = Build();
    EXPECT_EQ(movie.ButtonStatements(ButtonID(movie, 1), kRelease),
              (Strings{"getURL(\"http://example.com/a?b=1\",\"_parent\")"}));
    EXPECT_EQ(movie.ButtonStatements(ButtonID(movie, 2), kRelease),
              (Strings{"getURL(\"page2.html\",\"_self\")"}));
    EXPECT_EQ(movie.ButtonStatements(ButtonID(movie, 3), kRelease),
              (Strings{"getURL(\"page3.html\",\"_self\")"}));
    EXPECT_TRUE(run.Reporter.Messages.empty());
}

// The first three addresses are one scheme written plainly, with a leading space and mixed case,
// and with a tab inside the word. The fourth has an allowed scheme but carries quotes and a
// trailing backslash.
TEST_F(NavigationButtonTest, LinksThatCouldRunScriptAreRefusedAndTheButtonStaysWithoutIt) {
    SelectLinkButton(1, "javascript:alert(1)");
    SelectLinkButton(2, " JavaScript:alert(2)");
    SelectLinkButton(3, "java\tscript:alert(3)");
    SelectLinkButton(4, "http://ok.example/\"');getURL(\"javascript:x\\");
    const TMovieStructure movie = Build();
    // Refusing the address drops only the release action. The button itself must still be placed
    // at 970 + number.
    for (int number = 1; number <= 3; ++number) {
        EXPECT_TRUE(movie.ButtonStatements(ButtonID(movie, number), kRelease).empty()) << number;
        EXPECT_NE(Content(movie).PlacedAt(static_cast<uint16_t>(970 + number)), nullptr);
    }
    // One message for each refused link, in button order. The accepted fourth link adds none.
    ASSERT_EQ(run.Reporter.Messages.size(), 3u);
    EXPECT_NE(run.Reporter.Messages[0].find("Button 1"), std::string::npos);
    EXPECT_NE(run.Reporter.Messages[0].find("javascript:alert(1)"), std::string::npos);
    // Quotes and backslashes are data of the one GetURL, not code.
    EXPECT_EQ(movie.ButtonStatements(ButtonID(movie, 4), kRelease),
              (Strings{"getURL(\"http://ok.example/\"');getURL(\"javascript:x\\\",\"_blank\")"}));
}

// The scheme is judged without regard to case, leading blanks, or tabs and line breaks inside it.
// An address without a scheme passes, and in "sub/page.html?a=b:c" the colon comes after the path
// and so does not mark one.
TEST(LinkAddressTest, WebMailAndPageLinksAreAllowedOtherSchemesNot) {
    const std::pair<const char*, bool> cases[] = {
        {"http://example.com", true},
        {"HTTPS://example.com/x", true},
        {"mailto:someone@example.com", true},
        {"page2.html", true},
        {"sub/page.html?a=b:c", true},
        {"#top", true},
        {"//example.com/x", true},
        {"javascript:alert(1)", false},
        {"  javascript:alert(1)", false},
        {"\tjava\r\nscript:alert(1)", false},
        {"vbscript:x", false},
        {"data:text/html,<b>x</b>", false},
        {"asfunction:_root.f,1", false},
        {"FSCommand:quit", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [address, allowed] : cases) {
        EXPECT_EQ(IsAllowedLink(address), allowed) << address;
    }
}

TEST_F(NavigationButtonTest, MissingStyleMovieFailsTheBuildNamingItAndKeepsTheLastMovie) {
    project.SetIndex("buttonindex1", 2);
    Build();
    // The bytes of the good movie are kept, because the failed build must leave the file exactly
    // as it was, not merely present.
    const std::vector<uint8_t> before = ReadFileBytes(home.Path("temp.swf"));
    project.SetIndex("buttonindex1", 5);  // Button2_4: not in the program folder
    EXPECT_FALSE(run.Run(project).Succeeded);
    // The message list has to be non-empty before back() is called on it.
    ASSERT_FALSE(run.Reporter.Messages.empty());
    EXPECT_NE(run.Reporter.Messages.back().find("Button2_4"), std::string::npos)
        << run.Reporter.Messages.back();
    EXPECT_EQ(ReadFileBytes(home.Path("temp.swf")), before);
}

TEST_F(NavigationButtonTest, RolledOverLookMissingFailsTheBuildNamingIt) {
    // Style 1's normal look stays in place, so this proves that the build does not quietly fall
    // back to it when the rolled-over movie is gone.
    std::filesystem::remove(home.Path("resources/Button1over.swf"));
    project.SetIndex("buttonindex1", 1);
    EXPECT_FALSE(run.Run(project).Succeeded);
    ASSERT_FALSE(run.Reporter.Messages.empty());
    EXPECT_NE(run.Reporter.Messages.back().find("Button1over"), std::string::npos);
}

// Unlike a listed style whose movie is absent, an index beyond the list does not stop the build: a
// movie is still produced, with one message giving the index.
TEST_F(NavigationButtonTest, StyleIndexOutsideTheListIsReportedAndLeftOut) {
    project.SetIndex("buttonindex1", 82);
    const TMovieStructure movie = Build();
    ASSERT_EQ(run.Reporter.Messages.size(), 1u);
    EXPECT_NE(run.Reporter.Messages[0].find("button style 82"), std::string::npos);
}

}  // namespace
}  // namespace brv::test
