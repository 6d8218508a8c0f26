#pragma once
// The colour checks the render tests make on the frames the player showed.
#include <gtest/gtest.h>

#include "PlayerImage.h"

namespace brv::test {

using player::RenderedImage;
using player::Rgba;

// A rectangle of pixels: x, y of the top-left pixel, then width and height.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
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
