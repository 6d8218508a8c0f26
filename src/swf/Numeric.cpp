/*
 * Computes field widths and fixed-point words for the SWF format. MaxAbs4 reduces several terms to
 * one magnitude, from which GetSBitsCount derives a width that holds them all. Magnitudes are
 * taken in 64 bits and capped at 2^31 - 1, because the magnitude of -2^31 does not fit an int32_t.
 */
#include "swf/Numeric.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "base/Rounding.h"

namespace brv {

int GetBitsCount(uint32_t value) {
    if (value >= 0x80000000u) {
        return 0;
    }
    return std::bit_width(value);
}

int GetSBitsCount(int32_t value, int extra) {
    if (value == 0) {
        return 0;
    }
    const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    return GetBitsCount(static_cast<uint32_t>(std::min<int64_t>(magnitude, 0x7FFFFFFF))) + extra;
}

int32_t MaxAbs2(int32_t a, int32_t b) {
    const int64_t m = std::max(std::llabs(int64_t{a}), std::llabs(int64_t{b}));
    return static_cast<int32_t>(std::min<int64_t>(m, 0x7FFFFFFF));
}

int32_t MaxAbs4(int32_t a, int32_t b, int32_t c, int32_t d) {
    return MaxAbs2(MaxAbs2(a, b), MaxAbs2(c, d));
}

bool CheckBit(uint16_t value, int bit) {
    // The range test comes first, so the shift amount stays within 0 to 15 and other bit numbers
    // give false.
    return bit >= 1 && bit <= 16 && ((value >> (bit - 1)) & 1);
}

int32_t FloatToFixed(double x) {
    const double scaled = std::trunc(x * 65536.0);
    // Clamping precedes the cast because converting an out-of-range double to int32_t is
    // undefined. 1.5 becomes 98304.
    return static_cast<int32_t>(std::clamp(scaled, -2147483648.0, 2147483647.0));
}

double FixedToFloat(int32_t v) {
    return v / 65536.0;
}

uint16_t FrameRateToWord(double x) {
    const double whole = std::trunc(x);
    // The rounded fraction may carry into the whole part: 15.999 gives 3840 + 256 = 4096, which is
    // exactly 16.0.
    const int64_t word = static_cast<int64_t>(whole) * 256 + RoundHalfEven((x - whole) * 256.0);
    return static_cast<uint16_t>(word & 0xFFFF);
}

double WordToFrameRate(uint16_t w) {
    return (w >> 8) + (w & 255) / 256.0;
}

TNormalRect NormalizeRect(const TRectLTRB& rect, bool toTwips) {
    // A pixel is 20 twips.
    const int32_t factor = toTwips ? 20 : 1;
    return {std::min(rect.Left, rect.Right) * factor, std::max(rect.Left, rect.Right) * factor,
            std::min(rect.Top, rect.Bottom) * factor, std::max(rect.Top, rect.Bottom) * factor};
}

}  // namespace brv
