#pragma once
// A frame of a movie as the player showed it, and the colour checks the render tests make on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

namespace brv::test {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    // 0xRRGGBB, opaque.
    static constexpr Rgba FromRgb(uint32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                static_cast<uint8_t>(rgb), 255};
    }
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// "#rrggbbaa", so that failed comparisons read well.
std::ostream& operator<<(std::ostream& out, const Rgba& colour);

// A rectangle of pixels: x, y of the top-left pixel, then width and height.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct RenderedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // straight (not premultiplied) RGBA, rows from the top

    // Throws std::out_of_range for a pixel outside the image.
    Rgba Pixel(int x, int y) const;

    // Reads width * height * 4 bytes of raw RGBA; throws std::runtime_error naming the file when
    // it cannot be read or has another size.
    static RenderedImage ReadRaw(const std::filesystem::path& file, int width, int height);
};

// Every channel, alpha included, differs by at most `tolerance`.
bool ColourNear(Rgba actual, Rgba expected, int tolerance);

// How many pixels of `box` (clipped to the image) are near `colour`.
int CountPixelsNear(const RenderedImage& image, PixelBox box, Rgba colour, int tolerance);

// For EXPECT_TRUE: the pixel at (x, y) is near `expected`; the message names both colours.
::testing::AssertionResult PixelNear(const RenderedImage& image, int x, int y, Rgba expected,
                                     int tolerance);

// For EXPECT_TRUE: every pixel of `box` is near `expected`; the message names the first that is
// not.
::testing::AssertionResult BoxNear(const RenderedImage& image, PixelBox box, Rgba expected,
                                   int tolerance);

}  // namespace brv::test
