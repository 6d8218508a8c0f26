#pragma once
// A frame of a movie as the player showed it: straight RGBA pixels, rows from the top.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

namespace brv::player {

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

}  // namespace brv::player
