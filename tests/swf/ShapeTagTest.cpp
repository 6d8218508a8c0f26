// DefineShape, DefineShape2, DefineShape3 and DefineShape4: whole tags hand-worked bit by bit from
// the published layouts, written and read back; the shape-level rules; damaged bodies.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GoldenCase.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/TagFactory.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFCurvedEdgeRecord.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/shapes/SWFDefineShape4.h"
#include "swf/shapes/SWFLineStyle2.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {
namespace {

using test::Hex;
using test::ReadTag;
using test::ToHex;
using test::WriteTag;

// ---------------------------------------------------------------- building shapes

TSWFStyleChangeRecord& AddStyleChange(TSWFDefineShape& shape) {
    auto record = std::make_unique<TSWFStyleChangeRecord>();
    auto& ref = *record;
    shape.Records.push_back(std::move(record));
    return ref;
}

void AddMove(TSWFStyleChangeRecord& record, int32_t x, int32_t y) {
    record.StateMoveTo = true;
    record.X = x;
    record.Y = y;
}

void AddLine(TSWFDefineShape& shape, int32_t dx, int32_t dy) {
    shape.Records.push_back(std::make_unique<TSWFStraightEdgeRecord>(dx, dy));
}

void AddEnd(TSWFDefineShape& shape) {
    shape.Records.push_back(std::make_unique<TSWFEndShapeRecord>());
}

std::unique_ptr<TSWFColorFill> ColorFill(uint32_t rgba) {
    auto fill = std::make_unique<TSWFColorFill>();
    fill->Color.SetRGBA(rgba);
    return fill;
}

std::unique_ptr<TSWFLineStyle> PlainLine(uint16_t width, uint32_t rgba) {
    auto style = std::make_unique<TSWFLineStyle>();
    style->Width = width;
    style->Color.SetRGBA(rgba);
    return style;
}

// Record kinds in order: S style change, L straight, C curve, E end.
std::string Kinds(const TSWFShapeRecordList& records) {
    std::string kinds;
    for (const auto& record : records) {
        kinds += "ESLC"[record->ShapeRecType];
    }
    return kinds;
}

std::unique_ptr<TSWFDefineShape> RedSquare() {
    // 100 x 100 pixels as the builder draws it: fill 1 on the right of clockwise edges.
    auto shape = std::make_unique<TSWFDefineShape>();
    shape->ShapeID = 1;
    shape->ShapeBounds = TSWFRect(0, 2000, 0, 2000);
    shape->FillStyles.push_back(ColorFill(0xFF0000FF));
    AddStyleChange(*shape).SetFillStyle1(1);
    AddLine(*shape, 2000, 0);
    AddLine(*shape, 0, 2000);
    AddLine(*shape, -2000, 0);
    AddLine(*shape, 0, -2000);
    AddEnd(*shape);
    return shape;
}

std::unique_ptr<TSWFDefineShape> BlueOutline() {
    auto shape = std::make_unique<TSWFDefineShape2>();
    shape->ShapeID = 2;
    shape->ShapeBounds = TSWFRect(-10, 10, -10, 10);
    shape->LineStyles.push_back(PlainLine(20, 0xFFFF0000));
    auto& start = AddStyleChange(*shape);
    AddMove(start, -10, -10);
    start.SetLineStyle(1);
    shape->Records.push_back(std::make_unique<TSWFCurvedEdgeRecord>(20, 0, 0, 20));
    AddLine(*shape, -20, -20);
    AddEnd(*shape);
    return shape;
}

std::unique_ptr<TSWFDefineShape> TranslucentWithNewStyles() {
    auto shape = std::make_unique<TSWFDefineShape3>();
    shape->ShapeID = 3;
    shape->ShapeBounds = TSWFRect(0, 20, 0, 20);
    shape->FillStyles.push_back(ColorFill(0x800000FF));
    AddStyleChange(*shape).SetFillStyle0(1);
    AddLine(*shape, 20, 0);
    auto& restyle = AddStyleChange(*shape);
    AddMove(restyle, 0, 20);
    restyle.SetFillStyle1(1);
    restyle.NewFillStyles().push_back(ColorFill(0xFF00FF00));
    restyle.NewLineStyles().push_back(PlainLine(40, 0xFF000000));
    AddStyleChange(*shape).SetLineStyle(1);
    AddLine(*shape, 0, -20);
    AddEnd(*shape);
    return shape;
}

std::unique_ptr<TSWFDefineShape> NonScalingStroke() {
    auto shape = std::make_unique<TSWFDefineShape4>();
    shape->ShapeID = 4;
    shape->ShapeBounds = TSWFRect(-10, 10, -10, 10);
    shape->EdgeBounds = TSWFRect(0, 20, 0, 20);
    auto line = std::make_unique<TSWFLineStyle2>();
    line->Width = 20;
    line->JoinStyle = TSWFLineStyle2::kMiterJoin;
    line->NoHScaleFlag = true;
    line->PixelHintingFlag = true;
    line->EndCapStyle = TSWFLineStyle2::kSquareCap;
    line->MiterLimitFactor = 3.0;
    line->Color.SetRGBA(0x44332211);
    shape->LineStyles.push_back(std::move(line));
    auto& start = AddStyleChange(*shape);
    AddMove(start, -10, -10);
    start.SetLineStyle(1);
    AddLine(*shape, 0, 20);
    AddEnd(*shape);
    return shape;
}

std::unique_ptr<TSWFDefineShape> NewShape(uint16_t code) {
    for (const TTagClassInfo& info : ShapeTagClasses()) {
        if (info.Code == code) {
            auto tag = info.Create();
            return std::unique_ptr<TSWFDefineShape>(static_cast<TSWFDefineShape*>(tag.release()));
        }
    }
    throw std::logic_error("no shape class for code " + std::to_string(code));
}

// ---------------------------------------------------------------- the golden table

// Whole shape tags, read into a tag of the shape class of the case's code.
struct TShapeTagKind {
    using Object = TSWFDefineShape;
    struct Context {
        const char* Kinds = "";  // record kinds read back
    };

