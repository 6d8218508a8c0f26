#pragma once
// Rounding shared by every layer: half to even, the rounding wherever a file format or a measure
// says "round", for floating-point values and for exact integer quotients.
#include <cstdint>

namespace brv {

// x rounded to the nearest integer, ties to the even one (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
int64_t RoundHalfEven(double x);

// num / den rounded to the nearest integer, ties to the even one; den must be positive.
int64_t RoundDivHalfEven(int64_t num, int64_t den);

}  // namespace brv
