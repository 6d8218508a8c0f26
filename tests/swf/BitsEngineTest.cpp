// The bit engine's primitives against hand-worked values.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "SwfBytes.h"
#include "base/Rounding.h"
#include "swf/BitsEngine.h"
#include "swf/SWFColor.h"
#include "swf/SWFColorTransform.h"
#include "swf/SWFMatrix.h"
#include "swf/SWFRect.h"
#include "swf/SwfError.h"

namespace brv {
namespace {

using test::Hex;

TEST(NumericHelpers, BitCounts) {
    struct Case {
        int64_t value;
        int unsignedBits;
        int signedBits;
    };
    // A signed width is the width of the magnitude plus a sign bit, so -8 takes 4 + 1 = 5,
    // although two's complement could hold it in 4. Zero takes no bits at all.
    const Case cases[] = {
        {0, 0, 0},          {1, 1, 2},  {2, 2, 3},  {255, 8, 9},
        {256, 9, 10},       {-8, 0, 5}, {-1, 0, 2}, {0x7FFFFFFF, 31, 32},
        {0x80000000, 0, 0},
    };
    for (const Case& c : cases) {
        // Each helper gets only values that fit its 32-bit argument. The unsigned 0 beside -8 and
        // -1 and the signed 0 beside 0x80000000 are fillers that are not compared.
        if (c.value >= 0) {
            EXPECT_EQ(GetBitsCount(static_cast<uint32_t>(c.value)), c.unsignedBits) << c.value;
        }
        if (c.value <= 0x7FFFFFFF) {
            EXPECT_EQ(GetSBitsCount(static_cast<int32_t>(c.value), 1), c.signedBits) << c.value;
        }
    }
    EXPECT_EQ(MaxAbs4(3, -70, 12, 69), 70);
    // Bits are numbered from 1 at the low end, so 16 is the top bit of 0x8001.
    EXPECT_TRUE(CheckBit(0x8001, 16));
    EXPECT_TRUE(CheckBit(0x8001, 1));
    EXPECT_FALSE(CheckBit(0x8001, 2));
}

TEST(NumericHelpers, FixedPointAndFrameRates) {
    EXPECT_EQ(FloatToFixed(1.0), 0x10000);
    EXPECT_EQ(FloatToFixed(-0.5), -0x8000);
    EXPECT_EQ(FloatToFixed(1.0 / 65536 * 0.99), 0);  // truncates toward zero
    // Rounding down would give -1 here.
    EXPECT_EQ(FloatToFixed(-1.0 / 65536 * 0.99), 0);
    EXPECT_EQ(FrameRateToWord(12), 0x0C00);
    // The high byte holds whole frames and the low byte 256ths: 12.5 * 256 = 3200 = 0x0C80.
    EXPECT_EQ(FrameRateToWord(12.5), 0x0C80);
    EXPECT_DOUBLE_EQ(WordToFrameRate(0x0C80), 12.5);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

TEST(NumericHelpers, NormalizeRectSortsAndScales) {
    // Passing true multiplies by 20: 10, 40, 5, 20 become 200, 800, 100, 400 before they are put
    // in order.
    const TNormalRect r = NormalizeRect({10, 40, 5, 20}, true);
    EXPECT_EQ(r, (TNormalRect{100, 200, 400, 800}));
}

std::vector<uint8_t> Written(const std::function<void(TBitsEngine&)>& write) {
    std::vector<uint8_t> out;
    TBitsEngine be = TBitsEngine::Writer(out);
    write(be);
    // Pushes out a last, partly filled byte, padded with zero bits; without it a result that ends
    // in mid-byte would be cut short.
    be.FlushBits(true);
    return out;
}

TEST(BitsEngineWriting, BitFieldsPackMostSignificantFirst) {
    // 101 then 11 then 0000_1111_0 (9 bits): 1011 1000 0111 1000 -> B8 78
    EXPECT_EQ(Written([](TBitsEngine& be) {
                  be.WriteBits(5, 3);
                  be.WriteBits(3, 2);
                  be.WriteBits(0x1E, 9);
              }),
              Hex("B8 78"));
    // A 32-bit field after 4 buffered bits.
    EXPECT_EQ(Written([](TBitsEngine& be) {
                  // The field straddles byte borders: F joins the leading 1, and the final 8 is
                  // padded to 80.
                  be.WriteBits(0xF, 4);
                  be.WriteBits(0x12345678, 32);
              }),
              Hex("F1 23 45 67 80"));
    EXPECT_EQ(Written([](TBitsEngine& be) { be.WriteSBits(-1, 3); }), Hex("E0"));
    // A zero-width field writes nothing whatever its value, and the final flush adds no byte
    // either.
    EXPECT_EQ(Written([](TBitsEngine& be) { be.WriteBits(7, 0); }), Hex(""));
}

TEST(BitsEngineWriting, WordsAlignAndAreLittleEndian) {
    EXPECT_EQ(Written([](TBitsEngine& be) {
                  // The lone bit is padded to 80 before the word starts.
                  be.WriteBit(true);
                  be.WriteWord(0x1234);
                  be.WriteDWord(0xAABBCCDD);
              }),
              Hex("80 34 12 DD CC BB AA"));
    // A byte after buffered bits goes through the bit path without alignment.
    EXPECT_EQ(Written([](TBitsEngine& be) {
                  be.WriteBits(1, 4);
                  be.WriteByte(0xAB);
              }),
              Hex("1A B0"));
    // 1.5 is 0x00018000 in 16.16 fixed point, written low byte first.
    EXPECT_EQ(Written([](TBitsEngine& be) { be.WriteFixed(1.5); }), Hex("00 80 01 00"));
    EXPECT_EQ(Written([](TBitsEngine& be) { be.WriteSingle(1.0f); }), Hex("00 00 80 3F"));
    EXPECT_EQ(Written([](TBitsEngine& be) { be.WriteRGBA(SWFRGBA(1, 2, 3, 4)); }),
              Hex("01 02 03 04"));
    EXPECT_EQ(Written([](TBitsEngine& be) { be.WriteString("ab"); }), Hex("61 62 00"));
}

// All four fields share one width, set by the largest coordinate: 11000 needs 14 bits plus a sign
// bit, hence 15.
TEST(BitsEngineRecords, RectOfA550By400Frame) {
    // n = 15: 01111, then 0, 11000, 0, 8000 in 15 bits each; 65 bits padded to 9 bytes.
    EXPECT_EQ(Written([](TBitsEngine& be) { be.WriteRect(0, 11000, 0, 8000); }),
              Hex("78 00 05 5F 00 00 0F A0 00"));
    EXPECT_EQ(Written([](TBitsEngine& be) { be.WriteRect(0, 0, 0, 0); }), Hex("00"));
}

TEST(BitsEngineWriting, BodyWriterCountsAndPatchesFromWhereItBegan) {
    std::vector<uint8_t> out;
    TBitsEngine be = TBitsEngine::Writer(out);
    be.WriteBits(0b101, 3);  // padded when the body writer starts
    TBitsEngine body = be.BodyWriter();
    EXPECT_EQ(body.WritePosition(), 0u);
    body.WriteWord(0);  // a length field filled in afterwards
    body.WriteByte(0x11);
    // The position is 3, as it counts the length word itself plus the byte 0x11. Offset 0 of the
    // body is byte 1 of `out`, so the padded A0 before it stays untouched.
    body.PatchWord(0, static_cast<uint16_t>(body.WritePosition()));
    EXPECT_EQ(test::ToHex(out), "A0 03 00 11");
    EXPECT_EQ(be.WritePosition(), 4u);
}

// A vector alone does not say whether it is to be read or written.
static_assert(!std::is_constructible_v<TBitsEngine, std::vector<uint8_t>&>);
// A const vector selects reading, while writing goes through Writer. Input bytes in these tests
// are therefore declared const; a plain vector would not compile.
static_assert(std::is_constructible_v<TBitsEngine, const std::vector<uint8_t>&>);

TEST(BitsEngineRecords, MatrixWithTranslationOnly) {
    // 0, 0, n=8 (01000), 100 (01100100), -20 (11101100): 0001 0000 1100 1001 1101 100 + pad
    TSWFMatrix m;
    // 100 needs 7 bits plus a sign bit, so both fields are 8 wide: 2 + 5 + 16 = 23 bits, one short
    // of 3 bytes.
    m.SetTranslate(100, -20);
    EXPECT_EQ(Written([&](TBitsEngine& be) { be.WriteMatrix(m); }), Hex("10 C9 D8"));
}

TEST(BitsEngineRecords, MatrixWithScaleAndRotation) {
    TSWFMatrix m;
    m.SetScale(1.0, 1.0);  // 0x10000 -> n = 18
    // A skew that has been set is written even when zero: its flag is 1, followed by a width of 0.
    m.SetSkew(0, 0);       // both zero -> n = 0
    // 1 10010 010000000000000000 010000000000000000 | 1 00000 | 00000 -> 53 bits, 7 bytes
    const auto bytes = Written([&](TBitsEngine& be) { be.WriteMatrix(m); });
    EXPECT_EQ(bytes, Hex("C9 00 00 40 00 20 00"));
    TBitsEngine reader(bytes);
    TSWFMatrix back;
    reader.ReadMatrix(back);
    EXPECT_EQ(back, m);
}

TEST(BitsEngineRecords, ColorTransformForms) {
    TSWFColorTransform none;
    EXPECT_EQ(Written([&](TBitsEngine& be) { be.WriteColorTransform(none, false); }), Hex("00"));

    // Add terms (10, -10, 0) without alpha: 1 0, n=5 (0101), 01010 10110 00000
    TSWFColorTransform add;
    // 10 needs 4 bits plus a sign bit, so n is 5. The zero blue term still takes a full field, as
    // all terms share the width.
    add.SetAddR(10);
    add.SetAddG(-10);
    add.SetAddB(0);
    EXPECT_EQ(Written([&](TBitsEngine& be) { be.WriteColorTransform(add, false); }),
              Hex("95 56 00"));

    // Multiply 256 on all four with alpha: 0 1, n=10 (1010), four times 0100000000: 46 bits
    TSWFColorTransform mult;
    for (auto set : {&TSWFColorTransform::SetMultR, &TSWFColorTransform::SetMultG,
                     &TSWFColorTransform::SetMultB, &TSWFColorTransform::SetMultA}) {
        (mult.*set)(256);
    }
    const auto bytes = Written([&](TBitsEngine& be) { be.WriteColorTransform(mult, true); });
    EXPECT_EQ(bytes, Hex("69 00 40 10 04 00"));
    TBitsEngine reader(bytes);
    TSWFColorTransform back;
    // The alpha argument must match the one used for writing, because the record does not say
    // whether a fourth term follows.
    reader.ReadColorTransform(back, true);
    EXPECT_EQ(back, mult);
}

TEST(BitsEngineReading, SignedFieldsAndStrings) {
    const auto bytes = Hex("E0 61 62 00 63 64 00 65");
    TBitsEngine be(bytes);
    EXPECT_EQ(be.GetSBits(3), -1);
    EXPECT_EQ(be.ReadString(), "ab");  // byte reads drop the partly read byte
    // The length counts the terminator: three bytes are consumed and the text ends before the
    // zero.
    EXPECT_EQ(be.ReadStringLen(3), "cd");
    EXPECT_EQ(be.ReadByte(), 0x65);
    EXPECT_TRUE(be.AtEnd());
}

TEST(BitsEngineReading, NeverReadsPastTheEnd) {
    const auto bytes = Hex("01 02 03");
    // Each read asks for more than the three bytes hold: GetBits(25) is one bit over, ReadString
    // finds no terminating zero, and Seek(4) goes beyond the end position 3.
    const std::vector<std::function<void(TBitsEngine&)>> reads = {
        [](TBitsEngine& be) { be.ReadDWord(); },  [](TBitsEngine& be) { be.GetBits(25); },
        [](TBitsEngine& be) { be.ReadBytes(4); }, [](TBitsEngine& be) { be.SubReader(5); },
        [](TBitsEngine& be) { be.ReadString(); }, [](TBitsEngine& be) { be.Seek(4); },
    };
    for (const auto& read : reads) {
        // A new engine for each case, so that no read starts from where an earlier one failed.
        TBitsEngine be(bytes);
        EXPECT_THROW(read(be), SwfError);
    }
}

TEST(BitsEngineReading, SubReaderIsBoundedAndAdvancesTheParent) {
    const auto bytes = Hex("01 02 03 04");
    TBitsEngine be(bytes);
    be.ReadByte();
    TBitsEngine sub = be.SubReader(2);
    // The parent skips the whole sub-range at once, 1 + 2 = 3, before the sub-reader has read
    // anything.
    EXPECT_EQ(be.Position(), 3u);
    EXPECT_EQ(sub.ReadWord(), 0x0302);
    // Byte 04 is still there in the parent's data, but lies outside the two bytes given to the
    // sub-reader.
    EXPECT_THROW(sub.ReadByte(), SwfError);
    // Counted from the start of the parent's data, not of the sub-range: 1 + 2 bytes read.
    EXPECT_EQ(sub.FileOffset(), 3u);
}

TEST(BitsEngineRecords, RectReadsBackNormalised) {
    const auto bytes = Hex("78 00 05 5F 00 00 0F A0 00");
    TBitsEngine be(bytes);
    // The first five bits, 01111, give the width 15 for the four fields; the last 7 of the 72 bits
    // are padding.
    const TSWFRect r = be.ReadRect();
    EXPECT_EQ(r, TSWFRect(0, 11000, 0, 8000));
}

}  // namespace
}  // namespace brv
