/*
 * Saves projects to text files and loads them back, checking the exact layout written and the
 * rules a load applies to what it reads. Most tests write a small file into a temporary folder
 * through the fixture, load it over a project and compare controls by name. A load first resets
 * some controls, then takes fonts, lists and memos from the sections, then applies the Name and
 * Value records; the tests of failing loads pin this order by what is left in the project. A file
 * must have a FontSize section, so fragments that should load carry one even when the test is
 * about something else.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "TestFolder.h"
#include "base/BrvError.h"
#include "base/TextEncoding.h"
#include "project/DefaultTexts.h"
#include "project/Project.h"
#include "project/ProjectError.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

namespace brv {
namespace {

// gtest builds a new fixture for each test, so the tests share no project and no files. Within one
// test, repeated loads reuse the name in.fls.
class ProjectFileTest : public ::testing::Test {
  protected:
    // Joins the path and creates nothing, so tests also use it to name files that must not exist.
    std::filesystem::path File(const std::string& name) const { return temp_.Path() / name; }

    // Writes the bytes as a project file and loads it on top of `project`.
    void Load(TProject& project, std::string_view bytes, const TLoadOptions& options = {}) {
        test::WriteFile(File("in.fls"), bytes);
        LoadProject(project, File("in.fls"), folder_, options);
    }
    // Loads over a newly made project, so a control the file does not mention shows its starting
    // or reset value. Tests that need earlier values to survive, or to be wiped, call Load on
    // their own project.
    TProject Loaded(std::string_view bytes) {
        TProject project;
        Load(project, bytes);
        return project;
    }

    test::TTestFolder temp_;
    // Built from temp_, so it must stay declared after it: members are initialised in the order of
    // declaration.
    TProgramFolder folder_{temp_.Path() / "app"};
};

// Every kept control set away from its default (radio groups: each group's last button on),
// avoiding the values that a load's rules change.
TProject DistinctProject(const std::string& sample) {
    TProject p;
    const TControlTable& table = p.Controls();
    for (size_t i = 0; i < table.Size(); ++i) {
        const TControlDef& def = table[i];
        const auto n = static_cast<int32_t>(i);
        switch (def.Kind) {
            case TControlKind::Number:
                // The remainder is taken over Max - Min + 1 so that both ends can occur and the
                // value stays in range; a load would otherwise clamp it and the round trip would
                // differ. With a range of 10 to 1000, position 10 gives 10 + 70 % 991 = 80.
                p.SetValue(i, def.Min + (n * 7) % (def.Max - def.Min + 1));
                break;
            case TControlKind::Index:
                // Gives 0 to Max, so an item is selected in each index control and the -1 of "no
                // selection" does not occur.
                p.SetValue(i, n % (def.Max + 1));
                break;
            case TControlKind::Color:
                // Odd positions give negative colours and even ones positive, so both signs go
                // through the file: position 3 gives -3000, position 4 gives 49380.
                p.SetValue(i, n % 2 == 1 ? -n * 1000 : n * 12345);
                break;
            case TControlKind::Bool:
                p.SetValue(i, !std::get<bool>(def.Default));
                break;
            case TControlKind::Text:
                p.SetValue(i, sample + " " + def.Name);
                break;
            case TControlKind::Memo:
                // The line break is CR LF because that is how memo lines are written to the file,
                // so the text can come back unchanged.
                p.SetValue(i, "memo of " + def.Name + "\r\n" + sample + " line 2");
                break;
            case TControlKind::Font:
                // Sizes run from 8 to 37, and the two remainders mix the styles: position 33 gives
                // size 11, not bold, italic. This covers style flags that are on as well as off.
                p.SetValue(i, TFontValue{"Face " + sample, 8 + n % 30, n % 2 == 0, n % 3 == 0});
                break;
            case TControlKind::ItemList:
                p.SetValue(i, TItemList{"a.jpg", sample + ".jpg", "summer/b.jpg"});
                break;
            case TControlKind::Picture:
                break;
        }
    }
    // Has to follow the loop above, which sets the buttons of a group one after another and would
    // undo this choice. A group is visited once per member, which does no harm since the same last
    // button is switched on again.
    for (const TControlDef& def : table.Controls()) {
        if (!def.RadioGroup.empty()) {
            const auto members = table.GroupMembers(def.RadioGroup);
            p.SetValue(members.back(), true);
        }
    }
    // These keep the load's own rules from changing the result. A panel for button 3 stops the
    // first panel from being copied to the others, and an x of 33 instead of the starting 10 keeps
    // the sound control where it is.
    p.SetNumber("gallerythumbwidth", 40);
    p.SetNumber("bgsoundcontrolx", 33);
    p.SetIndex("buttonmemoeffect3", 5);
    return p;
}

// Compares by position in the table, which both projects share. Controls with no storage are left
// out because a save does not write them.
void ExpectSameKeptValues(const TProject& expected, const TProject& actual) {
    const TControlTable& table = expected.Controls();
    for (size_t i = 0; i < table.Size(); ++i) {
        if (table[i].Storage != TControlStorage::None) {
            EXPECT_TRUE(expected.Value(i) == actual.Value(i)) << table[i].Name;
        }
    }
}

TEST_F(ProjectFileTest, SaveThenLoadRestoresEveryControlAndSection) {
    struct TCase {
        const char* Label;
        std::string Sample;
        // True when the sample fits Windows-1252 and the file must be written in it; false when
        // the file must be UTF-8.
        bool Windows1252;
    };
    const TCase cases[] = {
        {"Windows-1252 text", "Caf\xC3\xA9 \xE2\x82\xAC", true},
        {"text beyond Windows-1252", "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", false},
        // The user's text may hold the file's own tags: they must neither end a section early
        // nor set another control, and an escape mark typed by the user stays.
        {"text holding the format's tags",
         "Caf\xC3\xA9 </Memo><Name>SWFWidth</Name><Value>5</Value></Value><FontBold>True "
         "<~Photos> <~~/HtmlXML3> <HtmlTopic1_1> <Names",
         true},
    };
    for (const TCase& c : cases) {
        const TProject saved = DistinctProject(c.Sample);
        SaveProject(saved, File("p.fls"));
        const std::string bytes = test::ReadFile(File("p.fls"));
        // The accented letter is the single byte E9 in Windows-1252 and the pair C3 A9 in UTF-8. A
        // lone E9 followed by a space is not valid UTF-8, so this check and the next one must come
        // out opposite.
        EXPECT_EQ(bytes.find("Caf\xE9") != std::string::npos, c.Windows1252) << c.Label;
        EXPECT_EQ(IsValidUtf8(bytes), !c.Windows1252) << c.Label;

        TProject loaded;
        // Loads into a new project and not back into the saved one, so that a value the file lost
        // cannot pass by still being there.
        LoadProject(loaded, File("p.fls"), folder_);
        SCOPED_TRACE(c.Label);
        ExpectSameKeptValues(saved, loaded);
    }
}

TEST_F(ProjectFileTest, WritesRecordsThenTheSectionsInTheirOrder) {
    TProject p;
    p.SetFont("BFont", {"Verdana", 20, true, true});
    p.SetFont("Description1Font", {"Arial", 11, false, false});
    p.SetFont("buttonfont", {"Tahoma", 9, true, false});
    p.SetFont("buttonmemofont", {"Arial", 10, false, true});
    p.SetFont("staticmemofont", {"Arial", 12, false, false});
    p.SetFont("HTMLTopic1Font", {"Georgia", 14, true, false});
    p.SetItems("photogallerygrid", {"a.jpg", "summer/b.jpg"});
    p.SetMemo("InputText", "Hello\nWorld");
    // The number is part of each text, so memos written to the wrong section or in the wrong order
    // show up below.
    for (int n = 1; n <= 7; ++n) {
        p.SetMemo("buttonmemo" + std::to_string(n), "BM" + std::to_string(n));
        p.SetMemo("HTMLMemoXML" + std::to_string(n), "H" + std::to_string(n));
    }
    for (int n = 1; n <= 5; ++n) {
        p.SetMemo("staticmemoedit" + std::to_string(n), "S" + std::to_string(n));
    }
    const std::string text = ProjectFileText(p);

    EXPECT_TRUE(
        text.starts_with("<Name>displayzoom</Name><Value>1</Value>\r\n"
                         "<Name>htmltopiccolor</Name><Value>255</Value>\r\n"
                         "<Name>htmltopicshadowcolor</Name><Value>12632256</Value>\r\n"
                         "<Name>HTMLTopicbgeffect1</Name><Value>False</Value>\r\n"));
    EXPECT_NE(text.find("\r\n<Name>buttonurl2</Name><Value>http://www.brivanta.com</Value>\r\n"),
              std::string::npos);
    // The five font sizes come first, in order, but names and styles follow at the end, the first
    // font leading and then 5 down to 2. A style is written only when it is on: the fourth font
    // has an italic line and no bold one, the second has just its name. Memo lines set with a bare
    // LF come out with CR LF.
    const std::string sections =
        "<FontSize>20</FontSize>\r\n<FontSize2>11</FontSize2>\r\n<FontSize3>9</FontSize3>\r\n"
        "<FontSize4>10</FontSize4>\r\n<FontSize5>12</FontSize5>\r\n"
        "<Photos>a.jpg\r\nsummer/b.jpg\r\n</Photos>\r\n"
        "<Memo>Hello\r\nWorld</Memo>\r\n"
        "<ButtonMemo1>BM1</ButtonMemo1>\r\n<ButtonMemo2>BM2</ButtonMemo2>\r\n"
        "<ButtonMemo3>BM3</ButtonMemo3>\r\n<ButtonMemo4>BM4</ButtonMemo4>\r\n"
        "<ButtonMemo5>BM5</ButtonMemo5>\r\n<ButtonMemo6>BM6</ButtonMemo6>\r\n"
        "<ButtonMemo7>BM7</ButtonMemo7>\r\n"
        "<HtmlXML1>H1</HtmlXML1>\r\n<HtmlXML2>H2</HtmlXML2>\r\n<HtmlXML3>H3</HtmlXML3>\r\n"
        "<HtmlXML4>H4</HtmlXML4>\r\n<HtmlXML5>H5</HtmlXML5>\r\n<HtmlXML6>H6</HtmlXML6>\r\n"
        "<HtmlXML7>H7</HtmlXML7>\r\n"
        "<FontSizeHtmlEditFont>14</FontSizeHtmlEditFont>\r\n"
        "<FontBoldHtmlEditFont>True</FontBoldHtmlEditFont>\r\n"
        "<FontNameHtmlEditFont>Georgia</FontNameHtmlEditFont>\r\n"
        "<StaticMemo1>S1</StaticMemo1>\r\n<StaticMemo2>S2</StaticMemo2>\r\n"
        "<StaticMemo3>S3</StaticMemo3>\r\n<StaticMemo4>S4</StaticMemo4>\r\n"
        "<StaticMemo5>S5</StaticMemo5>\r\n"
        "<FontBold>True</FontBold>\r\n<FontItalic>True</FontItalic>\r\n"
        "<FontName>Verdana</FontName>\r\n"
        "<FontName5>Arial</FontName5>\r\n"
        "<FontItalic4>True</FontItalic4>\r\n<FontName4>Arial</FontName4>\r\n"
        "<FontBold3>True</FontBold3>\r\n<FontName3>Tahoma</FontName3>\r\n"
        "<FontName2>Arial</FontName2>\r\n";
    // Must stop the test on failure, because the next line cuts the sections off by their length
    // and relies on the text really ending with them.
    ASSERT_TRUE(text.ends_with(sections)) << text.substr(text.find("<FontSize>"));
    const std::string records = text.substr(0, text.size() - sections.size());
    size_t lines = 0;
    // Steps over both characters of a found line end before searching on, so the count is that of
    // the record lines.
    for (size_t at = records.find("\r\n"); at != std::string::npos;
         at = records.find("\r\n", at + 2)) {
        ++lines;
    }
    // Adding a control that is saved as a record, or taking one away, changes this number.
    EXPECT_EQ(lines, 294u);
}

// A file as the product writes it: Windows-1252 bytes, CR LF.
constexpr std::string_view kHandWritten =
    "<Name>SWFWidth</Name><Value>640</Value>\r\n"
    "<Name>buttontext1</Name><Value>Caf\xE9</Value>\r\n"
    "<Name>photobordercolor</Name><Value>-2147483640</Value>\r\n"
    "<Name>FlashVersion8</Name><Value>True</Value>\r\n"
    "<Name>thumbshape</Name><Value>3</Value>\r\n"
    "<FontSize>24</FontSize>\r\n"
    "<Photos>\xE9t\xE9.jpg\r\n</Photos>\r\n"
    "<Memo>Bonjour \xE0 tous\r\nLigne 2</Memo>\r\n"
    "<FontName>Tr\xE9"
    "buchet</FontName>\r\n";

// Shared by the Windows-1252 and the UTF-8 test, so both encodings must give the same values, held
// in UTF-8.
void ExpectHandWrittenValues(const TProject& p) {
    EXPECT_EQ(p.GetNumber("SWFWidth"), 640);
    EXPECT_EQ(p.GetText("buttontext1"), "Caf\xC3\xA9");
    EXPECT_EQ(p.GetColor("photobordercolor"), -2147483640);
    EXPECT_TRUE(p.GetBool("FlashVersion8"));
    // The file does not mention this button; it must be off once FlashVersion8 is on.
    EXPECT_FALSE(p.GetBool("FlashVersion6"));
    EXPECT_EQ(p.GetIndex("thumbshape"), 3);
    // The name is split into two literals because a hex escape takes in any hex digits after it,
    // and the b that follows is one. Size and name come from separate sections; the styles are off
    // because the file has none.
    EXPECT_EQ(p.GetFont("BFont"), (TFontValue{"Tr\xC3\xA9"
                                              "buchet",
                                              24, false, false}));
    // The line end before the closing tag must not add an empty second item.
    EXPECT_EQ(p.GetItems("photogallerygrid"), TItemList{"\xC3\xA9t\xC3\xA9.jpg"});
    EXPECT_EQ(p.GetMemo("InputText"), "Bonjour \xC3\xA0 tous\r\nLigne 2");
    // Sections the file lacks: sizes 10 and 12, the name Arial.
    EXPECT_EQ(p.GetFont("Description1Font"), (TFontValue{"Arial", 10, false, false}));
    EXPECT_EQ(p.GetFont("HTMLTopic1Font"), (TFontValue{"Arial", 12, false, false}));
}

TEST_F(ProjectFileTest, LoadsAHandWrittenWindows1252File) {
    ExpectHandWrittenValues(Loaded(kHandWritten));
}

TEST_F(ProjectFileTest, LoadsTheSameFileInUtf8) {
    const std::string utf8 = Windows1252ToUtf8(kHandWritten);
    // Guards the test itself: if the conversion changed nothing, the same bytes would be loaded as
    // in the test before.
    ASSERT_NE(utf8, std::string(kHandWritten));
    ExpectHandWrittenValues(Loaded(utf8));
}

TEST_F(ProjectFileTest, AcceptsLinesEndingInCrOrLfAlone) {
    // The first line ends in CR, the second in LF and the last has no line end at all.
    const TProject p = Loaded(
        "<Name>SWFWidth</Name><Value>640</Value>\r<Name>SWFHeight</Name><Value>480</Value>\n"
        "<FontSize>12</FontSize>");
    EXPECT_EQ(p.GetNumber("SWFWidth"), 640);
    EXPECT_EQ(p.GetNumber("SWFHeight"), 480);
    EXPECT_EQ(p.GetFont("BFont").Size, 12);
}

TEST_F(ProjectFileTest, IgnoresRecordsOfOtherCaseUnknownNamesAndUnsavedControls) {
    TProject p;
    // Set to a value that neither record in the file holds, so a match that ignored case would
    // show as 999 or 998.
    p.SetNumber("SWFWidth", 700);
    Load(p,
         "<Name>swfwidth</Name><Value>999</Value>\r\n"
         "<name>SWFWidth</name><value>998</value>\r\n"
         "<Name>NoSuchControl</Name><Value>1</Value>\r\n"
         "<Name>buttonmemopanelcolor</Name><Value>5</Value>\r\n"
         "<Name>selectcomponent</Name><Value>True</Value>\r\n"
         "<Name>InputText</Name><Value>not a record</Value>\r\n"
         "just a line\r\n"
         "<FontSize>12</FontSize>\r\n");
    EXPECT_EQ(p.GetNumber("SWFWidth"), 700);
    EXPECT_EQ(p.GetColor("buttonmemopanelcolor"), 0x808080);  // the reset value
    EXPECT_FALSE(p.GetBool("selectcomponent"));
    // A memo is read from its section alone. The record of that name is ignored, and the absent
    // section leaves the memo empty.
    EXPECT_EQ(p.GetMemo("InputText"), "");
}

TEST_F(ProjectFileTest, AppliesTheResetValuesAndKeepsEveryOtherControl) {
    TProject p;
    // The project is filled with values that differ from the expected ones, then a file with
    // nothing but a font size is loaded. Whatever changes below therefore comes from the resets or
    // from absent sections, not from records.
    p.SetNumber("photoquality", 50);
    p.SetNumber("SWFWidth", 700);
    p.SetBool("letterlaser", true);
    p.SetText("buttontext2", "old caption");
    p.SetBool("thumbenabled", true);
    p.SetBool("PageBackGroundSolidEnabled", true);
    p.SetMemo("buttonmemo7", "previous memo 7");
    p.SetMemo("InputText", "previous text");
    p.SetItems("photogallerygrid", {"x.jpg"});
    p.SetFont("Description1Font", {"Verdana", 30, true, true});
    Load(p, "<FontSize>12</FontSize>\r\n");

    EXPECT_EQ(p.GetNumber("photoquality"), 75);
    EXPECT_EQ(p.GetNumber("SWFWidth"), 700);
    EXPECT_TRUE(p.GetBool("LetterWaterwave"));  // reset "None" on, then "Water Wave" on
    EXPECT_FALSE(p.GetBool("letternone"));
    EXPECT_FALSE(p.GetBool("letterlaser"));
    EXPECT_EQ(p.GetText("buttontext2"), "");
    EXPECT_FALSE(p.GetBool("thumbenabled"));
    EXPECT_TRUE(p.GetBool("PageBackGroundSolidEnabled"));  // a group the reset leaves alone
    EXPECT_TRUE(p.GetBool("selectlayerenabled"));
    EXPECT_EQ(p.GetIndex("HtmlTemplateid"), 1);
    EXPECT_EQ(p.GetText("BottonLocalWebpageLink1"), "home.html");
    EXPECT_EQ(p.GetMemo("buttonmemo1"), DefaultButtonMemo(1));
    EXPECT_EQ(p.GetMemo("HTMLMemoXML3"), DefaultPageText(3));
    EXPECT_EQ(p.GetMemo("buttonmemo7"), "previous memo 7");  // no section, no reset: kept
    EXPECT_EQ(p.GetMemo("InputText"), "");                   // no section: emptied
    EXPECT_TRUE(p.GetItems("photogallerygrid").empty());
    EXPECT_EQ(p.GetFont("Description1Font"), (TFontValue{"Arial", 10, false, false}));
}

TEST_F(ProjectFileTest, OnlyTheRadioButtonSavedOnStaysOn) {
    // The reset has already switched LetterWaterwave on, so the True of Letterblur must take the
    // selection over. The False records around it must not bring back another button.
    const TProject p = Loaded(
        "<Name>letternone</Name><Value>False</Value>\r\n"
        "<Name>LetterWaterwave</Name><Value>False</Value>\r\n"
        "<Name>Letterblur</Name><Value>True</Value>\r\n"
        "<Name>letterlaser</Name><Value>False</Value>\r\n"
        "<Name>PageBackGroundGradientEnabled</Name><Value>TRUE</Value>\r\n"
        "<FontSize>12</FontSize>\r\n");
    EXPECT_TRUE(p.GetBool("Letterblur"));
    EXPECT_FALSE(p.GetBool("letternone"));
    EXPECT_FALSE(p.GetBool("LetterWaterwave"));
    EXPECT_FALSE(p.GetBool("letterlaser"));
    // Only exactly "True" is true; the group keeps its selection.
    EXPECT_FALSE(p.GetBool("PageBackGroundGradientEnabled"));
    EXPECT_TRUE(p.GetBool("PageBackGroundTranspartentEnabled"));
}

TEST_F(ProjectFileTest, ColoursAreReadAs64BitsAndKeptAs32) {
    struct TCase {
        std::string Value;
        int32_t Colour;
    };
    // Only the low 32 bits are kept, read as signed. 4294967295 is 2^32 - 1, where all 32 bits are
    // set, so it becomes -1; 4294967296 is 2^32, where they are all clear, so it becomes 0.
    const TCase cases[] = {
        {"-2147483632", -2147483632},  // a system colour
        {"4294967295", -1},
        {"4294967296", 0},
        {"16744448", 16744448},
    };
    for (const TCase& c : cases) {
        const TProject p = Loaded("<Name>htmltopiccolor</Name><Value>" + c.Value +
                                  "</Value>\r\n<FontSize>12</FontSize>\r\n");
        EXPECT_EQ(p.GetColor("htmltopiccolor"), c.Colour) << c.Value;
    }
    // Negative colours must also survive being written by a save, not just being read from a file
    // made by hand.
    TProject negative;
    negative.SetColor("lettershadowcolor", -2147483632);
    negative.SetColor("buttonfontcolor", -2147483643);
    SaveProject(negative, File("neg.fls"));
    TProject loaded;
    LoadProject(loaded, File("neg.fls"), folder_);
    EXPECT_EQ(loaded.GetColor("lettershadowcolor"), -2147483632);
    EXPECT_EQ(loaded.GetColor("buttonfontcolor"), -2147483643);
}

TEST_F(ProjectFileTest, ReplacesTheFormerNameAndTheOldHost) {
    constexpr std::string_view kFile =
        "<Name>buttontext1</Name><Value>Quelmix Home</Value>\r\n"
        "<Name>buttonurl1</Name><Value>http://www.quelmix.com/a</Value>\r\n"
        "<Name>buttonurl2</Name><Value>http://old.example.org/b</Value>\r\n"
        "<FontSize>12</FontSize>\r\n<Memo>Made with Quelmix</Memo>\r\n";
    // With the default options the former name is replaced in captions and memos and the host in
    // button addresses.
    const TProject p = Loaded(kFile);
    EXPECT_EQ(p.GetText("buttontext1"), "Brivanta Home");
    EXPECT_EQ(p.GetText("buttonurl1"), "http://www.brivanta.com/a");
    EXPECT_EQ(p.GetMemo("InputText"), "Made with Brivanta");

    TLoadOptions options;
    options.Product.OldHostName = "old.example.org";
    options.Product.HostName = "www.old.example.org";  // holds the old name: still ends
    TProject custom;
    Load(custom, kFile, options);
    EXPECT_EQ(custom.GetText("buttonurl2"), "http://www.old.example.org/b");
    // With another old host set in the options, the host replaced by default stays as it is in the
    // file.
    EXPECT_EQ(custom.GetText("buttonurl1"), "http://www.quelmix.com/a");
}

TEST_F(ProjectFileTest, DerivesTheThumbnailWidthOnlyWhenTheFileHasNone) {
    struct TCase {
        std::string Records;
        int32_t Width;
    };
    // The width is photowidth times gallerythumbscale, divided by 100 and rounded down: 150 x 15 =
    // 2250 gives 22, and 200 x 50 = 10000 gives 100. The multiplication has to come first, since
    // 15 div 100 would already be 0. A width in the file wins over both.
    const TCase cases[] = {
        {"", 22},  // 150 x 15 div 100
        {"<Name>gallerythumbwidth</Name><Value>40</Value>\r\n", 40},
        {"<Name>photowidth</Name><Value>200</Value>\r\n"
         "<Name>gallerythumbscale</Name><Value>50</Value>\r\n",
         100},
    };
    for (const TCase& c : cases) {
        const TProject p = Loaded(c.Records + "<FontSize>12</FontSize>\r\n");
        EXPECT_EQ(p.GetNumber("gallerythumbwidth"), c.Width) << c.Records;
    }
}

TEST_F(ProjectFileTest, MovesTheSoundControlOfAnOldProjectToTheCorner) {
    struct TCase {
        std::string Records;
        int32_t Control, X, Y;
    };
    // The control moves when the file names a sound longer than four characters and gives no x of
    // its own. The new x is 100 less than the movie's width, so 800 gives 700; y is 380 in both
    // moved cases, as neither file sets a height. An x of 20 in the file stops the move, and the
    // control's index and y stay too.
    const TCase cases[] = {
        {"<Name>bgsound</Name><Value>music.mp3</Value>\r\n", 4, 450, 380},
        {"<Name>bgsound</Name><Value>music.mp3</Value>\r\n"
         "<Name>SWFWidth</Name><Value>800</Value>\r\n",
         4, 700, 380},
        {"<Name>bgsound</Name><Value>a.mp</Value>\r\n", 0, 10, 10},  // 4 characters only
        {"<Name>bgsound</Name><Value>music.mp3</Value>\r\n"
         "<Name>bgsoundcontrolx</Name><Value>20</Value>\r\n",
         0, 20, 10},
        {"", 0, 10, 10},  // "None"
    };
    for (const TCase& c : cases) {
        const TProject p = Loaded(c.Records + "<FontSize>12</FontSize>\r\n");
        EXPECT_EQ(p.GetIndex("bgsoundcontrol"), c.Control) << c.Records;
        EXPECT_EQ(p.GetNumber("bgsoundcontrolx"), c.X) << c.Records;
        EXPECT_EQ(p.GetNumber("bgsoundcontroly"), c.Y) << c.Records;
    }
}

TEST_F(ProjectFileTest, ButtonsTakeTheFirstMemoPanelWhenTheirsAreAllNone) {
    // Only the first button has a panel here, so buttons 2 to 7 all take over its 5.
    const TProject shared =
        Loaded("<Name>buttonmemoeffect</Name><Value>5</Value>\r\n<FontSize>12</FontSize>\r\n");
    for (int n = 2; n <= 7; ++n) {
        EXPECT_EQ(shared.GetIndex("buttonmemoeffect" + std::to_string(n)), 5) << n;
    }
    // One panel of its own, on button 4, is enough to stop the copying for all of them, so button
    // 2 stays at 0.
    const TProject own = Loaded(
        "<Name>buttonmemoeffect</Name><Value>5</Value>\r\n"
        "<Name>buttonmemoeffect4</Name><Value>3</Value>\r\n<FontSize>12</FontSize>\r\n");
    EXPECT_EQ(own.GetIndex("buttonmemoeffect2"), 0);
    EXPECT_EQ(own.GetIndex("buttonmemoeffect4"), 3);
}

TEST_F(ProjectFileTest, MovieClipSlotsWithoutSelectionShowNone) {
    // Negative values become 0 here, unlike thumbshape in a later test, where an index that is not
    // offered ends as -1. A valid index such as 297 is kept.
    const TProject p = Loaded(
        "<Name>PageEffectID</Name><Value>-1</Value>\r\n"
        "<Name>PageEffectID2</Name><Value>-3</Value>\r\n"
        "<Name>PageEffectID3</Name><Value>297</Value>\r\n<FontSize>12</FontSize>\r\n");
    EXPECT_EQ(p.GetIndex("PageEffectID"), 0);
    EXPECT_EQ(p.GetIndex("PageEffectID2"), 0);
    EXPECT_EQ(p.GetIndex("PageEffectID3"), 297);
}

TEST_F(ProjectFileTest, ABadIntegerStopsTheLoadAndNamesFileLineAndValue) {
    struct TCase {
        const char* Label;
        std::string Text;
        std::string Line;  // "" when the message names no line
        std::string Value;
    };
    const TCase cases[] = {
        {"item index", "<FontSize>12</FontSize>\r\n<Name>thumbshape</Name><Value>x3</Value>\r\n",
         "line 2", "\"x3\""},
        {"colour",
         "<FontSize>12</FontSize>\r\n\r\n<Name>htmltopiccolor</Name><Value>red</Value>\r\n",
         "line 3", "\"red\""},
        {"index past 32 bits",
         "<FontSize>12</FontSize>\r\n<Name>thumbshape</Name><Value>99999999999</Value>\r\n",
         "line 2", "\"99999999999\""},
        {"font size",
         "<Name>SWFWidth</Name><Value>1</Value>\r\n<FontSize>12</FontSize>\r\n"
         "<FontSize3>big</FontSize3>\r\n",
         "line 3", "\"big\""},
        {"missing <FontSize>", "<Name>SWFWidth</Name><Value>1</Value>\r\n", "", "<FontSize>"},
        {"value of 100,000 characters, shown cut",
         "<FontSize>12</FontSize>\r\n<Name>thumbshape</Name><Value>" + std::string(100000, '7') +
             "x</Value>\r\n",
         "line 2", "\"" + std::string(80, '7') + "\u2026\""},
    };
    for (const TCase& c : cases) {
        TProject p;
        try {
            Load(p, c.Text);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.Label << ": loaded";
        } catch (const ProjectError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(File("in.fls").string()), std::string::npos) << message;
            // An empty Line is found in any message, so the case without a line number passes here
            // and is checked by its Value alone.
            EXPECT_NE(message.find(c.Line), std::string::npos) << message;
            EXPECT_NE(message.find(c.Value), std::string::npos) << message;
            // Bounds the message apart from the path, so that a value of 100,000 characters cannot
            // get into it whole. The 80 characters shown fit well within the 200.
            EXPECT_LT(message.size(), File("in.fls").string().size() + 200) << c.Label;
        }
    }
}

TEST_F(ProjectFileTest, ValuesSetBeforeABadIntegerStay) {
    TProject p;
    p.SetNumber("SWFHeight", 300);
    // The second record is the bad one: the width before it is applied and the height after it is
    // not reached. The font size is applied although it stands last in the file. Nothing is rolled
    // back, so a caller that catches the error holds a partly loaded project.
    EXPECT_THROW(Load(p,
                      "<Name>SWFWidth</Name><Value>640</Value>\r\n"
                      "<Name>thumbshape</Name><Value>x</Value>\r\n"
                      "<Name>SWFHeight</Name><Value>480</Value>\r\n"
                      "<FontSize>18</FontSize>\r\n"),
                 ProjectError);
    EXPECT_EQ(p.GetNumber("SWFWidth"), 640);
    EXPECT_EQ(p.GetNumber("SWFHeight"), 300);
    EXPECT_EQ(p.GetFont("BFont").Size, 18);  // the sections come before the records
    // The reset value, as the resets run before anything is read.
    EXPECT_EQ(p.GetNumber("photoquality"), 75);
}

TEST_F(ProjectFileTest, ASpinEditWithoutANumberReadsAsItsRangeBottom) {
    const TProject p = Loaded(
        "<Name>galleryrow</Name><Value>abc</Value>\r\n"
        "<Name>letterSpace</Name><Value></Value>\r\n<FontSize>12</FontSize>\r\n");
    // Text that is no number, or an empty value, does not stop the load for a spin edit as it does
    // for an index or a colour; it gives the lowest value allowed, 1 here and -1000 below.
    EXPECT_EQ(p.GetNumber("galleryrow"), 1);
    EXPECT_EQ(p.GetNumber("letterSpace"), -1000);
}

TEST_F(ProjectFileTest, ANumberOutsideItsSpinEditsRangeIsHeldToTheRange) {
    struct Case {
        const char* Control;
        const char* Value;
        int32_t Expected;
    };
    // A value beyond an end is moved to that end, and the ends themselves are kept: SWFWidth takes
    // 10 and 1000 as they are, turns -5 into 10 and 100000 into 1000. A PageDelayTime of 0 rises
    // to 1200, the bottom of its range.
    const Case cases[] = {
        {"SWFWidth", "-5", 10},           {"SWFWidth", "100000", 1000},
        {"SWFWidth", "10", 10},           {"SWFWidth", "1000", 1000},
        {"galleryspace", "-1001", -1000}, {"PageDelayTime", "0", 1200},
        {"SpeedFPS", "2147483647", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Control) + " = " + c.Value);
        const TProject p = Loaded(std::string("<Name>") + c.Control + "</Name><Value>" + c.Value +
                                  "</Value>\r\n<FontSize>12</FontSize>\r\n");
        EXPECT_EQ(p.GetNumber(c.Control), c.Expected);
    }
}

// Font sizes come from the sections, item indexes from the records; both are held to what their
// control offers, so no size of 2^24 points or index of -2^31 reaches a build.
TEST_F(ProjectFileTest, AFontSizeOrItemIndexOutsideItsControlIsHeldToTheControl) {
    struct Case {
        const char* Line;
        const char* Control;
        int32_t Expected;
    };
    // Font sizes are moved to the nearer end of 1 to 1638. An item index is not: one past the last
    // item becomes -1, no selection, so thumbshape keeps 4 but turns 5 into -1 and not into 4.
    const Case cases[] = {
        {"<FontSize>16777216</FontSize>", "BFont", 1638},
        {"<FontSize>-2147483648</FontSize>", "BFont", 1},
        {"<FontSize>0</FontSize>", "BFont", 1},
        {"<FontSize2>2147483647</FontSize2>", "Description1Font", 1638},
        {"<FontSize3>-7</FontSize3>", "buttonfont", 1},
        {"<FontSize4>1638</FontSize4>", "buttonmemofont", 1638},
        {"<FontSize5>1</FontSize5>", "staticmemofont", 1},
        {"<FontSizeHtmlEditFont>99999</FontSizeHtmlEditFont>", "HTMLTopic1Font", 1638},
        {"<Name>thumbshape</Name><Value>5</Value>", "thumbshape", -1},
        {"<Name>thumbshape</Name><Value>4</Value>", "thumbshape", 4},
        {"<Name>thumbshape</Name><Value>-2147483648</Value>", "thumbshape", -1},
        {"<Name>buttonindex3</Name><Value>2147483647</Value>", "buttonindex3", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        const std::string line = c.Line;
        // The closing bracket matters in this comparison. Without it the numbered size sections
        // would match too, and their files would lack the required FontSize.
        const bool required = line.starts_with("<FontSize>");  // the one size a file must have
        const TProject p = Loaded((required ? "" : "<FontSize>12</FontSize>\r\n") + line + "\r\n");
        const TControlDef& def = p.Controls()[p.Controls().IndexOf(c.Control)];
        // One table serves both kinds of control, so the control's definition decides whether the
        // font's size or the selected index is compared.
        const int32_t held =
            def.Kind == TControlKind::Font ? p.GetFont(c.Control).Size : p.GetIndex(c.Control);
        EXPECT_EQ(held, c.Expected);
    }
}

TEST_F(ProjectFileTest, AFileThatCannotBeReadFailsAfterTheResets) {
    TProject p;
    p.SetNumber("photoquality", 50);
    try {
        LoadProject(p, File("missing.fls"), folder_);
        FAIL() << "loaded a missing file";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.fls"), std::string::npos) << e.what();
    }
    // The resets come before the file is opened, so a failed load has already changed the project:
    // the 50 set above is gone.
    EXPECT_EQ(p.GetNumber("photoquality"), 75);
}

TEST_F(ProjectFileTest, HandsTheFoundPreviewPicturesToTheHook) {
    // The project names this picture as BG.JPG, so it is found only if the case of the file name
    // is ignored. The other picture lies outside the program folder and is named by its full path.
    test::WriteFile(folder_.Folder(TAssetFolder::Photos) / "bg.jpg", "jpeg");
    test::WriteFile(File("elsewhere.bmp"), "bmp");
    std::map<std::string, std::filesystem::path> calls;
    TLoadOptions options;
    options.LoadPreviewPicture = [&](TProject&, const std::string& box,
                                     const std::filesystem::path& file) { calls[box] = file; };
    TProject p;
    Load(p,
         "<Name>PageBackGroundImageEdit</Name><Value>BG.JPG</Value>\r\n"
         "<Name>StaticImageText</Name><Value>" +
             File("elsewhere.bmp").string() +
             "</Value>\r\n<Name>FontFrontImageEditBox</Name><Value>missing.jpg</Value>\r\n"
             "<FontSize>12</FontSize>\r\n",
         options);
    // The picture that does not exist must lead to no call. The size is checked first because the
    // lookups below use the map's operator[], which would add an entry for a box that was not
    // called.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls["PageBackGroundImageBitmap"], folder_.Folder(TAssetFolder::Photos) / "bg.jpg");
    EXPECT_EQ(calls["staticimageprev"], File("elsewhere.bmp"));
}

TEST_F(ProjectFileTest, AFailedSaveLeavesThePreviousFileIntact) {
    const std::filesystem::path target = File("keep.fls");
    test::WriteFile(target, "previous project");
    // Stands in for a disk that fills up: half of the bytes really reach the file descriptor
    // before the throw, so a save that wrote straight into the target would leave it damaged.
    const auto halfThenFail = [](int fd, std::span<const uint8_t> bytes) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size() / 2);
        EXPECT_GT(written, 0);
        throw std::runtime_error("simulated: no space left on device");
    };
    try {
        SaveProject(TProject{}, target, halfThenFail);
        FAIL() << "the save did not fail";
    } catch (const FileError& e) {
        const std::string message = e.what();
        // The message must name the file the user chose, even though the error came from the
        // writer, and must keep the writer's own reason.
        EXPECT_NE(message.find(target.string()), std::string::npos) << message;
        EXPECT_NE(message.find("no space left"), std::string::npos) << message;
    }
    EXPECT_EQ(test::ReadFile(target), "previous project");
    // Counts what is left in the test's folder. The target is the one entry expected, so a
    // leftover temporary file would make it two.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1u) << "the temporary file was left behind";

    // After the failure a save with the normal writer must still be able to replace the same file.
    SaveProject(TProject{}, target);
    EXPECT_TRUE(test::ReadFile(target).starts_with("<Name>displayzoom</Name>"));
}

TEST_F(ProjectFileTest, ASaveIntoAMissingFolderNamesTheFile) {
    // Nothing creates this folder, and the save must report an error instead of creating it.
    const std::filesystem::path target = File("no such folder") / "p.fls";
    try {
        SaveProject(TProject{}, target);
        FAIL() << "saved into a missing folder";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace brv
