// Edit texts: DefineEditText fields for dynamic and HTML texts, their flags, font, colour and
// layout, and the initial text wrapped in the font's face and style tags.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuilderTestSupport.h"
#include "SwfBytes.h"
#include "base/TextEncoding.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "flash/FlashText.h"
#include "media/font/FontEngine.h"
#include "swf/chars/text/SWFDefineEditText.h"

namespace brv {
namespace {

constexpr uint32_t kRed = 0xFF0000FF;

class TextEditTest : public ::testing::Test {
  protected:
    // Declared before the movie so that it is destroyed after it: the movie's fonts are made from
    // this engine.
    TFontEngine engine;
    TFlashMovie movie{0, 0, 11000, 8000, 12};

    TextEditTest() {
        // From here on rectangles and points are given in pixels and come out in twips, 20 to the
        // pixel.
        movie.SetPixelUnits(true);
        movie.SetVersion(6);
    }

    // Adds a separate font on each call, even for equal arguments; the test of the UsedBy bits
    // needs two distinct fonts of one description.
    TFlashFont& Font(bool bold = false, bool italic = false, bool asDevice = false,
                     uint8_t charset = 1) {
        TFontDescription description{"Arial", 14, bold, italic, charset};
        return *movie.AddFont(engine, description, asDevice);
    }
    // A memo's field: HTML, read-only, multi-line, word-wrapped.
    TFlashText& Memo(TFlashFont& font, const std::string& text) {
        TFlashText* memo = movie.AddDynamicText("", text, {5, 10, 205, 110}, &font, kRed);
        memo->SetHTML(true);
        // The flags are set only now because turning a text into an edit text with SetEditText
        // clears ReadOnly.
        memo->ReadOnly = true;
        memo->Multiline = true;
        memo->WordWrap = true;
        return *memo;
    }
};

struct TWrapCase {
    bool Bold;
    bool Italic;
    std::u16string Expected;
};

// Each case adds its own font and memo to the shared movie. With both styles on, the bold tag
// encloses the italic one, and the face tag encloses both.
TEST_F(TextEditTest, HtmlTextIsWrappedInTheFontsFaceAndStyle) {
    const TWrapCase cases[] = {
        {false, false, u"<font face=\"Arial\">Hi</font>"},
        {true, false, u"<font face=\"Arial\"><b>Hi</b></font>"},
        {false, true, u"<font face=\"Arial\"><i>Hi</i></font>"},
        {true, true, u"<font face=\"Arial\"><b><i>Hi</i></b></font>"},
    };
    for (const TWrapCase& c : cases) {
        TFlashText& memo = Memo(Font(c.Bold, c.Italic), "Hi");
        const std::unique_ptr<TSWFDefineEditText> tag = memo.MakeEditTextTag();
        EXPECT_TRUE(tag->HasText());
        EXPECT_EQ(tag->WideInitialText, c.Expected);
    }
}

TEST_F(TextEditTest, AMemoFieldCarriesItsFlagsFontColourAndBounds) {
    TFlashFont& font = Font(false, false, true);
    TFlashText& memo = Memo(font, "Caf\u00E9 menu");
    const std::unique_ptr<TSWFDefineEditText> tag = memo.MakeEditTextTag();
    EXPECT_EQ(tag->CharacterID, memo.CharacterID());
    EXPECT_EQ(tag->SWFVersion, 6);
    // The field {5, 10, 205, 110} is left, top, right, bottom in pixels, while TSWFRect takes both
    // x values first: 5 and 205 become 100 and 4100, 10 and 110 become 200 and 2200.
    EXPECT_EQ(tag->Bounds, TSWFRect(100, 4100, 200, 2200));
    EXPECT_TRUE(tag->HTML);
    EXPECT_TRUE(tag->ReadOnly);
    EXPECT_TRUE(tag->Multiline);
    EXPECT_TRUE(tag->WordWrap);
    EXPECT_FALSE(tag->NoSelect);
    EXPECT_FALSE(tag->Password);
    EXPECT_FALSE(tag->Border);
    EXPECT_FALSE(tag->AutoSize);
    EXPECT_FALSE(tag->MaxLength);
    EXPECT_FALSE(tag->UseOutlines);  // a device font
    EXPECT_EQ(tag->FontID, font.CharacterID());
    // 14 pixels times 20 twips.
    EXPECT_EQ(tag->FontHeight, 280);
    EXPECT_EQ(tag->TextColor, kRed);
    EXPECT_FALSE(tag->Layout);
    // What the text itself requires, independent of the movie's version 6.
    EXPECT_EQ(memo.MinVersion(), 4);
    // Written and read back (the reader takes HTML text as 8-bit): the text went out as UTF-8.
    TSWFDefineEditText read;
    // The tag's bytes do not carry the file version, so it has to be set before reading and must
    // match the movie's.
    read.SWFVersion = 6;
    test::ReadTag(test::WriteObject(memo), read);
    // The accented letter goes out as the UTF-8 bytes C3 A9, and the reader takes these for two
    // Windows-1252 characters. Converting back to Windows-1252 restores the two bytes, which match
    // the UTF-8 literal. A missing text becomes an empty string and fails the comparison.
    EXPECT_EQ(Utf8ToWindows1252Lossy(read.InitialText.value_or("")),
              "<font face=\"Arial\">Caf\u00E9 menu</font>");
    EXPECT_TRUE(read.HTML && read.ReadOnly && read.Multiline && read.WordWrap);
}

TEST_F(TextEditTest, ADynamicTextIsAnEditTextOfItsVariable) {
    TFlashFont& font = Font();
    // Preset so that the check below shows the edit text bit being added to the bits already
    // there, not replacing them.
    font.UsedBy = TFlashFont::kUsedByStaticText;
    TFlashFont& other = Font();
    TFlashText* first = movie.AddDynamicText("counter", "0", {0, 0, 40, 20}, &font, kRed);
    TFlashText* second = movie.AddDynamicText("", "1", {0, 0, 40, 20}, &other, kRed);
    EXPECT_EQ(font.UsedBy, TFlashFont::kUsedByStaticText | TFlashFont::kUsedByEditText);
    EXPECT_EQ(other.UsedBy, TFlashFont::kUsedByEditText);
    EXPECT_TRUE(first->IsEditText());
    EXPECT_FALSE(first->IsHTML());
    const std::unique_ptr<TSWFDefineEditText> tag = first->MakeEditTextTag();
    EXPECT_EQ(tag->VariableName, "counter");
    EXPECT_TRUE(tag->UseOutlines);
    EXPECT_EQ(tag->WideInitialText, u"0");
    EXPECT_FALSE(tag->HTML);
    EXPECT_EQ(test::TagCodes(test::WriteObject(*second)), std::vector<uint16_t>{37});
}

TEST_F(TextEditTest, SettingAnEditTextClearsReadOnlyAndNoSelectAndHtmlMakesOne) {
    TFlashText text;
    text.ReadOnly = true;
    text.NoSelect = true;
    text.SetEditText(true);
    EXPECT_FALSE(text.ReadOnly);
    EXPECT_FALSE(text.NoSelect);
    TFlashText html;
    html.ReadOnly = true;
    // Unlike SetEditText(true) above, SetHTML keeps ReadOnly although it also makes the text an
    // edit text.
    html.SetHTML(true);
    EXPECT_TRUE(html.IsEditText());
    EXPECT_TRUE(html.ReadOnly);
}

TEST_F(TextEditTest, AlignmentSwitchesLayoutOnForTextAndFont) {
    TFlashFont& font = Font();
    TFlashText& memo = Memo(font, "x");
    EXPECT_FALSE(font.Layout());
    // The alignment reaches the font through the text: it turns on the font's layout and fills in
    // its metrics, so the font must already be attached.
    memo.SetAlign(TFlashText::kAlignCenter);
    EXPECT_TRUE(font.Layout());
    EXPECT_GT(font.Ascent, 0);
    const std::unique_ptr<TSWFDefineEditText> tag = memo.MakeEditTextTag();
    // An assertion, since the lines below dereference the layout.
    ASSERT_TRUE(tag->Layout);
    EXPECT_EQ(tag->Layout->Align, TFlashText::kAlignCenter);
    EXPECT_EQ(tag->Layout->LeftMargin, 0);
    EXPECT_EQ(tag->Layout->RightMargin, 0);
    EXPECT_EQ(tag->Layout->Indent, 0);
    EXPECT_EQ(tag->Layout->Leading, 0);
}

TEST_F(TextEditTest, AnEightBitTextInAFontWithoutWideCodesIsTheInitialText) {
    // Charset 0 gives a font without wide codes, so the wrapped text lands in InitialText and
    // WideInitialText stays empty. With the default charset 1 the other tests find it in
    // WideInitialText.
    TFlashFont& font = Font(false, true, false, 0);
    TFlashText* text = movie.AddTextAt("Caf\u00E9", kRed, &font, {0, 0}, 0);
    text->SetHTML(true);
    const std::unique_ptr<TSWFDefineEditText> tag = text->MakeEditTextTag();
    EXPECT_TRUE(tag->WideInitialText.empty());
    EXPECT_EQ(tag->InitialText, "<font face=\"Arial\"><i>Caf\u00E9</i></font>");
}

TEST_F(TextEditTest, AnEmptyTextHasNoInitialText) {
    TFlashText* text = movie.AddDynamicText("v", "", {0, 0, 40, 20}, &Font(), kRed);
    EXPECT_FALSE(text->MakeEditTextTag()->HasText());
}

}  // namespace
}  // namespace brv
