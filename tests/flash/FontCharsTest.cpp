// The characters of an embedded font: their order, codes and Unicode values, when the font turns
// wide, and the character-set table.
#include <gtest/gtest.h>

#include <bitset>
#include <vector>

#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "media/font/FontEngine.h"

namespace brv {
namespace {

// The tests fill a font through its movie and read the result back in two orders: the character
// list, which is sorted by Unicode value, and the glyph order, which a written tag follows. Fonts
// are created by the movie rather than on their own, because a font that turns wide raises its
// owner's version, and several tests read that version afterwards. The engine is declared before
// the movie, so it outlives the fonts that were made with it.
class FontCharsTest : public ::testing::Test {
  protected:
    TFontEngine engine;
    TFlashMovie movie{0, 0, 11000, 8000, 12};

    // A font of the given Windows character set (0 ANSI, 1 DEFAULT, ...).
    TFlashFont& Font(uint8_t charset = 0, bool asDevice = false) {
        TFontDescription description;
        description.Charset = charset;
        return *movie.AddFont(engine, description, asDevice);
    }
};

// Keeps list order, so for 8-bit characters the result need not ascend: the list sorts by Unicode
// value, not by code.
std::vector<uint16_t> Codes(const TFlashFont& font) {
    std::vector<uint16_t> codes;
    for (const auto& character : font.Chars()) {
        codes.push_back(character->Code());
    }
    return codes;
}

std::vector<uint16_t> Unicodes(const TFlashFont& font) {
    std::vector<uint16_t> codes;
    for (const auto& character : font.Chars()) {
        codes.push_back(character->Unicode());
    }
    return codes;
}

// Differs from Codes() when an 8-bit code and its Unicode value sort differently, as 0x92 (U+2019)
// does against 0xE9.
std::vector<uint16_t> GlyphOrderCodes(const TFlashFont& font) {
    std::vector<uint16_t> codes;
    for (const TFlashChar* character : font.GlyphOrder()) {
        codes.push_back(character->Code());
    }
    return codes;
}

TEST_F(FontCharsTest, EachCharacterIsAddedOnceInAscendingOrder) {
    TFlashFont& font = Font();
    font.AddChars("abc");
    // All three characters are present by now, so this call adds nothing and its different order
    // has no effect.
    font.AddChars("cab");
    EXPECT_EQ(Codes(font), (std::vector<uint16_t>{'a', 'b', 'c'}));
    EXPECT_TRUE(font.AddChar('A'));
    EXPECT_FALSE(font.AddChar('A'));
    // The late 'A' (0x41) goes in front of 'a' (0x61) instead of at the end.
    EXPECT_EQ(Codes(font), (std::vector<uint16_t>{'A', 'a', 'b', 'c'}));
    EXPECT_FALSE(font.Wide);
}

TEST_F(FontCharsTest, AWideCopyOfAnEightBitCharacterOnlyMakesTheFontWide) {
    movie.SetVersion(5);
    TFlashFont& font = Font();
    font.AddChars("a");
    // Wide 'a' has the same Unicode value as the 8-bit one, so no second entry appears. The
    // request alone still turns the font wide, which lifts the movie from version 5 to 6.
    font.AddWideChars("a");
    EXPECT_EQ(font.Chars().size(), 1u);
    EXPECT_TRUE(font.Wide);
    EXPECT_TRUE(font.HasWideCodes());
    EXPECT_EQ(movie.Version(), 6);
}

TEST_F(FontCharsTest, AWideFontNeverLowersTheMovieVersion) {
    movie.SetVersion(8);
    Font().AddChar(0x4E2D);
    // Turning wide sets a minimum of 6 and not a fixed version, so 8 stays.
    EXPECT_EQ(movie.Version(), 8);
}

TEST_F(FontCharsTest, ACodeAbove255MakesTheFontWide) {
    movie.SetVersion(5);
    TFlashFont& font = Font();
    font.AddChars("z");
    EXPECT_TRUE(font.AddChar(0x4E2D));
    EXPECT_TRUE(font.Wide);
    EXPECT_EQ(movie.Version(), 6);
    EXPECT_EQ(Unicodes(font), (std::vector<uint16_t>{'z', 0x4E2D}));
    // Width is kept per character: 'z' remains an 8-bit character although its font is now wide.
    EXPECT_TRUE(font.Chars()[1]->Wide());
    EXPECT_FALSE(font.Chars()[0]->Wide());
}

// 0x92 is the right single quotation mark in Windows-1252 (U+2019), 0xE9 is e acute (U+00E9).
TEST_F(FontCharsTest, EightBitCodesKeepUnicodeOrderInTheListAndCodeOrderInTheGlyphTable) {
    TFlashFont& font = Font(0);
    font.AddChars("A\u2019\u00E9");
    // U+2019 sorts last by Unicode value although its code 0x92 is lower than 0xE9.
    EXPECT_EQ(Codes(font), (std::vector<uint16_t>{0x41, 0xE9, 0x92}));
    EXPECT_EQ(Unicodes(font), (std::vector<uint16_t>{0x41, 0xE9, 0x2019}));
    EXPECT_FALSE(font.WritesWideCodes());
    // With 8-bit codes the glyph table sorts by code, so the quote moves from list position 2 to
    // glyph index 1. GlyphIndex has to follow this order and not the list.
    EXPECT_EQ(GlyphOrderCodes(font), (std::vector<uint16_t>{0x41, 0x92, 0xE9}));
    EXPECT_EQ(font.GlyphIndex(font.FindChar(0x92)), 1);
    EXPECT_EQ(font.GlyphIndex(font.FindChar(0xE9)), 2);
}

TEST_F(FontCharsTest, AFontOfUnicodeEncodingOrdersItsGlyphsByUnicode) {
    TFlashFont& font = Font(1);
    font.AddChars("A\u2019\u00E9");
    EXPECT_FALSE(font.HasWideCodes());
    // Character set 1 selects Unicode encoding, so wide codes are written even though no wide
    // character was added.
    EXPECT_TRUE(font.WritesWideCodes());
    // The codes are still the 8-bit ones, but they are ordered by 0x41, 0xE9, 0x2019.
    EXPECT_EQ(GlyphOrderCodes(font), (std::vector<uint16_t>{0x41, 0xE9, 0x92}));
}

TEST_F(FontCharsTest, AWideCharacterMatchesTheEightBitCharacterOfTheSameUnicodeValue) {
    TFlashFont& font = Font();
    font.AddChars("\u2019");  // 8-bit 0x92
    // The existing character has code 0x92; the match is made on its Unicode value, so both the
    // add and the lookup by 0x2019 find it.
    EXPECT_FALSE(font.AddChar(0x2019));
    EXPECT_EQ(font.Chars().size(), 1u);
    EXPECT_EQ(font.FindChar(0x2019), font.Chars()[0].get());
}

TEST_F(FontCharsTest, CharactersOutsideWindows1252CountAsQuestionMarksInEightBitText) {
    TFlashFont& font = Font();
    font.AddChars("\u4E2D!");
    // U+4E2D turns into '?' (0x3F), which sorts after '!' (0x21).
    EXPECT_EQ(Codes(font), (std::vector<uint16_t>{'!', '?'}));
    EXPECT_FALSE(font.Wide);
}

TEST_F(FontCharsTest, ACharacterSetAddsThePrintableCodesWhoseBitsAreSet) {
    TFlashFont& font = Font();
    std::bitset<256> codes;
    // 0, 10 and 31 are control codes and must be dropped; 32 is the lowest code that is kept.
    for (size_t code : {0u, 10u, 31u, 32u, 65u, 0x92u, 255u}) {
        codes.set(code);
    }
    font.AddCharSet(codes);
    EXPECT_EQ(GlyphOrderCodes(font), (std::vector<uint16_t>{32, 65, 0x92, 255}));
}

TEST_F(FontCharsTest, WideCharactersOfAFontThatIsNoLongerWideCountOnlyForEmbeddedFonts) {
    TFlashFont& embedded = Font(0, false);
    TFlashFont& device = Font(0, true);
    for (TFlashFont* font : {&embedded, &device}) {
        font->Wide = true;
        font->AddChar('a');
        // Clearing the flag afterwards leaves 'a' as a character added while the font was wide. An
        // embedded font still reports wide codes because of it, while a device font goes by the
        // flag.
        font->Wide = false;
    }
    EXPECT_TRUE(embedded.HasWideCodes());
    EXPECT_FALSE(device.HasWideCodes());
}

struct TCharsetCase {
    uint8_t Charset;
    uint8_t Encoding;  // after starting from ShiftJIS
    uint8_t LanguageCode;
};

TEST_F(FontCharsTest, CharacterSetsGiveEncodingAndLanguage) {
    const TCharsetCase cases[] = {
        {0, TFlashFont::kEncodingANSI, 0},       {2, TFlashFont::kEncodingANSI, 0},
        {1, TFlashFont::kEncodingUnicode, 0},    {128, TFlashFont::kEncodingShiftJIS, 2},
        {129, TFlashFont::kEncodingShiftJIS, 3}, {134, TFlashFont::kEncodingShiftJIS, 4},
        {136, TFlashFont::kEncodingShiftJIS, 5}, {161, TFlashFont::kEncodingUnicode, 64},
        {204, TFlashFont::kEncodingUnicode, 64},
    };
    for (const TCharsetCase& c : cases) {
        TFlashFont& font = Font();
        // Starting from ShiftJIS makes the ANSI and Unicode rows prove that SetCharset replaces an
        // earlier encoding. The ShiftJIS rows are told apart by their language codes.
        font.Encoding = TFlashFont::kEncodingShiftJIS;
        font.SetCharset(c.Charset);
        EXPECT_EQ(font.Encoding, c.Encoding) << "charset " << int{c.Charset};
        EXPECT_EQ(font.LanguageCode, c.LanguageCode) << "charset " << int{c.Charset};
    }
}

TEST_F(FontCharsTest, AddFontTakesTheDescriptionInTwips) {
    movie.SetPixelUnits(true);
    TFontDescription description{"Times New Roman", -14, true, false, 0};
    TFlashFont* font = movie.AddFont(engine, description, true);
    // A height of -14 pixels becomes 14 * 20 = 280 twips, with the sign dropped.
    EXPECT_EQ(font->Size, 280);
    EXPECT_EQ(font->Name, "Times New Roman");
    EXPECT_TRUE(font->Bold);
    EXPECT_FALSE(font->Italic);
    EXPECT_EQ(font->AsDevice, 1);
    EXPECT_EQ(font->Encoding, TFlashFont::kEncodingANSI);
    EXPECT_EQ(font->CharacterID(), 1);
    EXPECT_EQ(font->Owner(), &movie);
    EXPECT_EQ(movie.Fonts, std::vector<TFlashFont*>{font});
    EXPECT_EQ(movie.ObjectList().size(), 1u);
}

}  // namespace
}  // namespace brv
