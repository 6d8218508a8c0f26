// Font tags: DefineFont, DefineFontInfo and DefineFontInfo2, DefineFont2 and DefineFont3,
// DefineFontAlignZones, CSMTextSettings.
#include <gtest/gtest.h>

#include "CharCases.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/chars/text/SWFCSMTextSettings.h"
#include "swf/chars/text/SWFDefineFont.h"
#include "swf/chars/text/SWFDefineFont2.h"
#include "swf/chars/text/SWFDefineFontAlignZones.h"
#include "swf/chars/text/SWFDefineFontInfo.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {

using test::Hex;
using test::ToHex;

namespace {

std::unique_ptr<TSWFStyleChangeRecord> MoveTo(int32_t x, int32_t y) {
    auto record = std::make_unique<TSWFStyleChangeRecord>();
    record->StateMoveTo = true;
    record->X = x;
    record->Y = y;
    return record;
}

// A move to (2, 2) selecting fill style 1, a line of (5, 0), the end record.
TSWFShapeRecordList Dash() {
    TSWFShapeRecordList glyph;
    auto move = MoveTo(2, 2);
    move->SetFillStyle1(1);
    glyph.push_back(std::move(move));
    glyph.push_back(std::make_unique<TSWFStraightEdgeRecord>(5, 0));
    glyph.push_back(std::make_unique<TSWFEndShapeRecord>());
    return glyph;
}

std::unique_ptr<TSWFDefineFont2> LayoutFont() {
    auto font = std::make_unique<TSWFDefineFont2>();
    font->FontID = 1;
    font->Bold = true;
    font->FontName = "A";
    font->SWFVersion = 6;
    TSWFShapeRecordList glyph;
    glyph.push_back(MoveTo(1, 1));  // selects no fill: written with fill style 1 = 1
    glyph.push_back(std::make_unique<TSWFEndShapeRecord>());
    font->GlyphShapeTable.push_back(std::move(glyph));
    font->CodeTable = {0x41};
    font->Layout = TSWFFontLayout{.FontAscent = 900,
                                  .FontDescent = 200,
                                  .FontLeading = 20,
                                  .FontAdvanceTable = {600},
                                  .FontBoundsTable = {TSWFRect(0, 500, -700, 0)},
                                  .FontKerningTable = {{0x41, 0x42, -10}}};
    return font;
}

}  // namespace

std::vector<TTagCase> CharFontCases() {
    return {
        // 10 * 64 + 14 = 0x28E; FontID 1; offsets 4 and 6 from the table start; glyph 0 empty
        // (0x10, six 0 bits); glyph 1: 0x10, then 000101 (style change: fill 1, move),
        // 00011 (3 move bits), 010 010 (2, 2), 1 (fill 1 in one bit), 11 0010 0 0 0101 (straight,
        // 4 bits, horizontal, 5), 000000 (end), padded: 14 69 72 14 00.
        {"DefineFont", 1,
         [] {
             auto font = std::make_unique<TSWFDefineFont>();
             font->FontID = 1;
             font->GlyphShapeTable.emplace_back();
             font->GlyphShapeTable.push_back(Dash());
             return font;
         },
         "8E 02  01 00  04 00 06 00  10 00  10 14 69 72 14 00"},
        // Without glyphs: FontID and a single 16-bit 0.
        {"DefineFont without glyphs", 1,
         [] {
             auto font = std::make_unique<TSWFDefineFont>();
             font->FontID = 2;
             return font;
         },
         "84 02  02 00  00 00"},
        // 48 * 64 + 38 = 0xC26. FontID 1; flags HasLayout | Bold = 81; language 0; name "A";
        // 1 glyph; offsets 4 (glyph) and 8 (code table); glyph 0x10, 001101 (line, fill 1, move),
        // 00010 01 01 (move to 1, 1), 1 (fill 1 = 1), 000000 (end), padded: 34 4B 00; code 0x41;
        // ascent 900, descent 200, leading 20; advance 600; bounds RECT 01011 (11 bits) 0, 500,
        // -700, 0: 58 00 3E 95 10 00 00; 1 kerning record 'A' 'B' -10.
        {"DefineFont2 with layout", 3, [] { return LayoutFont(); },
         "26 0C  01 00  81  00  01 41  01 00  04 00 08 00  10 34 4B 00  41"
         "  84 03  C8 00  14 00  58 02  58 00 3E 95 10 00 00  01 00  41 42 F6 FF"},
        // 75 * 64 + 16 = 0x12D0. FontID 2; flags WideCodes = 04; name "B"; an empty glyph; the
        // 16-bit code 0x20AC.
        {"DefineFont3", 8,
         [] {
             auto font = std::make_unique<TSWFDefineFont3>();
             font->FontID = 2;
             font->FontName = "B";
             font->SWFVersion = 8;
             font->GlyphShapeTable.emplace_back();
             font->CodeTable = {0x20AC};
             return font;
         },
         "D0 12  02 00  04  00  01 42  01 00  04 00 06 00  10 00  AC 20"},
        // 73 * 64 + 13 = 0x124D. FontID 1; hint 1 in the top two bits; one record of two zones
        // and ZoneMaskX.
        {"DefineFontAlignZones", 8,
         [] {
             auto zones = std::make_unique<TSWFDefineFontAlignZones>();
             zones->FontID = 1;
             zones->CSMTableHint = 1;
             TSWFZoneRecord record;
             record.ZoneData = {{0x1234, 0x5678}, {0x0000, 0x3C00}};
             record.ZoneMaskX = true;
             zones->ZoneTable.push_back(record);
             return zones;
         },
         "4D 12  01 00  40  02  34 12 78 56  00 00 00 3C  01"},
        // 74 * 64 + 12 = 0x128C. TextID 2; 01 010 000 (flash type 1, grid fit 2); thickness 0.0,
        // sharpness 1.0 as 32-bit floats; a 0 byte.
        {"CSMTextSettings", 8,
         [] {
             auto settings = std::make_unique<TSWFCSMTextSettings>();
             settings->TextID = 2;
             settings->UseFlashType = 1;
             settings->GridFit = 2;
             settings->Sharpness = 1.0f;
             return settings;
         },
         "8C 12  02 00  50  00 00 00 00  00 00 80 3F  00"},
    };
}

