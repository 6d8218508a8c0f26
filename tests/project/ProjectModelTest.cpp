/*
 * Checks the control table, the default page texts and the project's value store against fixed
 * expectations. The table tests walk the definitions from ProjectControls() and compare names,
 * kinds, order and radio groups. The others reach values by control name through typed getters and
 * setters, so a name's exact case and its kind both matter. Each of those tests makes its own
 * TProject, so a change in one cannot show in another.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ExpectedKeyList.h"
#include "project/ControlTable.h"
#include "project/DefaultTexts.h"
#include "project/Project.h"
#include "project/ProjectError.h"

namespace brv {
namespace {

// Joins one dialog's record controls in table order as name:letter, with single spaces between, so
// a changed name, kind or position alters the string. A dialog with no such controls gives an
// empty string.
std::string SavedKeys(const TControlTable& table, std::string_view dialog) {
    std::string keys;
    for (const TControlDef& def : table.Controls()) {
        if (def.Dialog == dialog && def.Storage == TControlStorage::Record) {
            keys += (keys.empty() ? "" : " ") + def.Name + ":" + KindLetter(def.Kind);
        }
    }
    return keys;
}

TEST(ProjectModelTest, RecordControlsAreTheKeyListInFileOrder) {
    const TControlTable& table = ProjectControls();
    // Has to be fatal: the loop below uses one index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(ProjectDialogOrder().size(), test::kExpectedKeyList.size());
    size_t total = 0;
    for (size_t d = 0; d < test::kExpectedKeyList.size(); ++d) {
        const test::TExpectedDialogKeys& expected = test::kExpectedKeyList[d];
        EXPECT_EQ(ProjectDialogOrder()[d], expected.Dialog);
        EXPECT_EQ(SavedKeys(table, expected.Dialog), expected.Keys) << expected.Dialog;
    }
    // Counts over the whole table, not per dialog, so a record control whose Dialog is missing
    // from the expected list still upsets the total.
    for (const TControlDef& def : table.Controls()) {
        total += def.Storage == TControlStorage::Record ? 1 : 0;
    }
    EXPECT_EQ(total, 294u);
}

TEST(ProjectModelTest, RadioGroupsAreCheckBoxesWithAtMostOneOn) {
    const std::map<std::string, size_t> expectedSizes = {
        {"holdeffect", 4},    {"flashversion", 3},       {"pagebackground", 4},
        {"letterfill", 3},    {"htmltopicbgeffect", 12}, {"htmleditorpage", 7},
        {"buttonaction1", 3}, {"buttonaction7", 3},
    };
    const TControlTable& table = ProjectControls();
    std::map<std::string, size_t> sizes;
    for (const TControlDef& def : table.Controls()) {
        if (def.RadioGroup.empty()) {
            continue;
        }
        EXPECT_EQ(def.Kind, TControlKind::Bool) << def.Name;
        ++sizes[def.RadioGroup];
    }
    // operator[] adds a missing group with size 0, so a group that vanished from the table fails
    // here as a size mismatch.
    for (const auto& [group, size] : expectedSizes) {
        EXPECT_EQ(sizes[group], size) << group;
    }
    // Goes through the groups found in the table, so one that is not listed in expectedSizes has
    // its defaults checked too. No button on is allowed; two are not.
    for (const auto& [group, size] : sizes) {
        int on = 0;
        for (const size_t member : table.GroupMembers(group)) {
            // std::get throws when the default holds another type than bool, which would end the
            // test at that member.
            on += std::get<bool>(table[member].Default) ? 1 : 0;
        }
        EXPECT_LE(on, 1) << group;
    }
}

TEST(ProjectModelTest, NewProjectHoldsTheFormDefaults) {
    const TProject p;
    EXPECT_EQ(p.GetNumber("SWFWidth"), 550);
    EXPECT_EQ(p.GetNumber("photoquality"), 10);
    EXPECT_EQ(p.GetNumber("Description3PosX"), 250);
    EXPECT_EQ(p.GetNumber("Description2PosY"), 30);
    EXPECT_EQ(p.GetNumber("staticmemoposy4"), 20);
    EXPECT_EQ(p.GetIndex("TextHorz"), 2);
    // An index can start at -1, below any list position, so check it before using it as a
    // subscript.
    EXPECT_EQ(p.GetIndex("thumbshape"), -1);
    // 16744448 is 0xFF8000: blue 255, green 128, red 0.
    EXPECT_EQ(p.GetColor("FontFrontGradientColorEnd"), 16744448);
    EXPECT_EQ(p.GetColor("photobordercolor"), 0xFF0000);  // blue: red sits in the lowest byte
    EXPECT_LT(p.GetColor("buttonmemopanelcolor"), 0);     // a system colour
    EXPECT_TRUE(p.GetBool("FlashVersion6"));
    EXPECT_TRUE(p.GetBool("HTMLTopicbgeffect12"));
    EXPECT_FALSE(p.GetBool("HTMLTopicbgeffect1"));
    EXPECT_TRUE(p.GetBool("buttonlinkcheckbox4"));
    EXPECT_EQ(p.GetText("BottonLocalWebpageLink1"), "Index.html");
    EXPECT_EQ(p.GetText("BottonLocalWebpageLink3"), "page3.html");
    EXPECT_EQ(p.GetText("buttontext5"), "Link5");
    EXPECT_EQ(p.GetText("ButtonLocalwebpagetitle1"), "Your Homepage");
    EXPECT_EQ(p.GetMemo("buttonmemo7"), "Button7 MouseOver");
    // Only ties the memo to DefaultPageText; the wording itself is checked in the next test.
    EXPECT_EQ(p.GetMemo("HTMLMemoXML2"), DefaultPageText(2));
    EXPECT_EQ(p.GetFont("BFont"), (TFontValue{"Arial Black", 26, true, false}));
    EXPECT_TRUE(p.GetItems("photogallerygrid").empty());
}

// Tags are numbered page_item, but the text inside differs by page: page 2 writes "Memo2-2" with a
// hyphen, page 3 "Topic3_1" with an underscore, and page 4 drops the "Your".
TEST(ProjectModelTest, DefaultPageTextsFollowTheNumberingOfTheirPage) {
    const std::string page1 = DefaultPageText(1);
    EXPECT_TRUE(
        page1.starts_with("<HtmlTopic1_1>Your Topic1-1</HtmlTopic1_1>\r\n"
                          "<HtmlMemo1_1>Wide range excellent flash templates"
                          "</HtmlMemo1_1>\r\n<HtmlTopic1_2>"));
    // The text stops at the closing tag, with no line break after the last entry.
    EXPECT_TRUE(page1.ends_with("</HtmlMemo1_5>"));
    EXPECT_NE(DefaultPageText(2).find("<HtmlMemo2_2>Your Memo2-2</HtmlMemo2_2>"),
              std::string::npos);
    EXPECT_NE(DefaultPageText(3).find("<HtmlTopic3_1>Your Topic3_1</HtmlTopic3_1>"),
              std::string::npos);
    EXPECT_NE(DefaultPageText(3).find("<HtmlMemo3_2>Wide range"), std::string::npos);
    EXPECT_NE(DefaultPageText(4).find("<HtmlTopic4_3>Topic4_3</HtmlTopic4_3>"), std::string::npos);
    EXPECT_NE(DefaultPageText(7).find("<HtmlMemo7_5>Your Memo7_5</HtmlMemo7_5>"),
              std::string::npos);
}

TEST(ProjectModelTest, UnknownNamesAndWrongKindsAreRefused) {
    TProject p;
    try {
        p.GetNumber("SWFwidth");
        // Reached only when nothing was thrown; FAIL also leaves the test, so the checks further
        // down are skipped.
        FAIL() << "a name in another case was accepted";
    } catch (const ProjectError& e) {
        // The quotes are part of the search: the message must show the name just as the caller
        // spelled it.
        EXPECT_NE(std::string(e.what()).find("\"SWFwidth\""), std::string::npos) << e.what();
    }
    try {
        p.SetNumber("photobordercolor", 1);
        FAIL() << "a colour box was set as a spin edit";
    } catch (const ProjectError& e) {
        const std::string message = e.what();
        // The message has to name the control, the kind it has and the kind that was asked for.
        EXPECT_NE(message.find("photobordercolor"), std::string::npos) << message;
        EXPECT_NE(message.find("colour box (c)"), std::string::npos) << message;
        EXPECT_NE(message.find("spin edit (n)"), std::string::npos) << message;
    }
    // Access by index checks the kind as well: the string "550" is not converted to a number.
    EXPECT_THROW(p.SetValue(p.Controls().IndexOf("SWFWidth"), std::string("550")), ProjectError);
    // Text and memo both hold strings but are separate kinds, so one getter does not serve the
    // other.
    EXPECT_THROW(p.GetMemo("buttontext1"), ProjectError);
}

TEST(ProjectModelTest, TurningARadioButtonOnTurnsItsGroupOff) {
    TProject p;
    p.SetBool("Letterblur", true);
    EXPECT_TRUE(p.GetBool("Letterblur"));
    EXPECT_FALSE(p.GetBool("letternone"));
    EXPECT_FALSE(p.GetBool("LetterWaterwave"));
    EXPECT_FALSE(p.GetBool("letterlaser"));
    EXPECT_FALSE(p.GetBool("letterlinerotation"));  // a check box beside the group

    // Leaves the group with no button on; nothing falls back to letternone.
    p.SetBool("Letterblur", false);  // off touches no other button
    EXPECT_FALSE(p.GetBool("letternone"));

    // The memo and link boxes with the same number form one group, so number 3 switches while
    // number 2 keeps its default.
    p.SetBool("buttonmemocheckbox3", true);
    EXPECT_FALSE(p.GetBool("buttonlinkcheckbox3"));
    EXPECT_TRUE(p.GetBool("buttonlinkcheckbox2"));  // another button's group
}

TEST(ProjectModelTest, TextsKeepTheirLineForm) {
    TProject p;
    // Each of the three line ends becomes one CR LF; the existing pair must not be doubled.
    p.SetMemo("InputText", "one\ntwo\rthree\r\nfour");
    EXPECT_EQ(p.GetMemo("InputText"), "one\r\ntwo\r\nthree\r\nfour");
    // A single-line text turns a whole CR LF into one space, not two.
    p.SetText("buttontext1", "two\r\nlines");
    EXPECT_EQ(p.GetText("buttontext1"), "two lines");
    // A break inside an item becomes a space too, so the list still has two entries.
    p.SetItems("photogallerygrid", {"a.jpg", "b\nc.jpg"});
    EXPECT_EQ(p.GetItems("photogallerygrid"), (TItemList{"a.jpg", "b c.jpg"}));
}

}  // namespace
}  // namespace brv