    static std::vector<uint8_t> Write(Object& shape, const Context&) { return WriteTag(shape); }
    static std::unique_ptr<Object> Read(const std::vector<uint8_t>& bytes, const Object& like,
                                        const Context& c) {
        auto read = NewShape(like.TagID);
        ReadTag(bytes, *read);
        EXPECT_EQ(Kinds(read->Records), c.Kinds);
        return read;
    }
    static std::unique_ptr<Object> Copy(const Object& shape) {
        return std::unique_ptr<Object>(static_cast<Object*>(shape.Clone().release()));
    }
    static int Version(const Object& shape) { return shape.MinVersion(); }
    // The key fields: the ID, the bounds, the alpha format and the style and record counts.
    static std::string Describe(const Object& shape) {
        const TSWFRect& b = shape.ShapeBounds;
        return "ID " + std::to_string(shape.ShapeID) + " bounds " + std::to_string(b.XMin()) +
               ".." + std::to_string(b.XMax()) + " x " + std::to_string(b.YMin()) + ".." +
               std::to_string(b.YMax()) + (shape.HasAlpha ? " RGBA" : " RGB") + ", " +
               std::to_string(shape.FillStyles.size()) + " fills, " +
               std::to_string(shape.LineStyles.size()) + " lines, " + Kinds(shape.Records);
    }
};

// (name, the lowest SWF version that holds the tag, shape, bytes, record kinds read back)
using TShapeCase = test::TGoldenCase<TShapeTagKind>;
using ShapeTagGolden = test::TGolden<TShapeTagKind>;

const TShapeCase kShapeCases[] = {
    // Header 9C 00: code 2 * 64 + 28 bytes. ShapeID 1.
    // RECT: n = 12 (2000 = 11 bits + sign): 01100, 0, 2000, 0, 2000 in 12 bits each, 3 pad bits.
    // Fills: 01, type 00, RGB FF 00 00. Lines: 00. Bit counts: 0001 (1 fill) 0000.
    // Records: 000100 1 (fill1 = 1, no move);
    //   11 1010 0 0 011111010000 (2000, 0)  11 1010 0 1 011111010000 (0, 2000)
    //   11 1010 0 0 100000110000 (-2000, 0) 11 1010 0 1 100000110000 (0, -2000)
    //   000000 end, 3 pad bits.
    {"DefineShape red square",
     1,
     RedSquare,
     "9C 00  01 00  60 00 3E 80 00 3E 80  01 00 FF 00 00  00  10"
     "  13 D0 FA 1D 2F A1 D1 06 1D 30 60 00",
     {"SLLLLE"}},
    // Header 98 05: 22 * 64 + 24. ShapeID 2. RECT: 00101, -10, 10, -10, 10 in 5 bits.
    // Fills: 00. Lines: 01, width 20, RGB 00 00 FF. Bit counts: 0000 0001.
    // Records: 001001 (line, move) 00101 10110 10110 (-10, -10) 1 (line 1);
    //   10 0100 010100 000000 000000 010100 (curve 20,0 0,20);
    //   11 0100 1 101100 101100 (-20, -20); 000000 end.
    {"DefineShape2 blue outline",
     2,
     BlueOutline,
     "98 05  02 00  2D 95 65 00  00  01 14 00 00 00 FF  01  24 B6 B6 45 00 01 4D 36 58 00",
     {"SCLE"}},
    // Header 26 08: 32 * 64 + 38. ShapeID 3. RECT: 00110, 0, 20, 0, 20 in 6 bits.
    // Fills: 01, type 00, RGBA FF 00 00 80. Lines: 00. Bit counts: 0001 0000.
    // Records: 000010 1 (fill0 = 1); 11 0100 0 0 010100 (20, 0);
    //   010101 (new styles, fill1, move) 00110 000000 010100 (0, 20) 1 (fill1 = 1), pad;
    //   new fills 01, type 00, RGBA 00 FF 00 FF; new lines 01, width 40, RGBA 00 00 00 FF;
    //   new bit counts 0001 0001; 001000 1 (line = 1); 11 0100 0 1 101100 (0, -20); 000000 end.
    {"DefineShape3 new styles",
     3,
     TranslucentWithNewStyles,
     "26 08  03 00  30 0A 00 A0  01 00 FF 00 00 80  00  10  0B A0 A2 A6 01 48"
     "  01 00 00 FF 00 FF  01 28 00 00 00 00 FF  11 23 A3 60 00",
     {"SLSSLE"}},
    // Header DE 14: 83 * 64 + 30. ShapeID 4. RECT -10..10 as above; EdgeBounds 0..20 as above;
    // flags 02 (a non-scaling stroke only). Fills: 00. Lines: 01, width 20,
    // 00 10 0 1 0 1 00000 0 10 (round start, miter, NoHScale, hinting, square end), miter 3.0
    // = 00 03, RGBA 11 22 33 44. Bit counts: 0000 0001.
    // Records: 001001 00101 10110 10110 1 (move -10,-10, line 1); 11 0100 0 1 010100 (0, 20);
    //   000000 end.
    {"DefineShape4 non-scaling stroke",
     8,
     NonScalingStroke,
     "DE 14  04 00  2D 95 65 00  30 0A 00 A0  02  00  01 14 00 25 02 00 03 11 22 33 44  01"
     "  24 B6 B7 45 40 00",
     {"SLE"}},
};

BRV_GOLDEN_TESTS(ShapeTagGolden)
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTagGolden, ::testing::ValuesIn(kShapeCases),
                         test::GoldenCaseName);

