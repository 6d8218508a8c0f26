/*
 * Pins down the rounding rules of the 16.16 arithmetic used for glyph coordinates. Conversion to
 * an integer, midpoints, division and conversion from double send ties to the even neighbour,
 * while the whole part rounds down. The cases concentrate on ties, negative values and the ends of
 * the 32-bit range, where a plain cast or shift would give another answer.
 */
#include <gtest/gtest.h>

#include <limits>

#include "media/font/GlyphFixed.h"

#include "base/Rounding.h"

namespace brv {
namespace {

struct TFixedCase {
    TFixed Value;
    int32_t Rounded;  // FixedToInt
    int32_t Whole;    // FixedWholePart
};

TEST(FontFixedTest, FixedToIntRoundsHalfToEvenAndWholePartRoundsDown) {
    const TFixedCase cases[] = {
        {0x00028000, 2, 2},     // 2.5
        {0x00038000, 4, 3},     // 3.5
        {-0x00014000, -1, -2},  // -1.25: -2 + 0.75
        {-0x00018000, -2, -2},  // -1.5
        {-0x00028000, -2, -3},  // -2.5
        {0x00050000, 5, 5},     // no fraction
        {-0x00050000, -5, -5},
        {0x00057FFF, 5, 5},
        {0x00058001, 6, 5},
        {1, 0, 0},
        {-1, 0, -1},
        {std::numeric_limits<TFixed>::max(), 32768, 32767},
        {std::numeric_limits<TFixed>::min(), -32768, -32768},
    };
    for (const TFixedCase& c : cases) {
        // For -1.25 the whole part is -2 and the fraction 0.75, which rounds up to -1. The largest
        // value is just below 32768 and rounds up to it, so the result does not fit in 16 signed
        // bits.
        EXPECT_EQ(FixedToInt(c.Value), c.Rounded) << std::hex << c.Value;
        EXPECT_EQ(FixedWholePart(c.Value), c.Whole) << std::hex << c.Value;
    }
}

TEST(FontFixedTest, MidpointIsExactBeforeRounding) {
    // 1.25 and 2.75: midpoint 2.0 exactly (rounding the inputs first would give 1 and 3 -> 2).
    EXPECT_EQ(FixedMidpointToInt(0x00014000, 0x0002C000), 2);
    // 0 and 5: 2.5 -> 2; 0 and 7: 3.5 -> 4.
    EXPECT_EQ(FixedMidpointToInt(0, 5 * FixedOne), 2);
    EXPECT_EQ(FixedMidpointToInt(0, 7 * FixedOne), 4);
    // 2.5 and 2.5 + 1/65536: just past the tie, so up.
    EXPECT_EQ(FixedMidpointToInt(0x00028000, 0x00028001), 3);
    // A negative tie also goes to the even neighbour: -1.5 lies between -2 and -1 and becomes -2.
    EXPECT_EQ(FixedMidpointToInt(-3 * FixedOne, 0), -2);  // -1.5
    // The sum exceeds 32 bits.
    const TFixed big = std::numeric_limits<TFixed>::max();
    // The sum is 4294967294, which would wrap to -2 in 32 bits. Halved in a wider type it is the
    // largest value again, and that rounds to 32768.
    EXPECT_EQ(FixedMidpointToInt(big, big), 32768);
}

TEST(FontFixedTest, RoundDivHalfEvenHandlesSignsAndTies) {
    struct TCase {
        int64_t Num, Den, Expected;
    };
    const TCase cases[] = {{5, 2, 2},  {7, 2, 4},  {-5, 2, -2}, {-7, 2, -4},
                           {10, 4, 2}, {-1, 3, 0}, {-2, 3, -1}, {2, 3, 1},
                           {0, 7, 0},  {14, 7, 2}, {15, 10, 2}, {25, 10, 2}};
    for (const TCase& c : cases) {
        // C++ division truncates towards zero, so the remainder must decide the rounding: -2 / 3
        // truncates to 0 but is nearer to -1. Ties are recognised in unreduced fractions too, as
        // 25 / 10 = 2.5 gives 2.
        EXPECT_EQ(RoundDivHalfEven(c.Num, c.Den), c.Expected) << c.Num << "/" << c.Den;
    }
}

TEST(FontFixedTest, FixedFromDoubleRoundsAndClamps) {
    // The argument is already in raw 16.16 steps: 2.5 becomes the raw value 2, not two and a half
    // units.
    EXPECT_EQ(FixedFromDouble(2.5), 2);
    EXPECT_EQ(FixedFromDouble(3.5), 4);
    EXPECT_EQ(FixedFromDouble(-2.5), -2);
    EXPECT_EQ(FixedFromDouble(1e12), std::numeric_limits<TFixed>::max());
    EXPECT_EQ(FixedFromDouble(-1e12), std::numeric_limits<TFixed>::min());
    // Converting NaN to an integer is undefined in C++, so it needs a defined result of its own.
    EXPECT_EQ(FixedFromDouble(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace brv
