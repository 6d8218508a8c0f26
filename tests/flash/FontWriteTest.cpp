// The DefineFont2 tag of an embedded font: codes, advances and layout from the font engine, glyph
// outlines that match the font's own, and the device-font form without glyphs.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BuilderTestSupport.h"
#include "SwfBytes.h"
#include "flash/FlashFont.h"
#include "flash/FlashMovie.h"
#include "flash/FlashText.h"
#include "media/font/FontEngine.h"
#include "swf/chars/text/SWFDefineFont2.h"
#include "swf/shapes/SWFCurvedEdgeRecord.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {
namespace {

// A box of points in em units (y down, as stored).
struct TBox {
    // Starts inside out, so the first point added sets all four sides. A box that received no
    // point keeps its minimum above its maximum.
    int32_t XMin = std::numeric_limits<int32_t>::max();
    int32_t YMin = std::numeric_limits<int32_t>::max();
    int32_t XMax = std::numeric_limits<int32_t>::min();
    int32_t YMax = std::numeric_limits<int32_t>::min();

    void Add(int32_t x, int32_t y) {
        XMin = std::min(XMin, x);
        YMin = std::min(YMin, y);
        XMax = std::max(XMax, x);
        YMax = std::max(YMax, y);
    }
};

// The box of every move point, anchor and control point of a glyph, walking the deltas.
TBox ControlBox(const TSWFShapeRecordList& records) {
    TBox box;
    int32_t x = 0;
    int32_t y = 0;
    for (const auto& record : records) {
        if (record->ShapeRecType == kStyleChangeRecord) {
            const auto& move = static_cast<const TSWFStyleChangeRecord&>(*record);
            // Moves hold absolute coordinates and replace the pen position, while edges below are
            // added to it. A style change without a move leaves the pen where it was.
            if (move.StateMoveTo) {
                x = move.X;
                y = move.Y;
            }
        } else if (record->ShapeRecType == kStraightEdgeRecord) {
            const auto& line = static_cast<const TSWFStraightEdgeRecord&>(*record);
            x += line.X;
            y += line.Y;
        } else if (record->ShapeRecType == kCurvedEdgeRecord) {
            const auto& curve = static_cast<const TSWFCurvedEdgeRecord&>(*record);
            // The control point is relative to the pen and the anchor is relative to the control
            // point. From (10, 10), control (5, 0) and anchor (0, 5) give the points (15, 10) and
            // (15, 15). Control points count because FreeType's control box includes them too.
            box.Add(x + curve.ControlX, y + curve.ControlY);
            x += curve.ControlX + curve.AnchorX;
            y += curve.ControlY + curve.AnchorY;
        } else {
            // Other records hold no point, so the pen position must not be added for them.
            continue;
        }
        box.Add(x, y);
    }
    return box;
}

// FreeType's control box of the unhinted glyph, scaled to the 1024 em and turned y down.
TBox FreeTypeControlBox(const std::string& file, char32_t code) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // FT_LOAD_NO_SCALE leaves the outline in the font's own units, unhinted, which is why the
    // scale below is taken from units_per_EM.
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) {
        throw std::runtime_error("FreeType cannot load a glyph of " + file);
    }
    FT_BBox cbox;
    FT_Outline_Get_CBox(&face->glyph->outline, &cbox);
    // A face with 2048 units per em gives 0.5, so a height of 1400 units becomes 700.
    const double scale = 1024.0 / face->units_per_EM;
    const auto em = [scale](FT_Pos value) { return static_cast<int32_t>(value * scale + 0.5); };
    TBox box;
    // Negating y swaps top and bottom: the font's yMax becomes the smallest y of the box, and its
    // yMin the largest.
    box.Add(em(cbox.xMin), -em(cbox.yMax));
    box.Add(em(cbox.xMax), -em(cbox.yMin));
    // The face goes first, because FT_Done_FreeType also destroys the faces its library still
    // owns.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return box;
}

class FontWriteTest : public ::testing::Test {
  protected:
    TFontEngine engine;
    TFlashMovie movie{0, 0, 11000, 8000, 12};

    TFlashFont& Font(uint8_t charset, bool asDevice = false, std::string name = "Arial") {
        TFontDescription description;
        description.Name = std::move(name);
        description.Charset = charset;
        return *movie.AddFont(engine, description, asDevice);
    }
    TFontFace& ArialFace() { return engine.Face("Arial", false, false); }
    // The tag as written and read back.
    TSWFDefineFont2 WrittenFont(TFlashFont& font) {
        std::vector<uint8_t> bytes = test::WriteObject(font);
        TSWFDefineFont2 tag;
        // Set before the tag is parsed, so that it is read for the same version the font was
        // written for.
        tag.SWFVersion = movie.Version();
        test::ReadTag(bytes, tag);
        return tag;
    }
};