TEST(ShapeTags, ReadFieldsMatchTheBytes) {
    auto shape = NewShape(TSWFDefineShape3::kCode);
    ReadTag(Hex(kShapeCases[2].Bytes), *shape);
    const auto& fill = dynamic_cast<const TSWFColorFill&>(*shape->FillStyles.at(0));
    EXPECT_EQ(fill.Color.RGBA(), 0x800000FFu);
    const auto& restyle = dynamic_cast<const TSWFStyleChangeRecord&>(*shape->Records.at(2));
    EXPECT_TRUE(restyle.StateMoveTo && restyle.StateFillStyle1 && restyle.StateNewStyles);
    EXPECT_EQ(restyle.Y, 20);
    EXPECT_EQ(restyle.FillStyle1(), 1);
    ASSERT_EQ(restyle.GetNewLineStyles().size(), 1u);
    EXPECT_EQ(restyle.GetNewLineStyles()[0]->Width, 40);
    EXPECT_EQ(restyle.GetNewLineStyles()[0]->Color.RGBA(), 0xFF000000u);
    const auto& lineOn = dynamic_cast<const TSWFStyleChangeRecord&>(*shape->Records.at(3));
    EXPECT_EQ(lineOn.NumLineBits, 1) << "read with the bit counts of the new styles";
    EXPECT_EQ(lineOn.LineStyle(), 1);
    const auto& edge = dynamic_cast<const TSWFStraightEdgeRecord&>(*shape->Records.at(4));
    EXPECT_EQ(edge.X, 0);
    EXPECT_EQ(edge.Y, -20);

    auto shape4 = NewShape(TSWFDefineShape4::kCode);
    ReadTag(Hex(kShapeCases[3].Bytes), *shape4);
    const auto& s4 = static_cast<const TSWFDefineShape4&>(*shape4);
    EXPECT_EQ(s4.EdgeBounds, TSWFRect(0, 20, 0, 20));
    EXPECT_TRUE(s4.UsesNonScalingStrokes);
    EXPECT_FALSE(s4.UsesScalingStrokes);
    const auto& line = dynamic_cast<const TSWFLineStyle2&>(*s4.LineStyles.at(0));
    EXPECT_DOUBLE_EQ(line.MiterLimitFactor, 3.0);
    EXPECT_TRUE(line.NoHScaleFlag && line.PixelHintingFlag);
}

