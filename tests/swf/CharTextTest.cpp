// Text tags: DefineText and DefineText2 with their text records, DefineEditText, and the text
// encodings they use.
#include <gtest/gtest.h>

#include "CharCases.h"
#include "SwfBytes.h"
#include "base/TextEncoding.h"
#include "swf/BitsEngine.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineText.h"

namespace brv {

using test::Hex;
using test::ToHex;

namespace {

template <class T>
std::unique_ptr<TSWFObject> TwoRecordText(uint32_t color) {
    auto text = std::make_unique<T>();
    text->CharacterID = 1;
    text->TextBounds = TSWFRect(0, 100, 0, 40);
    text->GlyphBits = 2;
    text->AdvanceBits = 8;
    TSWFTextRecord& first = text->TextRecords.emplace_back();
    first.SetFontID(1);
    first.TextColor().SetRGBA(color);
    first.SetYOffset(30);
    first.SetTextHeight(240);
    first.GlyphEntries = {{1, 100}, {2, -3}};
    TSWFTextRecord& second = text->TextRecords.emplace_back();
    second.SetXOffset(500);
    second.GlyphEntries = {{3, 0}};
    return text;
}

std::unique_ptr<TSWFDefineEditText> EditText(uint16_t id) {
    auto text = std::make_unique<TSWFDefineEditText>();
    text->CharacterID = id;
    return text;
}

}  // namespace

std::vector<TTagCase> CharTextCases() {
    // Both texts: ID 1; RECT 01000 (8 bits) 0, 100, 0, 40: 40 03 20 01 40; identity matrix 00;
    // GlyphBits 2, AdvanceBits 8. Record 1: 8E (font, colour, y offset), font 1, the colour,
    // YOffset 30, height 240, 2 glyphs: 01 01100100 10 11111101 -> 59 2F D0. Record 2: 81
    // (x offset), XOffset 500, 1 glyph: 11 00000000 -> C0 00. Then the 0 byte.
    return {
        // 11 * 64 + 31 = 0x2DF; colour as RGB.
        {"DefineText", 1, [] { return TwoRecordText<TSWFDefineText>(SWFRGBA(255, 0, 0, 255)); },
         "DF 02  01 00  40 03 20 01 40  00  02 08"
         "  8E 01 00 FF 00 00 1E 00 F0 00 02 59 2F D0  81 F4 01 01 C0 00  00"},
        // 33 * 64 + 32 = 0x860; colour as RGBA.
        {"DefineText2", 3, [] { return TwoRecordText<TSWFDefineText2>(SWFRGBA(255, 0, 0, 128)); },
         "60 08  01 00  40 03 20 01 40  00  02 08"
         "  8E 01 00 FF 00 00 80 1E 00 F0 00 02 59 2F D0  81 F4 01 01 C0 00  00"},
        // 37 * 64 + 18 = 0x952. ID 2; empty RECT; flags 85 02 (HasText, HasTextColor, HasFont;
        // HTML); font 1 at 240; colour RGBA; variable "v"; the wide text as UTF-8 although HTML
        // is set.
        {"DefineEditText wide HTML text",
         4,
         [] {
             auto text = EditText(2);
             text->SWFVersion = 6;
             text->HTML = true;
             text->FontID = 1;
             text->FontHeight = 240;
             text->TextColor = SWFRGBA(0, 0, 255, 255);
             text->VariableName = std::string("v");
             text->InitialText = std::string("ignored");
             text->WideInitialText = std::u16string(1, u'\u00E9');
             return text;
         },
         "52 09  02 00  00  85 02  01 00 F0 00  00 00 FF FF  76 00  C3 A9 00",
         // read back, the text is the 8-bit initial text
         {},
         "id 2, font 1 at 240 twips, variable \"v\", HTML"},
        // 37 * 64 + 17 = 0x951. ID 3; flags 6A (WordWrap, Multiline, ReadOnly, HasMaxLength)
        // 79 (AutoSize, HasLayout, NoSelect, Border, UseOutlines); MaxLength 10; align 2, margins
        // 5 and 6, indent 7, leading -2; empty variable name.
        {"DefineEditText layout", 6,
         [] {
             auto text = EditText(3);
             text->WordWrap = text->Multiline = text->ReadOnly = true;
             text->AutoSize = text->NoSelect = text->Border = true;
             text->UseOutlines = true;
             text->MaxLength = 10;
             text->Layout = {
                 .Align = 2, .LeftMargin = 5, .RightMargin = 6, .Indent = 7, .Leading = -2};
             return text;
         },
         "51 09  03 00  00  6A 79  0A 00  02 05 00 06 00 07 00 FE FF  00"},
    };
}

INSTANTIATE_TEST_SUITE_P(CharTexts, TagGolden, ::testing::ValuesIn(CharTextCases()), CaseName);

namespace {

TEST(CharText, TextRecordsReadBackWithTheirFields) {
    const auto original = TwoRecordText<TSWFDefineText2>(SWFRGBA(1, 2, 3, 4));
    TSWFDefineText2 text;
    test::ReadTag(test::WriteTag(*original), text);
    ASSERT_EQ(text.TextRecords.size(), 2u);
    const TSWFTextRecord& first = text.TextRecords[0];
    EXPECT_TRUE(first.HasFont() && first.HasColor() && first.HasYOffset() && !first.HasXOffset());
    EXPECT_EQ(first.FontID(), 1);
    EXPECT_EQ(first.TextHeight(), 240);
    EXPECT_EQ(first.YOffset(), 30);
    EXPECT_EQ(first.TextColor().RGBA(), SWFRGBA(1, 2, 3, 4));
    EXPECT_EQ(first.GlyphEntries, (std::vector<TSWFGlyphEntry>{{1, 100}, {2, -3}}));
    EXPECT_EQ(text.TextRecords[1].XOffset(), 500);
    EXPECT_EQ(text.TextBounds, TSWFRect(0, 100, 0, 40));
}

TEST(CharText, LongGlyphRunsContinueInAnotherRecord) {
    TSWFDefineText text;
    text.GlyphBits = 9;
    TSWFTextRecord& record = text.TextRecords.emplace_back();
    record.SetFontID(1);
    for (uint32_t i = 0; i < 300; ++i) {
        record.GlyphEntries.push_back({i, 0});
    }
    TSWFDefineText read;
    test::ReadTag(test::WriteTag(text), read);
    ASSERT_EQ(read.TextRecords.size(), 2u);
    EXPECT_EQ(read.TextRecords[0].GlyphEntries.size(), 255u);
    ASSERT_EQ(read.TextRecords[1].GlyphEntries.size(), 45u);
    EXPECT_FALSE(read.TextRecords[1].HasFont());
    EXPECT_EQ(read.TextRecords[1].GlyphEntries[44].GlyphIndex, 299u);
}

TEST(CharText, EditTextEncodesItsTextsByVersionAndHtml) {
    struct Case {
        int Version;
        bool Html;
        std::u16string Wide;
        const char* Bytes;  // after ID, RECT and flags: variable name and initial text
    };
    const Case cases[] = {
        {5, false, u"", "E9 00  E9 00"},
        {6, false, u"", "C3 A9 00  C3 A9 00"},
        {6, true, u"", "C3 A9 00  E9 00"},         // HTML text stays 8-bit
        {5, false, u"\u00E9", "E9 00  C3 A9 00"},  // the wide text is always UTF-8
    };
    for (const Case& c : cases) {
        auto text = EditText(1);
        text->SWFVersion = c.Version;
        text->HTML = c.Html;
        text->VariableName = "\xC3\xA9";
        text->InitialText = "\xC3\xA9";
        text->WideInitialText = c.Wide;
        const auto written = test::WriteTag(*text);
        const std::vector<uint8_t> tail(written.begin() + 2 + 5, written.end());
        EXPECT_EQ(ToHex(tail), ToHex(Hex(c.Bytes))) << c.Version << (c.Html ? " HTML" : "");
        // Reading with the same version gives the texts back.
        TSWFDefineEditText read;
        read.SWFVersion = c.Version;
        test::ReadTag(written, read);
        EXPECT_EQ(read.VariableName, "\xC3\xA9");
        EXPECT_EQ(read.InitialText,
                  c.Wide.empty() || c.Version >= 6 ? "\xC3\xA9" : "\xC3\x83\xC2\xA9");
        EXPECT_TRUE(read.WideInitialText.empty());
    }
}

TEST(CharText, EditTextKeepsAFontClassButNeverWritesIt) {
    // 37 * 64 + 12: ID 4; empty RECT; flags 00 84 (HasFontClass, WasStatic); class "Cls";
    // height 200; empty variable name.
    TSWFDefineEditText text;
    test::ReadTag(Hex("4C 09  04 00  00  00 84  43 6C 73 00  C8 00  00"), text);
    ASSERT_TRUE(text.FontClass.has_value());
    EXPECT_TRUE(text.WasStatic);
    EXPECT_EQ(*text.FontClass, "Cls");
    EXPECT_EQ(text.FontHeight, 200);
    EXPECT_EQ(ToHex(test::WriteTag(text)), ToHex(Hex("46 09  04 00  00  00 00  00")));
}

TEST(CharText, AnsiAndUtf8Conversions) {
    struct Case {
        std::string Ansi;
        std::string Utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xE9", "\xC3\xA9"},              // é
        {"\x80", "\xE2\x82\xAC"},          // euro sign
        {"\x81", "\xC2\x81"},              // undefined in Windows-1252: kept as U+0081
        {"\x9F\xFF", "\xC5\xB8\xC3\xBF"},  // Ÿ ÿ
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.Ansi), c.Utf8);
        EXPECT_EQ(Utf8ToWindows1252Lossy(c.Utf8), c.Ansi);
    }
    std::string every;
    for (int b = 1; b < 256; ++b) {
        every += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToWindows1252Lossy(Windows1252ToUtf8(every)), every);
    EXPECT_EQ(Utf8ToWindows1252Lossy("\xE6\x97\xA5"), "?");  // no Windows-1252 byte
    EXPECT_EQ(Utf8ToWindows1252Lossy("a\xC3z"), "a\xC3z");   // not UTF-8: bytes kept
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}

}  // namespace
}  // namespace brv
