/*
 * Turns 8-bit sRGB colours into relative luminance and two luminances into a contrast ratio.
 * Channels go through a lookup table of linear light, then are weighted and summed.
 */
#include "compose/design/TextContrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brv {
namespace {

// The linear light of each 8-bit channel value, computed once.
const std::array<double, 256>& LinearChannel() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            // Dark values take the straight segment: 10 / 255 = 0.0392 is still on it, 11 / 255 =
            // 0.0431 takes the power curve.
            values[static_cast<size_t>(v)] =
                c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

}  // namespace

double RelativeLuminance(uint8_t red, uint8_t green, uint8_t blue) {
    const auto& linear = LinearChannel();
    return 0.2126 * linear[red] + 0.7152 * linear[green] + 0.0722 * linear[blue];
}

double RelativeLuminance(uint32_t rgb) {
    return RelativeLuminance(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                             static_cast<uint8_t>(rgb));
}

double ContrastRatio(double luminanceA, double luminanceB) {
    const auto [darker, lighter] = std::minmax(luminanceA, luminanceB);
    // The added 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace brv
