/*
 * Compares rendered pixels with expected colours, channel by channel and within a tolerance.
 * ColourNear makes the decision for the other checks. CountPixelsNear cuts its box down to the
 * image and counts what is left, while BoxNear uses the same clipping to refuse a box that sticks
 * out. PixelNear checks the coordinates first, and BoxNear also borrows it to word its failure
 * message.
 */
#include "RenderedImage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace brv::test {

bool ColourNear(Rgba actual, Rgba expected, int tolerance) {
    // Taking the channels as int lets the difference go negative before std::abs.
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
           near(actual.a, expected.a);
}

namespace {

PixelBox ClipToImage(const RenderedImage& image, PixelBox box) {
    // The edges are clipped, not the size: x = -2 with width 5 keeps columns 0 to 2, so width 3. A
    // box wholly outside would get a negative size, which the last line turns into 0.
    int left = std::max(box.x, 0);
    int top = std::max(box.y, 0);
    int right = std::min(box.x + box.width, image.width);
    int bottom = std::min(box.y + box.height, image.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

int CountPixelsNear(const RenderedImage& image, PixelBox box, Rgba colour, int tolerance) {
    PixelBox clipped = ClipToImage(image, box);
    int count = 0;
    for (int y = clipped.y; y < clipped.y + clipped.height; ++y) {
        for (int x = clipped.x; x < clipped.x + clipped.width; ++x) {
            count += ColourNear(image.Pixel(x, y), colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

::testing::AssertionResult PixelNear(const RenderedImage& image, int x, int y, Rgba expected,
                                     int tolerance) {
    // Must come before the call to Pixel, so that a wrong coordinate becomes a test failure
    // instead of a read outside the image.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is outside the "
                                             << image.width << "x" << image.height << " image";
    }
    Rgba actual = image.Pixel(x, y);
    if (ColourNear(actual, expected, tolerance)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << actual
                                         << ", expected " << expected << " +-" << tolerance;
}

::testing::AssertionResult BoxNear(const RenderedImage& image, PixelBox box, Rgba expected,
                                   int tolerance) {
    PixelBox clipped = ClipToImage(image, box);
    // Any part outside changes the clipped size. A box of size zero can come through clipping
    // unchanged, so it is refused separately; otherwise it would pass without one pixel being
    // compared.
    if (clipped.width != box.width || clipped.height != box.height || box.width <= 0 ||
        box.height <= 0) {
        return ::testing::AssertionFailure() << "box is empty or not inside the " << image.width
                                             << "x" << image.height << " image";
    }
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (!ColourNear(image.Pixel(x, y), expected, tolerance)) {
                // Repeats the failed comparison to get the message with the position and both
                // colours.
                return PixelNear(image, x, y, expected, tolerance);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace brv::test