// ---------------------------------------------------------------- shape-level rules

TEST(ShapeTags, ThreeHundredFillsTakeTheLongCountAndNineBits) {
    TSWFDefineShape2 shape;
    for (int i = 0; i < 300; ++i) {
        shape.FillStyles.push_back(ColorFill(0xFF000000));
    }
    // Long header BF 05 (22 * 64 + 63) and length 1209 = B9 04 00 00; ShapeID 0; RECT 00;
    // fills FF 2C 01 (300) and 300 x (00, RGB 00 00 00); lines 00; bit counts 1001 0000;
    // no records: 000000 end.
    std::vector<uint8_t> expected = Hex("BF 05 B9 04 00 00  00 00  00  FF 2C 01");
    for (int i = 0; i < 300; ++i) {
        expected.insert(expected.end(), 4, 0);
    }
    const auto tail = Hex("00 90 00");
    expected.insert(expected.end(), tail.begin(), tail.end());
    const auto bytes = WriteTag(shape);
    EXPECT_EQ(ToHex(bytes), ToHex(expected));

    TSWFDefineShape2 read;
    ReadTag(bytes, read);
    EXPECT_EQ(read.FillStyles.size(), 300u);
    EXPECT_EQ(Kinds(read.Records), "E");
}

TEST(ShapeTags, StyleChangeWithoutStylesLosesItsIndicesAndMovesInstead) {
    TSWFDefineShape shape;
    shape.ShapeID = 5;
    auto& record = AddStyleChange(shape);
    record.SetFillStyle0(1);
    record.SetFillStyle1(1);
    record.SetLineStyle(1);
    // 89 00 (2 * 64 + 9); ShapeID 5; RECT 00; fills 00; lines 00; bit counts 00;
    // 000001 00000 (all three flags cleared, so a move to 0,0 is forced); 000000 end.
    EXPECT_EQ(ToHex(WriteTag(shape)), ToHex(Hex("89 00  05 00  00  00  00  00  04 00 00")));
    EXPECT_FALSE(record.StateFillStyle0 || record.StateFillStyle1 || record.StateLineStyle);
}

TEST(ShapeTags, DefineShape4StrokeFlagsComeFromTheLineStyles) {
    const auto nonScaling = [](bool h, bool v) {
        auto style = std::make_unique<TSWFLineStyle2>();
        style->NoHScaleFlag = h;
        style->NoVScaleFlag = v;
        return style;
    };
    struct FlagCase {
        const char* name;
        std::function<void(TSWFLineStyleList&)> lines;
        uint8_t flags;
    };
    const FlagCase cases[] = {
        {"no line styles", [](auto&) {}, 0x00},
        {"NoHScale only", [&](auto& l) { l.push_back(nonScaling(true, false)); }, 0x02},
        {"NoVScale only", [&](auto& l) { l.push_back(nonScaling(false, true)); }, 0x02},
        {"scaling only", [&](auto& l) { l.push_back(nonScaling(false, false)); }, 0x01},
        {"both kinds",
         [&](auto& l) {
             l.push_back(nonScaling(false, false));
             l.push_back(nonScaling(true, true));
         },
         0x03},
    };
    for (const FlagCase& c : cases) {
        TSWFDefineShape4 shape;
        shape.UsesNonScalingStrokes = true;  // stale values are recomputed
        shape.UsesScalingStrokes = true;
        c.lines(shape.LineStyles);
        // header (2 bytes), ShapeID (2), RECT 00, EdgeBounds 00, then the flag byte
        const auto bytes = WriteTag(shape);
        ASSERT_GT(bytes.size(), 6u);
        EXPECT_EQ(bytes[6], c.flags) << c.name;
        EXPECT_EQ(shape.UsesNonScalingStrokes, (c.flags & 2) != 0) << c.name;
        EXPECT_EQ(shape.UsesScalingStrokes, (c.flags & 1) != 0) << c.name;
    }
}

