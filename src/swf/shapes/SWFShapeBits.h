#pragma once
// Bit counts of the signed fields of shape records (edge deltas and move-to points).
#include <cstdint>
#include <initializer_list>

#include "swf/Numeric.h"

namespace brv {

// An edge's 4-bit field holds its bit count less kMinEdgeBits, so edges take 2 to 17 bits.
constexpr int kMinEdgeBits = 2;
constexpr int kMaxEdgeBits = 17;
// A move-to point's count has a 5-bit field.
constexpr int kMaxMoveBits = 31;

[[noreturn]] void ThrowShapeFieldTooWide(std::initializer_list<int32_t> values, int maxBits,
                                         const char* what);

// The signed bit count of `values` (GetSBitsCountFor): the bits of the largest magnitude and a sign
// bit, 0 when all are 0, at most `maxBits` for values that fit. Values that do not fit `maxBits`
// signed bits throw SwfError, naming `what`.
// Inline: every edge asks for it.
inline int ShapeFieldBits(std::initializer_list<int32_t> values, int maxBits, const char* what) {
    const int bits = GetSBitsCountFor(values, maxBits);
    if (bits > maxBits) {
        ThrowShapeFieldTooWide(values, maxBits, what);
    }
    return bits;
}

}  // namespace brv
