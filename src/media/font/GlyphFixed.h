#pragma once
// 16.16 fixed-point values of glyph outlines and their conversion to whole font units.
#include <cstdint>

namespace brv {

// A signed 16.16 fixed-point value: the integer part in the high 16 bits, the fraction
// (always counted upwards, so -1.25 is -2 + 0.75) in the low 16 bits.
using TFixed = int32_t;

inline constexpr TFixed FixedOne = 0x10000;

// The value itself when the fraction is 0, else the value rounded half to even:
// 2.5 -> 2, 3.5 -> 4, -1.25 -> -1.
int32_t FixedToInt(TFixed value);

// The integer part of the fixed value (the high 16 bits), that is, the value rounded down.
int32_t FixedWholePart(TFixed value);

// The midpoint of two fixed values, computed exactly and rounded half to even.
int32_t FixedMidpointToInt(TFixed a, TFixed b);

// A fixed value from a double, rounded half to even and clamped to the 32-bit range.
TFixed FixedFromDouble(double value);

}  // namespace brv