TEST(ShapeTags, NewLineStylesInADefineShape4AreLineStyle2) {
    TSWFDefineShape4 shape;
    auto& record = AddStyleChange(shape);
    auto style = std::make_unique<TSWFLineStyle2>();
    style->NoClose = true;
    style->FillStyle(kSolidFill);
    record.NewLineStyles().push_back(std::move(style));
    record.SetLineStyle(1);
    const auto bytes = WriteTag(shape);

    TSWFDefineShape4 read;
    ReadTag(bytes, read);
    const auto& readRecord = dynamic_cast<const TSWFStyleChangeRecord&>(*read.Records.at(0));
    const auto* readStyle =
        dynamic_cast<const TSWFLineStyle2*>(readRecord.GetNewLineStyles().at(0).get());
    ASSERT_NE(readStyle, nullptr);
    EXPECT_TRUE(readStyle->NoClose && readStyle->HasFillFlag);
    EXPECT_EQ(ToHex(WriteTag(read)), ToHex(bytes));
}

TEST(ShapeTags, ClassTable) {
    struct ClassCase {
        uint16_t code;
        const char* name;
        int minVersion;
        bool hasAlpha;
    };
    const ClassCase cases[] = {
        {2, "DefineShape", 1, false},
        {22, "DefineShape2", 2, false},
        {32, "DefineShape3", 3, true},
        {83, "DefineShape4", 8, true},
    };
    const auto table = ShapeTagClasses();
    ASSERT_EQ(table.size(), std::size(cases));
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].Code, cases[i].code);
        EXPECT_STREQ(table[i].Name, cases[i].name);
        auto tag = table[i].Create();
        EXPECT_EQ(tag->TagID, cases[i].code);
        EXPECT_EQ(tag->MinVersion(), cases[i].minVersion);
        auto* shape = dynamic_cast<TSWFDefineShape*>(tag.get());
        ASSERT_NE(shape, nullptr) << cases[i].name;
        EXPECT_EQ(shape->HasAlpha, cases[i].hasAlpha) << cases[i].name;
        EXPECT_EQ(shape->UsesLineStyle2(), cases[i].code == 83) << cases[i].name;
    }
}

// ---------------------------------------------------------------- damaged bodies

// The body of a complete tag written as hex (header stripped).
std::vector<uint8_t> Body(const char* tagHex) {
    const auto tag = Hex(tagHex);
    return {tag.begin() + 2, tag.end()};
}

TEST(ShapeTags, EveryTruncatedBodyThrows) {
    for (const TShapeCase& c : kShapeCases) {
        const auto body = Body(c.Bytes.c_str());
        for (size_t length = 0; length < body.size(); ++length) {
            auto shape = NewShape(c.Make()->TagID);
            shape->BodySize = static_cast<int32_t>(length);
            TBitsEngine reader(std::span<const uint8_t>(body.data(), length));
            EXPECT_THROW(shape->ReadFromStream(reader), SwfError) << c.Name << ", " << length;
        }
    }
}

TEST(ShapeTags, UnknownFillTypeInAShapeThrows) {
    // ShapeID 1, RECT 00, one fill of type 0x05.
    const auto body = Hex("01 00  00  01 05 00 00 00 00 00 00");
    TSWFDefineShape shape;
    TBitsEngine reader(body);
    EXPECT_THROW(shape.ReadFromStream(reader), SwfError);
}

TEST(ShapeTags, HugeLineStyleCountWithFewBytesThrows) {
    // ShapeID 1, RECT 00, fills 00, lines FF FF FF (65535) followed by one style only.
    const auto body = Hex("01 00  00  00  FF FF FF  14 00 00 00 00");
    TSWFDefineShape shape;
    TBitsEngine reader(body);
    EXPECT_THROW(shape.ReadFromStream(reader), SwfError);
    EXPECT_LE(shape.LineStyles.capacity(), body.size());
}

TEST(ShapeTags, BytesAfterTheEndRecordAreLeftToTheCaller) {
    // The square's body followed by two spare bytes: reading stops at the end record.
    auto body = Body(kShapeCases[0].Bytes.c_str());
    body.push_back(0xAA);
    body.push_back(0xBB);
    TSWFDefineShape shape;
    TBitsEngine reader{std::span<const uint8_t>(body)};
    shape.ReadFromStream(reader);
    EXPECT_EQ(Kinds(shape.Records), "SLLLLE");
    EXPECT_EQ(reader.Remaining(), 2u);
}

}  // namespace
}  // namespace brv