TEST_F(FontWriteTest, LayoutTablesComeFromTheFontEngine) {
    movie.SetVersion(6);
    TFlashFont& font = Font(1);
    // Added out of order on purpose: the space (0x20) has to move in front of 'A' in every table
    // below.
    font.AddWideChars("AB \u00E9");
    font.SetLayout(true);
    const TSWFDefineFont2 tag = WrittenFont(font);

    TFontFace& face = ArialFace();
    EXPECT_EQ(tag.FontID, font.CharacterID());
    EXPECT_EQ(tag.FontName, "Arial");
    ASSERT_TRUE(tag.Layout.has_value());
    EXPECT_TRUE(tag.WideCodes);
    // Character set 1 means Unicode encoding, so neither of the two encoding flags is set.
    EXPECT_FALSE(tag.ANSI);
    EXPECT_FALSE(tag.ShiftJIS);
    EXPECT_FALSE(tag.SmallText);
    EXPECT_EQ(tag.CodeTable, (std::vector<uint16_t>{' ', 'A', 'B', 0xE9}));
    EXPECT_EQ(tag.Layout->FontAscent, face.Metrics().Ascent);
    EXPECT_EQ(tag.Layout->FontDescent, face.Metrics().Descent);
    EXPECT_EQ(tag.Layout->FontLeading, face.Metrics().InternalLeading);
    std::vector<int16_t> advances;
    // The expected advances are listed in the sorted order of the code table, not in the order the
    // text was added.
    for (char16_t code : std::u16string(u" AB\u00E9")) {
        advances.push_back(static_cast<int16_t>(face.Advance(code)));
    }
    EXPECT_EQ(tag.Layout->FontAdvanceTable, advances);
    // The bounds table has one rectangle for each glyph, all left at their default value.
    EXPECT_EQ(tag.Layout->FontBoundsTable, std::vector<TSWFRect>(4));
    EXPECT_TRUE(tag.Layout->FontKerningTable.empty());
    ASSERT_EQ(tag.GlyphShapeTable.size(), 4u);
    // The space has no outline: nothing but the first style-change record.
    EXPECT_LE(tag.GlyphShapeTable[0].size(), 2u);
    // 'A' proves that outlines are really written; the space alone would also pass with empty
    // shapes.
    EXPECT_GT(tag.GlyphShapeTable[1].size(), 5u);
}

TEST_F(FontWriteTest, GlyphOutlinesAreTheFontsOwnTurnedUpsideDown) {
    TFlashFont& font = Font(1);
    font.AddWideChars("AgO%");
    // Renders without writing a tag, so the loop can read the records straight from the
    // characters.
    font.RenderGlyphs();
    // The engine names the font file it resolved, and FreeType then loads that same file
    // independently of the engine, which gives an outside reference for the outlines.
    const std::string file = engine.Resolve(BuildLogFont("Arial", false, false)).File;
    for (const auto& character : font.Chars()) {
        SCOPED_TRACE(std::string(1, static_cast<char>(character->Code())));
        const TBox expected = FreeTypeControlBox(file, character->Unicode());
        const TBox actual = ControlBox(character->GlyphRecords());
        // One unit of the 1024 em is allowed, because the expected sides are rounded to whole
        // units.
        EXPECT_NEAR(actual.XMin, expected.XMin, 1);
        EXPECT_NEAR(actual.XMax, expected.XMax, 1);
        EXPECT_NEAR(actual.YMin, expected.YMin, 1);
        EXPECT_NEAR(actual.YMax, expected.YMax, 1);
        EXPECT_EQ(character->Advance, ArialFace().Advance(character->Unicode()));
    }
}

TEST_F(FontWriteTest, EightBitFontsWriteEntriesInCodeOrder) {
    TFlashFont& font = Font(0);
    font.AddChars("A\u2019\u00E9");
    font.SetLayout(true);
    const TSWFDefineFont2 tag = WrittenFont(font);
    EXPECT_TRUE(tag.ANSI);
    EXPECT_FALSE(tag.WideCodes);
    // Code order puts the quote (0x92) before e acute (0xE9), although its Unicode value U+2019 is
    // the higher one.
    EXPECT_EQ(tag.CodeTable, (std::vector<uint16_t>{0x41, 0x92, 0xE9}));
    TFontFace& face = ArialFace();
    ASSERT_TRUE(tag.Layout.has_value());
    // Advances must move together with their codes. They are looked up by Unicode value, so 0x92
    // takes the advance of U+2019.
    EXPECT_EQ(tag.Layout->FontAdvanceTable,
              (std::vector<int16_t>{static_cast<int16_t>(face.Advance(u'A')),
                                    static_cast<int16_t>(face.Advance(u'\u2019')),
                                    static_cast<int16_t>(face.Advance(u'\u00E9'))}));
    // The glyphs go with their codes: the quote is the narrowest of the three.
    EXPECT_LT(ControlBox(tag.GlyphShapeTable[1]).XMax, ControlBox(tag.GlyphShapeTable[0]).XMax);
}

