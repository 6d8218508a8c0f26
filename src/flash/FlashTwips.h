#pragma once
// Coordinates in twips as the movie format can hold them: the widest signed field that a 5-bit
// count announces has 31 bits, so a rectangle or a placement reaches at most 2^30 - 1 twips from
// the origin either way.
#include <cstdint>
#include <string_view>

namespace brv {

inline constexpr int64_t kMaxTwips = (int64_t{1} << 30) - 1;

// `value` in the movie's units times `factor` (20 in pixel units, else 1); a result beyond
// kMaxTwips throws SwfError naming `what` and the value.
int32_t UnitsToTwips(int64_t value, int factor, std::string_view what);

}  // namespace brv
