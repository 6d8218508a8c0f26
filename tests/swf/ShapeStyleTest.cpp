// Fill styles, line styles and style arrays: bytes hand-worked from the record layouts, both ways.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GoldenCase.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFColorFill.h"
#include "swf/shapes/SWFFocalGradientFill.h"
#include "swf/shapes/SWFGradientFill.h"
#include "swf/shapes/SWFImageFill.h"
#include "swf/shapes/SWFLineStyle2.h"
#include "swf/shapes/SWFStyleArrays.h"

namespace brv {
namespace {

using test::Hex;
using test::kAnyVersion;
using test::ToHex;

template <class T>
std::vector<uint8_t> Written(const T& style) {
    // The test:: prefix is needed, since the plain name would find this template again.
    return test::Written([&](TBitsEngine& writer) { style.WriteToStream(writer); });
}

// ---------------------------------------------------------------- fill styles

// A fill style alone, with RGB or RGBA colours.
struct TFillStyleKind {
    using Object = TSWFFillStyle;
    // The bytes of a fill do not say whether its colours have alpha, so both directions have to be
    // told.
    struct Context {
        bool HasAlpha = false;
    };

    static std::vector<uint8_t> Write(Object& fill, const Context& c) {
        // Has to be set before writing, because the fill decides by it between three and four
        // bytes for a colour.
        fill.HasAlpha = c.HasAlpha;
        return Written(fill);
    }
    static std::unique_ptr<Object> Read(const std::vector<uint8_t>& bytes, const Object&,
                                        const Context& c) {
        TBitsEngine reader(bytes);
        // Reads the type byte first and picks the class from it, so the result can be any of the
        // fill classes.
        auto read = ReadFillStyle(reader, c.HasAlpha);
        EXPECT_TRUE(reader.AtEnd());
        // The fill must remember the format it was read with, or writing it again would give
        // colours of another size.
        EXPECT_EQ(read->HasAlpha, c.HasAlpha);
        return read;
    }
    static std::unique_ptr<Object> Copy(const Object& fill) { return fill.Clone(); }
    static std::string Describe(const Object& fill) {
        // Names the type alone. The other fields are covered by the bytes and by the test that
        // reads them one by one.
        return "type " + std::to_string(fill.FillStyleType);
    }
};

// (name, version, fill, bytes, with alpha)
using TFillCase = test::TGoldenCase<TFillStyleKind>;
using FillStyleGolden = test::TGolden<TFillStyleKind>;

template <class T>
std::unique_ptr<TSWFFillStyle> Fill(uint8_t type, const std::function<void(T&)>& set) {
    auto fill = std::make_unique<T>();
    // The type is set by hand because one class serves several: a gradient can be 10 or 12, an
    // image 40 to 43.
    fill->FillStyleType = type;
    set(*fill);
    return fill;
}

// Matrix with translation (100, -20) only: 0 no scale, 0 no rotate, 01000 (8 bits), 01100100,
// 11101100, padded: 10 C9 D8.
void Translate(TSWFMatrix& m) {
    // 100 takes 7 bits and a sign, so both values are stored in 8 bits, though -20 would fit in 6.
    m.SetTranslate(100, -20);
}

const TFillCase kFillCases[] = {
    // type 00, R G B
    {"colour RGB",
     kAnyVersion,
     [] { return Fill<TSWFColorFill>(0x00, [](auto& f) { f.Color.SetRGB(0x332211); }); },
     "00 11 22 33",
     {false}},
    // type 00, R G B A
    {"colour RGBA",
     kAnyVersion,
     [] { return Fill<TSWFColorFill>(0x00, [](auto& f) { f.Color.SetRGBA(0x80332211); }); },
     "00 11 22 33 80",
     {true}},
    // type 41, BitmapID 7, the translation matrix
    {"clipped bitmap",
     kAnyVersion,
     [] {
         return Fill<TSWFImageFill>(0x41, [](auto& f) {
             f.BitmapID = 7;
             Translate(f.Matrix);
         });
     },
     "41 07 00 10 C9 D8",
     {false}},
    // type 40, BitmapID 1; matrix 1 scale, 10110 (22 bits), 20.0 = 0x140000 twice, 0 no rotate,
    // 00000 no translation: 56 bits
    {"repeating bitmap scaled",
     kAnyVersion,
     [] {
         // 20.0 in 16.16 is 20 * 65536 = 0x140000. That takes 21 bits, and the sign makes 22.
         return Fill<TSWFImageFill>(0x40, [](auto& f) {
             f.BitmapID = 1;
             f.Matrix.SetScale(20, 20);
         });
     },
     "40 01 00 D9 40 00 05 00 00 00",
     {false}},
    // type 41, BitmapID 1; matrix 0 no scale, 1 rotate, 11111 (31 bits), -2^30 (1 and 30 zeros),
    // 0 in 31 bits, 00000 no translation: 74 bits. -2^30 is the widest term a file can hold
    // (31 bits, though its magnitude and a sign bit make 32), so it must write back.
    {"bitmap matrix at the widest field",
     kAnyVersion,
     [] {
         // RotateSkew0 is a plain field that sets no flag, so HasRotate is set with it. The other
         // skew stays 0 but still takes the full 31 bits.
         return Fill<TSWFImageFill>(0x41, [](auto& f) {
             f.BitmapID = 1;
             f.Matrix.HasRotate = true;
             f.Matrix.RotateSkew0 = -(1 << 30);
         });
     },
     "41 01 00 7F 00 00 00 00 00 00 00 00 00",
     {false}},
    // type 10, matrix, modes 0 and 2 records: ratio 00 red, ratio FF blue
    {"linear gradient RGB",
     kAnyVersion,
     [] {
         // Colours are given with red in the lowest byte, so 0xFF0000FF is opaque red. Their alpha
         // is not written in this RGB row.
         return Fill<TSWFGradientFill>(0x10, [](auto& f) {
             Translate(f.Matrix);
             f.AddRecord(0, 0xFF0000FF);
             f.AddRecord(255, 0xFFFF0000);
         });
     },
     "10 10 C9 D8 02 00 FF 00 00 FF 00 00 FF",
     {false}},
    // type 12, empty matrix (0 0 00000), spread 1 * 64 + interpolation 1 * 16 + 1 record,
    // ratio 80, RGBA
    {"radial gradient RGBA",
     kAnyVersion,
     [] {
         // The byte 51 holds all three values: spread in the top two bits, interpolation in the
         // next two and the record count in the low four.
         return Fill<TSWFGradientFill>(0x12, [](auto& f) {
             f.SpreadMode = 1;
             f.InterpolationMode = 1;
             f.AddRecord(0x80, 0x44332211);
         });
     },
     "12 00 51 80 11 22 33 44",
     {true}},
    // type 13, empty matrix, 2 records (00 transparent black, FF opaque white), focal point
    // -0.5 * 255 = -127.5, rounded half to even -128 = 0xFF80
    {"focal gradient",
     kAnyVersion,
     [] {
         // The focal point comes last, after the records, low byte first. Cutting -127.5 off
         // instead of rounding it would give -127 and the bytes 81 FF.
         return Fill<TSWFFocalGradientFill>(0x13, [](auto& f) {
             f.AddRecord(0, 0x00000000);
             f.AddRecord(255, 0xFFFFFFFF);
             f.SetFocalPointFraction(-0.5);
         });
     },
     "13 00 02 00 00000000 FF FFFFFFFF 80 FF",
     {true}},
};

BRV_GOLDEN_TESTS(FillStyleGolden)
INSTANTIATE_TEST_SUITE_P(Fills, FillStyleGolden, ::testing::ValuesIn(kFillCases),
                         test::GoldenCaseName);

TEST(FillStyles, ReadFieldsMatchTheBytes) {
    // Two fills stand back to back, the first with alpha and the second without, so the second
    // reads correctly just when the first one stopped at its exact end.
    const auto bytes = Hex("13 00 02 00 00000000 FF FFFFFFFF 80 FF  41 07 00 10 C9 D8");
    TBitsEngine reader(bytes);
    auto focal = ReadFillStyle(reader, true);
    // A cast to a reference throws when the class is another one, so a wrong class ends the test
    // here.
    auto& gradient = dynamic_cast<TSWFFocalGradientFill&>(*focal);
    ASSERT_EQ(gradient.RecordCount(), 2);
    EXPECT_EQ(gradient.Record(1).Ratio, 255);
    EXPECT_EQ(gradient.Record(1).Color.RGBA(), 0xFFFFFFFFu);
    EXPECT_EQ(gradient.FocalPoint, -128);

    auto image = ReadFillStyle(reader, false);
    auto& bitmap = dynamic_cast<TSWFImageFill&>(*image);
    EXPECT_EQ(bitmap.BitmapID, 7);
    EXPECT_EQ(bitmap.Matrix.TranslateX, 100);
    EXPECT_EQ(bitmap.Matrix.TranslateY, -20);
}

TEST(FillStyles, UnknownTypeThrowsNamingIt) {
    const auto bytes = Hex("00 00 11 00 00 00");
    TBitsEngine reader(bytes);
    // Skipping two bytes puts the bad type at byte 2, so that the message has to give a real
    // position and not a constant 0.
    reader.Skip(2);
    // Caught by hand, because the text of the message is checked and not just the exception's
    // type.
    try {
        ReadFillStyle(reader, false);
        FAIL() << "no exception";
    } catch (const SwfError& e) {
        EXPECT_NE(std::string(e.what()).find("0x11"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("byte 2"), std::string::npos) << e.what();
    }
}

TEST(FillStyles, EveryHandledTypeHasItsClass) {
    struct TypeCase {
        uint8_t type;
        const std::type_info& cls;
    };
    const TypeCase cases[] = {
        {0x00, typeid(TSWFColorFill)},    {0x10, typeid(TSWFGradientFill)},
        {0x12, typeid(TSWFGradientFill)}, {0x13, typeid(TSWFFocalGradientFill)},
        {0x40, typeid(TSWFImageFill)},    {0x41, typeid(TSWFImageFill)},
        {0x42, typeid(TSWFImageFill)},    {0x43, typeid(TSWFImageFill)},
    };
    for (const TypeCase& c : cases) {
        auto fill = CreateFillStyle(c.type);
        ASSERT_NE(fill, nullptr) << int(c.type);
        // typeid compares the exact class, where a dynamic_cast would also accept a derived one.
        EXPECT_EQ(typeid(*fill), c.cls) << int(c.type);
        EXPECT_EQ(fill->FillStyleType, c.type);
    }
    // For a type without a class CreateFillStyle() returns null. ReadFillStyle() turns such a type
    // into an exception.
    for (uint8_t type : {0x01, 0x11, 0x14, 0x44, 0xFF}) {
        EXPECT_EQ(CreateFillStyle(type), nullptr) << int(type);
    }
}

TEST(FillStyles, FocalPointIsStoredInUnitsOf255) {
    struct FocalCase {
        double fraction;
        int16_t stored;
        double readBack;
    };
    // 0.5 * 255 = 127.5 rounds to the even 128, so it reads back as 128 / 255, a little over 0.5.
    // -2.0 is first limited to -1.0 and stored as -255.
    const FocalCase cases[] = {
        {1.0, 255, 1.0},
        {-2.0, -255, -1.0},
        {0.5, 128, 128 / 255.0},
        {0, 0, 0},
    };
    for (const FocalCase& c : cases) {
        TSWFFocalGradientFill fill;
        fill.SetFocalPointFraction(c.fraction);
        EXPECT_EQ(fill.FocalPoint, c.stored) << c.fraction;
        EXPECT_DOUBLE_EQ(fill.FocalPointFraction(), c.readBack) << c.fraction;
    }
    TSWFFocalGradientFill outOfRange;
    // Set directly to get round the limit in the setter. -300 / 255 is about -1.18, so the getter
    // has to limit the value too.
    outOfRange.FocalPoint = -300;  // as a file may hold it
    EXPECT_DOUBLE_EQ(outOfRange.FocalPointFraction(), -1.0);
}

TEST(FillStyles, GradientHoldsAtMostFifteenRecords) {
    TSWFGradientFill fill;
    // The count shares its byte with the two modes and has 4 bits, so 15 is the most it can hold.
    // One more record must be refused when it is added, not when the fill is written.
    for (int i = 0; i < TSWFBaseGradientFill::kMaxRecords; ++i) {
        fill.AddRecord(static_cast<uint8_t>(i), 0xFF000000);
    }
    EXPECT_THROW(fill.AddRecord(255, 0xFF000000), SwfError);
    // 10, empty matrix, count 15 in the low nibble
    EXPECT_EQ(ToHex(Written(fill)).substr(0, 8), "10 00 0F");
}

// ---------------------------------------------------------------- line styles

// A line style read through the array reader, as shapes read them: a count byte 01, then the
// style.
struct TLineStyleKind {
    using Object = TSWFLineStyle;
    // These values matter for reading alone. LineStyle2 tells the array reader which class to
    // make, while on writing the object already has its class.
    struct Context {
        bool LineStyle2 = false;
        bool HasAlpha = false;
    };

    // The context is not used: a line style takes the size of its colour from the colour itself,
    // so SetRGB() or SetRGBA() in the row decides it.
    static std::vector<uint8_t> Write(Object& style, const Context&) { return Written(style); }
    static std::unique_ptr<Object> Read(const std::vector<uint8_t>& bytes, const Object&,
                                        const Context& c) {
        // The reader expects an array, so a count of 1 is put before the bytes of the single
        // style.
        std::vector<uint8_t> array = {1};
        array.insert(array.end(), bytes.begin(), bytes.end());
        TBitsEngine reader{std::span<const uint8_t>(array)};
        TSWFLineStyleList read;
        ReadLineStyles(reader, read, c.HasAlpha, c.LineStyle2);
        EXPECT_TRUE(reader.AtEnd());
        // An ASSERT macro cannot be used in a function that returns a value. The failure is
        // recorded by hand, and returning here keeps read[0] from being touched in an empty list.
        if (read.size() != 1) {
            ADD_FAILURE() << read.size() << " line styles read";
            return nullptr;
        }
        // Moved out because the list goes away with this function; the caller then owns the style.
        return std::move(read[0]);
    }
    static std::unique_ptr<Object> Copy(const Object& style) { return style.Clone(); }
    static std::string Describe(const Object& style) {
        return "width " + std::to_string(style.Width) + " colour " +
               std::to_string(style.Color.RGBA());
    }
};

// (name, version, style, bytes, (LineStyle2, with alpha))
using TLineCase = test::TGoldenCase<TLineStyleKind>;
using LineStyleGolden = test::TGolden<TLineStyleKind>;

const TLineCase kLineCases[] = {
    // width 20, R G B
    {"plain RGB",
     kAnyVersion,
     [] {
         auto s = std::make_unique<TSWFLineStyle>();
         s->Width = 20;
         s->Color.SetRGB(0x332211);
         return s;
     },
     "14 00 11 22 33",
     {false, false}},
    // width 300, R G B A
    {"plain RGBA",
     kAnyVersion,
     [] {
         auto s = std::make_unique<TSWFLineStyle>();
         s->Width = 300;
         s->Color.SetRGBA(0x80332211);
         return s;
     },
     "2C 01 11 22 33 80",
     {false, true}},
    // width 20; 00 round start, 10 miter, 0 no fill, 1 NoHScale, 0 NoVScale, 1 pixel hinting,
    // 00000, 0 NoClose, 10 square end: 0010 0101 0000 0010; miter 3.0 as 8.8 = 0x0300; RGBA
    {"style2 colour with miter",
     kAnyVersion,
     [] {
         // The miter join brings in two more bytes between the flags and the colour: 3.0 * 256 =
         // 0x0300, stored as 00 03.
         auto s = std::make_unique<TSWFLineStyle2>();
         s->Width = 20;
         s->JoinStyle = TSWFLineStyle2::kMiterJoin;
         s->NoHScaleFlag = true;
         s->PixelHintingFlag = true;
         s->EndCapStyle = TSWFLineStyle2::kSquareCap;
         s->MiterLimitFactor = 3.0;
         s->Color.SetRGBA(0x44332211);
         return s;
     },
     "14 00 25 02 00 03 11 22 33 44",
     {true, true}},
    // width 40; 10 square start, 01 bevel, 1 fill, 0, 1 NoVScale, 0, 00000, 1 NoClose, 01 no cap:
    // 1001 1010 0000 0101; no miter; the fill: type 00, RGBA (a line's fill always has alpha)
    {"style2 with fill",
     kAnyVersion,
     [] {
         auto s = std::make_unique<TSWFLineStyle2>();
         s->Width = 40;
         s->StartCapStyle = TSWFLineStyle2::kSquareCap;
         s->JoinStyle = TSWFLineStyle2::kBevelJoin;
         s->NoVScaleFlag = true;
         s->NoClose = true;
         s->EndCapStyle = TSWFLineStyle2::kNoCap;
         s->MiterLimitFactor = 3.0;  // not written without the miter join
         // Asking for the solid fill creates it and sets HasFillFlag. The fill is then written
         // where the colour would stand. The cast holds because type 00 makes a TSWFColorFill.
         static_cast<TSWFColorFill*>(s->FillStyle(kSolidFill))->Color.SetRGBA(0xFF0000FF);
         return s;
     },
     "28 00 9A 05 00 FF 00 00 FF",
     {true, true}},
};

BRV_GOLDEN_TESTS(LineStyleGolden)
INSTANTIATE_TEST_SUITE_P(Lines, LineStyleGolden, ::testing::ValuesIn(kLineCases),
                         test::GoldenCaseName);

TEST(LineStyle2, ReadFieldsMatchTheBytes) {
    const auto bytes = Hex("01 28 00 9A 05 00 FF 00 00 FF");
    TBitsEngine reader(bytes);
    TSWFLineStyleList read;
    ReadLineStyles(reader, read, true, true);
    // at() throws if no style was read, and the cast throws if the style is of the plain class.
    const auto& style = dynamic_cast<const TSWFLineStyle2&>(*read.at(0));
    EXPECT_EQ(style.StartCapStyle, TSWFLineStyle2::kSquareCap);
    EXPECT_EQ(style.JoinStyle, TSWFLineStyle2::kBevelJoin);
    EXPECT_EQ(style.EndCapStyle, TSWFLineStyle2::kNoCap);
    EXPECT_TRUE(style.HasFillFlag && style.NoVScaleFlag && style.NoClose);
    EXPECT_FALSE(style.NoHScaleFlag || style.PixelHintingFlag);
    // Called without a type, the accessor just returns the fill that reading made.
    const auto* fill = dynamic_cast<const TSWFColorFill*>(style.FillStyle());
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->HasAlpha);
    EXPECT_EQ(fill->Color.RGBA(), 0xFF0000FFu);
}

TEST(LineStyle2, FillAccessorCreatesReplacesOrReturnsTheFill) {
    // A type of -1 asks for the present fill and creates nothing. A real type returns the present
    // fill if it has that type and otherwise puts a new one in its place.
    TSWFLineStyle2 style;
    EXPECT_EQ(style.FillStyle(-1), nullptr);
    EXPECT_FALSE(style.HasFillFlag);

    TSWFFillStyle* gradient = style.FillStyle(kRadialGradientFill);
    ASSERT_NE(dynamic_cast<TSWFGradientFill*>(gradient), nullptr);
    EXPECT_EQ(gradient->FillStyleType, kRadialGradientFill);
    EXPECT_TRUE(gradient->HasAlpha);
    EXPECT_TRUE(style.HasFillFlag);
    EXPECT_EQ(style.FillStyle(kRadialGradientFill), gradient) << "same type: the same fill";
    EXPECT_EQ(style.FillStyle(-1), gradient);

    // The style holds another fill from here on, so the gradient pointer is not used again.
    TSWFFillStyle* image = style.FillStyle(kRepeatingBitmapFill);
    EXPECT_NE(dynamic_cast<TSWFImageFill*>(image), nullptr) << "another type replaces it";
    // No class handles type 05. The new fill has to exist before the old one is let go, or this
    // exception would leave the style without its fill.
    EXPECT_THROW(style.FillStyle(0x05), SwfError);
    EXPECT_EQ(style.FillStyle(-1), image) << "a failed replacement keeps the fill";
}

TEST(LineStyle2, FillFlagWithoutFillThrowsOnWrite) {
    TSWFLineStyle2 style;
    // The flag is a plain field and can be set without the accessor that would create a fill.
    // Writing has nothing to put after the flags then and must throw.
    style.HasFillFlag = true;
    std::vector<uint8_t> out;
    TBitsEngine writer = TBitsEngine::Writer(out);
    EXPECT_THROW(style.WriteToStream(writer), SwfError);
}

// ---------------------------------------------------------------- style arrays

TEST(StyleArrays, CountIsOneByteBelow255ElseByte255AndAWord) {
    struct CountCase {
        size_t count;
        const char* bytes;
    };
    // The byte FF announces a word, so 254 is the last count that fits in one byte, and 255 itself
    // needs the long form. 300 is 0x012C, written low byte first.
    const CountCase cases[] = {{0, "00"}, {254, "FE"}, {255, "FF FF 00"}, {300, "FF 2C 01"}};
    for (const CountCase& c : cases) {
        std::vector<uint8_t> out;
        TBitsEngine writer = TBitsEngine::Writer(out);
        WriteStyleCount(writer, c.count);
        EXPECT_EQ(ToHex(out), ToHex(Hex(c.bytes))) << c.count;
        TBitsEngine reader{std::span<const uint8_t>(out)};
        EXPECT_EQ(ReadStyleCount(reader), c.count);
        EXPECT_TRUE(reader.AtEnd());
    }
    std::vector<uint8_t> out;
    TBitsEngine writer = TBitsEngine::Writer(out);
    // The widths of the indices are stored in 4 bits, so an index has at most 15 bits and the
    // largest count is 0x7FFF.
    EXPECT_THROW(WriteStyleCount(writer, 0x8000), SwfError) << "its index bits would need 16";
}

TEST(StyleArrays, CountLargerThanTheDataThrows) {
    // 65535 fills announced, one given.
    const auto bytes = Hex("FF FF FF 00 11 22 33");
    TBitsEngine reader(bytes);
    TSWFFillStyleList fills;
    EXPECT_THROW(ReadFillStyles(reader, fills, false), SwfError);
    // Space must not be set aside for the announced 65535 entries before the data is known to hold
    // them.
    EXPECT_LE(fills.capacity(), bytes.size());
}

TEST(StyleArrays, WritingSetsTheAlphaFormatOfEveryStyle) {
    TSWFFillStyleList fills;
    fills.push_back(std::make_unique<TSWFColorFill>());
    TSWFLineStyleList lines;
    lines.push_back(std::make_unique<TSWFLineStyle>());
    // Half transparent at first, so the test can tell whether writing without alpha changes the
    // colour.
    lines[0]->Color.SetRGBA(0x80000000);

    std::vector<uint8_t> out;
    TBitsEngine writer = TBitsEngine::Writer(out);
    // The alpha argument overrides what each style had. The fill gains a fourth colour byte, and
    // the line colour loses its alpha.
    WriteFillStyles(writer, fills, true);
    WriteLineStyles(writer, lines, false);
    // 01, 00 black RGBA; 01, width 0, RGB (turning alpha off makes the colour opaque)
    EXPECT_EQ(ToHex(out), ToHex(Hex("01 00 000000FF 01 0000 000000")));
    // The change stays in the styles after writing and is not limited to the bytes.
    EXPECT_TRUE(fills[0]->HasAlpha);
    EXPECT_FALSE(lines[0]->Color.HasAlpha());
}

}  // namespace
}  // namespace brv