TEST_F(FontWriteTest, AFontOfTheDefaultCharacterSetWritesUnicodeCodesForEightBitText) {
    TFlashFont& font = Font(1);
    font.AddChars("A\u2019");
    const TSWFDefineFont2 tag = WrittenFont(font);
    EXPECT_TRUE(tag.WideCodes);
    EXPECT_FALSE(tag.ANSI);
    // The quote was added as 8-bit code 0x92, but a tag with wide codes has to carry its Unicode
    // value.
    EXPECT_EQ(tag.CodeTable, (std::vector<uint16_t>{0x41, 0x2019}));
    // SetLayout was not called, so the tag has no layout block.
    EXPECT_FALSE(tag.Layout.has_value());
}

TEST_F(FontWriteTest, ADeviceFontOfEditTextsOnlyHasLayoutButNoGlyphs) {
    TFlashFont& font = Font(1, true);
    // The edit text is the font's only user. The player draws such text with a system font, so no
    // glyph of "Hello" has to be embedded.
    movie.AddDynamicText("", "Hello", {0, 0, 100, 20}, &font, 0xFF000000);
    // The tag object is checked before it is serialized, because the layout it holds here is lost
    // once it is written without codes.
    const std::unique_ptr<TSWFDefineFont2> made = font.MakeDefineFont2();
    ASSERT_TRUE(made->Layout.has_value());
    EXPECT_GT(made->Layout->FontAscent, 0);
    EXPECT_GT(made->Layout->FontDescent, 0);
    EXPECT_TRUE(made->CodeTable.empty());
    EXPECT_TRUE(made->GlyphShapeTable.empty());
    // The tag writes no layout block without codes, and marks the empty code table ANSI.
    const TSWFDefineFont2 tag = WrittenFont(font);
    EXPECT_FALSE(tag.Layout.has_value());
    EXPECT_TRUE(tag.ANSI);
    EXPECT_EQ(tag.FontName, "Arial");
}

TEST_F(FontWriteTest, ADeviceFontOfAStaticTextHasGlyphs) {
    TFlashFont& font = Font(1, true);
    movie.AddText("Hi", 0xFF000000, {0, 0, 100, 20}, &font);
    // No character was added by hand: AddText put those of its string into the font. Static text
    // refers to glyphs by index, so they are needed even for a device font.
    EXPECT_EQ(font.MakeDefineFont2()->CodeTable, (std::vector<uint16_t>{'H', 'i'}));
}

TEST_F(FontWriteTest, StyleFlagsNameAndVersionGoIntoTheTag) {
    movie.SetVersion(5);
    // Character set 128 selects ShiftJIS with language code 2, which the tag has to repeat.
    TFontDescription description{"Courier New", 20, true, true, 128};
    TFlashFont* font = movie.AddFont(engine, description, false);
    const std::unique_ptr<TSWFDefineFont2> tag = font->MakeDefineFont2();
    EXPECT_EQ(tag->SWFVersion, 5);
    EXPECT_EQ(tag->FontName, "Courier New");
    EXPECT_TRUE(tag->Bold);
    EXPECT_TRUE(tag->Italic);
    EXPECT_TRUE(tag->ShiftJIS);
    EXPECT_FALSE(tag->ANSI);
    EXPECT_EQ(tag->LanguageCode, 2);
    // This is the lowest version that knows DefineFont2 and does not depend on the movie's version
    // 5.
    EXPECT_EQ(font->MinVersion(), 3);
    EXPECT_TRUE(font->IsResourceDefinition());
}

TEST_F(FontWriteTest, AFontWithoutMovieWritesForVersion6) {
    // Built directly on the engine, so there is no owner to ask for a version and the default of 6
    // applies.
    TFlashFont font(engine);
    font.Name = "Arial";
    EXPECT_EQ(font.MakeDefineFont2()->SWFVersion, 6);
}

TEST_F(FontWriteTest, AssignCopiesCharactersWithTheirOutlines) {
    TFlashFont& font = Font(0);
    font.AddChars("Ox");
    font.SetLayout(true);
    // Rendered before the copy is made, so that Assign has finished outlines to take over.
    font.RenderGlyphs();
    TFlashFont copy(engine);
    copy.Assign(font);
    EXPECT_EQ(copy.CharacterID(), font.CharacterID());
    EXPECT_EQ(copy.Name, font.Name);
    EXPECT_TRUE(copy.Layout());
    ASSERT_EQ(copy.Chars().size(), 2u);
    // The copy owns characters of its own; sharing them would tie it to the lifetime of the source
    // font.
    EXPECT_NE(copy.Chars()[0].get(), font.Chars()[0].get());
    EXPECT_TRUE(copy.Chars()[0]->Rendered());
    // Equal bytes cover what the checks above leave out, such as codes, advances and outlines.
    EXPECT_EQ(test::WriteObject(copy), test::WriteObject(font));
}

}  // namespace
}  // namespace brv
