/*
 * Rounds 16.16 glyph coordinates to whole units and makes them from doubles, without any state.
 */
#include "media/font/GlyphFixed.h"

#include <cmath>
#include <limits>

#include "base/Rounding.h"

namespace brv {

int32_t FixedToInt(TFixed value) {
    return static_cast<int32_t>(RoundDivHalfEven(value, FixedOne));
}

int32_t FixedWholePart(TFixed value) {
    // -1.25 is stored as -81920; the shift gives -2, where a division would give -1.
    return static_cast<int32_t>(value >> 16);
}

int32_t FixedMidpointToInt(TFixed a, TFixed b) {
    // The sum of two 32-bit values may not fit in 32 bits, hence the widening.
    return static_cast<int32_t>(RoundDivHalfEven(int64_t{a} + int64_t{b}, 2 * int64_t{FixedOne}));
}

TFixed FixedFromDouble(double value) {
    constexpr double lowest = std::numeric_limits<TFixed>::min();
    constexpr double highest = std::numeric_limits<TFixed>::max();
    // NaN would fail both range checks below and reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // nearbyint rounds half to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (rounded <= lowest) {
        return std::numeric_limits<TFixed>::min();
    }
    if (rounded >= highest) {
        return std::numeric_limits<TFixed>::max();
    }
    return static_cast<TFixed>(rounded);
}

}  // namespace brv
