// Static texts: one line of glyphs in a DefineText or DefineText2 tag, with indices into the
// font's glyph table, advances scaled to the text height, the baseline and the bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "SwfBytes.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "flash/FlashText.h"
#include "media/font/FontEngine.h"
#include "swf/SwfError.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineText.h"

namespace brv {
namespace {

// Opaque, with alpha in the top byte. Static texts in this colour become DefineText; an alpha of
// 0x80 leads to DefineText2.
constexpr uint32_t kBlack = 0xFF000000;

// value / 1024 * size rounded half to even, independently of the builder's helper.
int32_t Scaled(int32_t value, int32_t size) {
    // Dividing by 1024 is exact in binary floating point, so comparing the fraction with 0.5 finds
    // true ties at the sizes used here.
    const double exact = static_cast<double>(value) * size / 1024;
    const double floor = std::floor(exact);
    const double fraction = exact - floor;
    // lround moves ties away from zero, so it serves only when there is no tie.
    if (fraction != 0.5) {
        return static_cast<int32_t>(std::lround(exact));
    }
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::fmod(floor, 2) == 0 ? floor : floor + 1);
}

class TextStaticTest : public ::testing::Test {
  protected:
    TFontEngine engine;
    TFlashMovie movie{0, 0, 11000, 8000, 12};

    TextStaticTest() { movie.SetPixelUnits(true); }

