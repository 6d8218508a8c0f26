#pragma once
// Numeric helpers of the SWF file format: bit counts, fixed point, frame rates, rounding.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace brv {

// Number of significant bits of an unsigned value: 0 for 0, 1 for 1, 8 for 255, 9 for 256;
// 0 for values of 2^31 and above (they do not fit a signed field anyway).
int GetBitsCount(uint32_t value);
// Bits needed for a signed field holding the value: 0 for 0, else GetBitsCount(|value|) + extra.
int GetSBitsCount(int32_t value, int extra = 1);
// Bits of a signed field of at most `maxBits` bits that holds every value: GetSBitsCount of the
// largest magnitude with the sign bit, except that values which fit `maxBits` bits take at most
// `maxBits` (-2^30 fits 31 bits, though its magnitude and a sign bit make 32), so that whatever a
// file's field held can be written back. Values that do not fit give a count above `maxBits`.
// Inline: every shape record and matrix asks for it.
inline int GetSBitsCountFor(std::initializer_list<int32_t> values, int maxBits) {
    const int64_t limit = int64_t{1} << (maxBits - 1);
    int64_t largest = 0;  // the largest magnitude
    bool fit = true;
    for (int32_t value : values) {
        const int64_t v = value;
        largest = std::max(largest, v < 0 ? -v : v);
        fit = fit && v >= -limit && v < limit;
    }
    if (largest == 0) {
        return 0;
    }
    // The magnitude's bits and a sign bit; magnitudes of 2^31 count as 2^31 - 1.
    const int bits =
        std::bit_width(static_cast<uint32_t>(std::min<int64_t>(largest, 0x7FFFFFFF))) + 1;
    return fit ? std::min(bits, maxBits) : bits;
}
int32_t MaxAbs2(int32_t a, int32_t b);
int32_t MaxAbs4(int32_t a, int32_t b, int32_t c, int32_t d);
// Bit number `bit` (1 = lowest) of a 16-bit value.
bool CheckBit(uint16_t value, int bit);

// 16.16 fixed point: truncates toward zero.
int32_t FloatToFixed(double x);
double FixedToFloat(int32_t v);
// 8.8 fixed point of frame rates and filter strengths.
uint16_t FrameRateToWord(double x);
double WordToFrameRate(uint16_t w);

// A rectangle given as (left, top, right, bottom), normalised to XMin <= XMax, YMin <= YMax.
struct TRectLTRB {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
struct TNormalRect {
    int32_t XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    bool operator==(const TNormalRect&) const = default;
};
TNormalRect NormalizeRect(const TRectLTRB& rect, bool toTwips);

}  // namespace brv