INSTANTIATE_TEST_SUITE_P(CharFonts, TagGolden, ::testing::ValuesIn(CharFontCases()), CaseName);

namespace {

TEST(CharFont, FontInfoIsWrittenWithItsVersionsEncoding) {
    struct Case {
        std::function<std::unique_ptr<TSWFDefineFontInfo>()> Make;
        int Version;
        const char* Bytes;
    };
    const Case cases[] = {
        // 13 * 64 + 7: FontID 1; name "é" as one 8-bit byte; ANSI | Bold = 0A; codes 'A', 'B'.
        {[] { return std::make_unique<TSWFDefineFontInfo>(); }, 5,
         "47 03  01 00  01 E9  0A  41 42"},
        // From version 6 the name is UTF-8.
        {[] { return std::make_unique<TSWFDefineFontInfo>(); }, 6,
         "48 03  01 00  02 C3 A9  0A  41 42"},
        // 62 * 64 + 11: DefineFontInfo2: UTF-8 whatever the version, WideCodes written set (0B),
        // language 1, 16-bit codes.
        {[] { return std::make_unique<TSWFDefineFontInfo2>(); }, 5,
         "8B 0F  01 00  02 C3 A9  0B  01  41 00 42 00"},
    };
    for (const Case& c : cases) {
        auto info = c.Make();
        info->FontID = 1;
        info->FontName = "\xC3\xA9";
        info->ANSI = true;
        info->Bold = true;
        info->CodeTable = {'A', 'B'};
        info->SWFVersion = c.Version;
        if (auto* info2 = dynamic_cast<TSWFDefineFontInfo2*>(info.get())) {
            info2->LanguageCode = 1;
            info2->WideCodes = false;  // written as 1 all the same
        }
        EXPECT_EQ(ToHex(test::WriteTag(*info)), ToHex(Hex(c.Bytes)));
    }
}

// An SWF 5 file: header, DefineFont of 5 empty glyphs, DefineFontInfo, End.
std::vector<uint8_t> FontFile(const std::string& fontInfoTag) {
    const std::string tags =
        // 10 * 64 + 22 = 0x296: FontID 1, offsets 10, 12, 14, 16, 18, five empty glyphs.
        "96 02  01 00  0A 00 0C 00 0E 00 10 00 12 00  10 00 10 00 10 00 10 00 10 00" + fontInfoTag +
        "00 00";
    auto file = Hex("46 57 53 05 00 00 00 00  00  00 0C  01 00" + tags);
    file[4] = static_cast<uint8_t>(file.size());
    return file;
}

TEST(CharFont, FontInfoReadsOneCodePerGlyphOfTheLastDefineFont) {
    // 13 * 64 + 12: FontID 1, name "Abc", ANSI | Bold, five 8-bit codes.
    TSWFStreamReader reader(FontFile("4C 03  01 00  03 41 62 63  0A  41 42 43 44 45"));
    reader.ReadBody();
    ASSERT_EQ(reader.TagList.size(), 3u);
    const auto& info = dynamic_cast<const TSWFDefineFontInfo&>(*reader.TagList[1].TagObject);
    EXPECT_EQ(info.CodeTable, (std::vector<uint16_t>{'A', 'B', 'C', 'D', 'E'}));
    EXPECT_EQ(info.FontName, "Abc");
    EXPECT_TRUE(info.ANSI && info.Bold && !info.Italic && !info.WideCodes);
}

TEST(CharFont, FontInfoWithFewerCodesThanGlyphsIsDamaged) {
    TSWFStreamReader reader(FontFile("4A 03  01 00  03 41 62 63  0A  41 42 43"));
    try {
        reader.ReadBody();
        FAIL() << "no error";
    } catch (const SwfError& e) {
        EXPECT_NE(std::string(e.what()).find("DefineFontInfo"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("5 entries"), std::string::npos) << e.what();
    }
}

TEST(CharFont, GlyphCountIsRememberedPerFileNotProgramWide) {
    TSWFStreamReader first(FontFile("4C 03  01 00  03 41 62 63  0A  41 42 43 44 45"));
    first.ReadBody();
    // A file whose DefineFontInfo has no DefineFont before it reads no codes.
    auto file =
        Hex("46 57 53 05 00 00 00 00  00  00 0C  01 00  4C 03 01 00 03 41 62 63 0A"
            "41 42 43 44 45  00 00");
    file[4] = static_cast<uint8_t>(file.size());
    TSWFStreamReader second(file);
    second.ReadBody();
    const auto& info = dynamic_cast<const TSWFDefineFontInfo&>(*second.TagList[0].TagObject);
    EXPECT_TRUE(info.CodeTable.empty());
}

TEST(CharFont, Font2WithoutCodesIsWrittenAnsiWithoutLayout) {
    TSWFDefineFont2 font;
    font.FontID = 3;
    font.Layout.emplace();
    font.FontName = "F";
    // 48 * 64 + 10: flags ANSI only; name "F"; no glyphs; the code-table offset 2.
    EXPECT_EQ(ToHex(test::WriteTag(font)), ToHex(Hex("0A 0C  03 00  10  00  01 46  00 00  02 00")));
}

TEST(CharFont, Font2GlyphFillSelection) {
    // The first record selects fill style 1 = 1 and marks its line style present when it selects
    // no fill or fill style 1 with index 0; other records and selections stay.
    struct Case {
        bool Fill0, Fill1;
        uint16_t Fill1Index;
        bool ExpectFill0, ExpectLine;
        uint16_t ExpectFill1;
    };
    const Case cases[] = {
        {false, false, 0, false, true, 1},
        {true, true, 0, false, true, 1},
        {true, false, 0, true, false, 0},
        {false, true, 2, false, false, 2},
    };
    for (const Case& c : cases) {
        TSWFDefineFont2 font;
        font.CodeTable = {'a'};
        auto record = MoveTo(0, 0);
        if (c.Fill0) {
            record->SetFillStyle0(1);
        }
        if (c.Fill1) {
            record->SetFillStyle1(c.Fill1Index);
        }
        TSWFShapeRecordList glyph;
        glyph.push_back(std::move(record));
        font.GlyphShapeTable.push_back(std::move(glyph));
        test::WriteTag(font);
        const auto& first = dynamic_cast<const TSWFStyleChangeRecord&>(*font.GlyphShapeTable[0][0]);
        EXPECT_EQ(first.StateFillStyle0, c.ExpectFill0);
        EXPECT_EQ(first.StateLineStyle, c.ExpectLine);
        EXPECT_EQ(first.FillStyle1(), c.ExpectFill1);
    }
}

TEST(CharFont, Font2GlyphsBeyondSixteenBitOffsetsGetWideOffsets) {
    TSWFDefineFont2 font;
    font.FontID = 1;
    font.CodeTable = {'a', 'b'};
    TSWFShapeRecordList big;
    for (int i = 0; i < 25000; ++i) {
        big.push_back(std::make_unique<TSWFStraightEdgeRecord>(100, i % 2 ? 100 : -100));
    }
    font.GlyphShapeTable.push_back(std::move(big));
    font.GlyphShapeTable.emplace_back();
    const auto bytes = test::WriteTag(font);
    EXPECT_EQ(bytes[6 + 2] & 0x08, 0x08) << "WideOffsets";

    TSWFDefineFont2 read;
    test::ReadTag(bytes, read);
    EXPECT_TRUE(read.WideOffsets);
    ASSERT_EQ(read.GlyphShapeTable.size(), 2u);
    EXPECT_EQ(read.GlyphShapeTable[0].size(), 25001u);  // the edges and an end record
    EXPECT_EQ(read.CodeTable, font.CodeTable);
    EXPECT_EQ(ToHex(test::WriteTag(read)), ToHex(bytes));
}

TEST(CharFont, Font2ReadsItsFieldsBack) {
    const auto original = LayoutFont();
    const auto bytes = test::WriteTag(*original);
    TSWFDefineFont2 font;
    font.SetReadOptions(6, false);
    test::ReadTag(bytes, font);
    EXPECT_EQ(font.FontName, "A");
    EXPECT_EQ(font.CodeTable, original->CodeTable);
    EXPECT_EQ(font.Layout, original->Layout);
    EXPECT_TRUE(font.Bold && !font.Italic && !font.WideCodes);
}

TEST(CharFont, Font2WithoutCodeTableOffsetReadsAsEmpty) {
    // Some tools end a font without glyphs after NumGlyphs.
    TSWFDefineFont3 font;
    test::ReadTag(Hex("CD 12  01 00  04  01  06 5F 73 61 6E 73 00  00 00"), font);
    EXPECT_EQ(font.FontName, "_sans");
    EXPECT_TRUE(font.GlyphShapeTable.empty());
    EXPECT_TRUE(font.CodeTable.empty());
}

}  // namespace
}  // namespace brv
