#pragma once
// Legibility of a colour on another: relative luminance of sRGB colours and the contrast ratio
// between two luminances (1:1 to 21:1), as web accessibility measures them.
#include <cstdint>

namespace brv {

// The luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(uint8_t red, uint8_t green, uint8_t blue);
// A colour given as 0xRRGGBB.
double RelativeLuminance(uint32_t rgb);
// (lighter + 0.05) / (darker + 0.05), whichever order the two come in.
double ContrastRatio(double luminanceA, double luminanceB);

}  // namespace brv
