/*
 * Loads a raw pixel file into memory and gives bounds-checked access to single pixels. ReadRaw
 * fixes the buffer at exactly width * height * 4 bytes, and Pixel relies on that size when it
 * indexes.
 */
#include "PlayerImage.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace brv::player {

std::ostream& operator<<(std::ostream& out, const Rgba& colour) {
    // Ten characters hold '#', eight hex digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", colour.r, colour.g, colour.b, colour.a);
    return out << text;
}

Rgba RenderedImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width) + "x" +
                                std::to_string(height) + " image");
    }
    // Rows follow each other without padding, four bytes per pixel: in an image 4 wide, pixel (1,
    // 2) starts at (2 * 4 + 1) * 4 = 36. The cast comes first so that the multiplication is not
    // done in int.
    size_t at = (static_cast<size_t>(y) * width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

RenderedImage RenderedImage::ReadRaw(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::runtime_error(file.string() + ": bad image size");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot open the rendered image");
    }
    RenderedImage image{width, height, {}};
    image.rgba.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    size_t expected = static_cast<size_t>(width) * height * 4;
    // The whole file is read before comparing, so a longer file is refused as well as a truncated
    // one. A 2x3 image must hold 24 bytes.
    if (image.rgba.size() != expected) {
        throw std::runtime_error(file.string() + ": holds " + std::to_string(image.rgba.size()) +
                                 " bytes, not the " + std::to_string(expected) + " of " +
                                 std::to_string(width) + "x" + std::to_string(height) + " RGBA");
    }
    return image;
}

}  // namespace brv::player