    // The face name is left at the description's default, which has to be Arial for the expected
    // widths from ArialFace() to match.
    TFlashFont& Font(uint8_t charset = 1, int height = 12) {
        TFontDescription description;
        description.Charset = charset;
        description.Height = height;
        return *movie.AddFont(engine, description, false);
    }
    TFontFace& ArialFace() { return engine.Face("Arial", false, false); }
};

std::vector<uint32_t> Indices(const TSWFTextRecord& record) {
    std::vector<uint32_t> indices;
    for (const TSWFGlyphEntry& entry : record.GlyphEntries) {
        indices.push_back(entry.GlyphIndex);
    }
    return indices;
}

TEST_F(TextStaticTest, ALineOfGlyphsWithScaledAdvancesOnTheBaseline) {
    TFlashFont& font = Font();
    TFlashText* text = movie.AddText("CAB", kBlack, {10, 5, 110, 25}, &font);
    // 12 pixels times 20 twips.
    EXPECT_EQ(text->TextHeight, 240);
    const std::unique_ptr<TSWFDefineText> tag = text->MakeStaticTextTag();
    EXPECT_EQ(tag->TagID, 11);
    EXPECT_EQ(tag->CharacterID, text->CharacterID());
    EXPECT_EQ(tag->TextBounds, TSWFRect(200, 2200, 100, 500));
    ASSERT_EQ(tag->TextRecords.size(), 1u);
    const TSWFTextRecord& record = tag->TextRecords[0];
    EXPECT_EQ(record.FontID(), font.CharacterID());
    EXPECT_EQ(record.TextHeight(), 240);
    EXPECT_EQ(record.TextColor().RGBA(), kBlack);
    EXPECT_TRUE(record.HasXOffset());
    EXPECT_EQ(record.XOffset(), 200);
    EXPECT_TRUE(record.HasYOffset());
    // The offset is the baseline, not the top of the box: the scaled ascent below the top edge,
    // which is 5 pixels or 100 twips.
    EXPECT_EQ(record.YOffset(), Scaled(ArialFace().Metrics().Ascent, 240) + 100);
    // The font's glyphs are ordered by code, A, B, C, whatever order the text uses them in, so
    // "CAB" gives 2, 0, 1.
    EXPECT_EQ(Indices(record), (std::vector<uint32_t>{2, 0, 1}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(record.GlyphEntries[i].GlyphAdvance, Scaled(ArialFace().Advance(u"CAB"[i]), 240));
    }
    // Index 2 needs 2 bits; advances of about 160 twips need 8 bits and a sign bit.
    EXPECT_EQ(tag->GlyphBits, 2);
    EXPECT_EQ(tag->AdvanceBits, 9);
}

struct TBitsCase {
    std::string Text;
    int Height;
    int GlyphBits;
    int AdvanceBits;
};

TEST_F(TextStaticTest, BitWidthsFitTheLargestIndexAndAdvance) {
    // "M" is 853/1024 em wide in the metric-compatible face: 853 * 12 * 20 / 1024 = 199.9.
    const TBitsCase cases[] = {
        {"MMM", 12, 0, 9},        // one glyph, index 0; advance 200
        {"ii", 12, 0, 7},         // advance 53
        {"MNOPQRSTU", 12, 4, 9},  // index 8
        {"MMM", 40, 0, 11},       // advance 666
    };
    for (const TBitsCase& c : cases) {
        SCOPED_TRACE(c.Text + " at " + std::to_string(c.Height));
        // A new font for each case, so that characters of earlier cases do not shift the glyph
        // indices.
        TFlashFont& font = Font(1, c.Height);
        TFlashText* text = movie.AddText(c.Text, kBlack, {0, 0, 300, 50}, &font);
        const std::unique_ptr<TSWFDefineText> tag = text->MakeStaticTextTag();
        EXPECT_EQ(tag->GlyphBits, c.GlyphBits);
        EXPECT_EQ(tag->AdvanceBits, c.AdvanceBits);
        // The widths hold every entry: the tag reads back as written.
        TSWFDefineText read;
        // A width too small for a value would cut off bits, and the entries read back would
        // differ.
        test::ReadTag(test::WriteTag(*tag), read);
        ASSERT_EQ(read.TextRecords.size(), 1u);
        EXPECT_EQ(read.TextRecords[0].GlyphEntries, tag->TextRecords[0].GlyphEntries);
    }
}

TEST_F(TextStaticTest, ATranslucentColourMakesADefineText2) {
    TFlashFont& font = Font();
    TFlashText* text = movie.AddText("x", 0x80336699, {0, 0, 50, 20}, &font);
    const std::unique_ptr<TSWFDefineText> tag = text->MakeStaticTextTag();
    EXPECT_EQ(tag->TagID, 33);
    EXPECT_EQ(tag->TextRecords[0].TextColor().RGBA(), 0x80336699u);
    EXPECT_EQ(test::TagCodes(test::WriteObject(*text)), std::vector<uint16_t>{33});
    // The box starts at x = 0, and a zero offset is not stored in the record.
    EXPECT_FALSE(tag->TextRecords[0].HasXOffset());
    EXPECT_EQ(text->MinVersion(), 3);
}

// 0x92 is the Windows-1252 right single quotation mark.
TEST_F(TextStaticTest, EightBitTextIndexesTheGlyphsInCodeOrder) {
    TFlashFont& font = Font(0);
    // Added before the text so that call order and code order differ. The quotation mark comes
    // later but sorts by its 8-bit code 0x92, ahead of 0xE9, and gets index 1; by Unicode value it
    // would follow U+00E9 and get index 2.
    font.AddChars("\u00E9");
    TFlashText* text = movie.AddTextAt("A\u2019", kBlack, &font, {0, 0}, 0);
    const std::unique_ptr<TSWFDefineText> tag = text->MakeStaticTextTag();
    EXPECT_EQ(Indices(tag->TextRecords[0]), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(font.MakeDefineFont2()->CodeTable, (std::vector<uint16_t>{0x41, 0x92, 0xE9}));
}

TEST_F(TextStaticTest, AnEightBitTextKeepsItsGlyphsWhenItsFontTurnsWideLater) {
    TFlashFont& font = Font(0);
    TFlashText* first = movie.AddTextAt("\u2019!", kBlack, &font, {0, 0}, 0);
    // U+0100 has no Windows-1252 code, so this text turns the font wide and reorders its glyph
    // list. The first text still finds its glyphs because indices are looked up when the tag is
    // made, not when the text is added.
    movie.AddText("\u0100", kBlack, {0, 0, 50, 20}, &font);
    ASSERT_TRUE(font.Wide);
    // List order (Unicode): '!', U+0100, U+2019.
    EXPECT_EQ(Indices(first->MakeStaticTextTag()->TextRecords[0]), (std::vector<uint32_t>{2, 0}));
}

TEST_F(TextStaticTest, TextsAtAPointAreBoxedByTheirExtentAndShiftedByTheirAlignment) {
    // A size at which the measured width is odd, so that centring shows the integer halving.
    int height = 10;
    TTextExtent extent;
    TFlashFont* font = nullptr;
    for (; height < 40; ++height) {
        // Each try adds another font to the movie; the one that ends the search is used for all
        // the texts below.
        font = &Font(0, height);
        extent = font->TextExtent("Page 12");
        if (extent.Width % 2 == 1) {
            break;
        }
    }
    // Fails if no height from 10 to 39 gives an odd width, as the halving would then go untested.
    ASSERT_EQ(extent.Width % 2, 1);
    const std::u16string units = u"Page 12";
    EXPECT_EQ(extent.Width, Scaled(ArialFace().TextExtent(units).Width, height * 20));
    EXPECT_EQ(extent.Height, Scaled(ArialFace().TextExtent(units).Height, height * 20));
    // Indexed by alignment: 0 starts at the point, 1 ends there, and 2 and 3 are both centred on
    // it. The half is rounded down, so a width of 801 would shift by 400.
    const int32_t shifts[] = {0, extent.Width, extent.Width / 2, extent.Width / 2};
    for (int align = 0; align < 4; ++align) {
        SCOPED_TRACE("align " + std::to_string(align));
        TFlashText* text = movie.AddTextAt("Page 12", kBlack, font, {100, 50}, align);
        EXPECT_TRUE(text->AutoSize);
        EXPECT_EQ(text->Align(), align);
        // The point (100, 50) is (2000, 1000) in twips. Alignment moves the box only sideways; its
        // top stays at 1000.
        const int32_t left = 2000 - shifts[align];
        EXPECT_EQ(text->WrittenBounds(),
                  TSWFRect(left, left + extent.Width, 1000, 1000 + extent.Height));
        const std::unique_ptr<TSWFDefineText> tag = text->MakeStaticTextTag();
        EXPECT_EQ(tag->TextBounds, text->WrittenBounds());
        EXPECT_EQ(tag->TextRecords[0].XOffset(), left);
    }
    EXPECT_TRUE(font->Layout());
}

TEST_F(TextStaticTest, FactoriesMarkTheFontAsUsedByStaticTexts) {
    TFlashFont& font = Font();
    TFlashText* text = movie.AddText("a", kBlack, {0, 0, 10, 10}, &font);
    EXPECT_EQ(font.UsedBy, TFlashFont::kUsedByStaticText);
    EXPECT_TRUE(text->UseOutlines);
    EXPECT_FALSE(text->IsEditText());
    EXPECT_EQ(movie.Texts, std::vector<TFlashText*>{text});
    // IDs are handed out in order of creation, and the text directly follows its font.
    EXPECT_EQ(text->CharacterID(), font.CharacterID() + 1);
}

TEST_F(TextStaticTest, AGlyphMissingFromTheFontIsLeftOut) {
    TFlashFont& font = Font();
    // Built by hand because AddText also adds the text's characters to the font. Here the font
    // gets only "b", so "a" and "c" are dropped without an error and the one entry left has index
    // 0.
    TFlashText text;
    text.SetOwner(&movie);
    text.SetFont(&font);
    font.AddWideChars("b");
    text.SetWideText("abc");
    EXPECT_EQ(Indices(text.MakeStaticTextTag()->TextRecords[0]), std::vector<uint32_t>{0});
}

TEST_F(TextStaticTest, ATextWithoutFontCannotBeWritten) {
    TFlashText text;
    text.SetWideText("abc");
    // Both builders throw instead of returning a tag with no font to refer to.
    EXPECT_THROW(text.MakeStaticTextTag(), SwfError);
    EXPECT_THROW(text.MakeEditTextTag(), SwfError);
}

}  // namespace
}  // namespace brv
