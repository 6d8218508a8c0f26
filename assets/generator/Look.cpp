// Name-derived parameters and the colour helpers.
#include "Look.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Palettes.h"
#include "swf/SWFColor.h"

namespace brv::gen {

// Turns an asset name into repeatable design choices and does the colour arithmetic for them.
// MakeLook hashes the name, reads its trailing number and picks a variant and a palette from
// those. Later random draws come from a TRandom seeded by that hash, so the order of draws is part
// of the result. The colour helpers take 0xRRGGBB values and return the same form, except Word.
uint64_t TRandom::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
}

// The shift keeps 53 bits, what a double holds exactly; dividing by 2^53 gives a fraction below 1.
double TRandom::Range(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

// Needs hiInclusive >= lo. With Int(1, 3), a draw of 8 gives 1 + 8 % 3 = 3.
int TRandom::Int(int lo, int hiInclusive) {
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiInclusive - lo + 1));
}

uint64_t NameSeed(std::string_view name) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : name) {
        // Lower-casing first gives names that differ only in case the same seed.
        hash ^= static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(c)));
        hash *= 1099511628211ull;
    }
    return hash;
}

int SiblingNumber(std::string_view name) {
    // The last run of digits: "line14" is 14, "panel12_s" is 12.
    size_t end = name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) {
        --end;
    }
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) {
        --begin;
    }
    return begin == end ? 0 : std::stoi(std::string(name.substr(begin, end - begin)));
}

TLook MakeLook(const TAssetRow& row, int styles) {
    const uint64_t seed = NameSeed(row.Name);
    const int sibling = SiblingNumber(row.Name);
    // Numbers start at 1, so "line14" with 6 styles gives 13 % 6 = 1. The max avoids a division by
    // zero.
    const int variant = sibling > 0 ? (sibling - 1) % std::max(styles, 1)
                                    : static_cast<int>(seed % std::max(styles, 1));
    return TLook{row, seed, sibling, variant, FamilyPalette(row.Family, sibling, seed)};
}

uint32_t Word(uint32_t rgb, uint8_t alpha) {
    return SWFRGBA((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto channel = [&](int shift) {
        const double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return static_cast<uint32_t>(std::clamp(std::lround(x), 0l, 255l)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

uint32_t Lighter(uint32_t rgb, double t) {
    return Mix(rgb, 0xFFFFFF, t);
}

uint32_t Darker(uint32_t rgb, double t) {
    return Mix(rgb, 0x000000, t);
}

uint32_t HueShift(uint32_t rgb, double degrees) {
    // Rotation about the grey axis in RGB space.
    const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double k = (1 - c) / 3, q = std::sqrt(1.0 / 3) * s;
    auto clampByte = [](double v) {
        return static_cast<uint32_t>(std::clamp(std::lround(v), 0l, 255l));
    };
    // The three weights in each row add up to 1, so greys stay unchanged.
    const uint32_t nr = clampByte(r * (c + k) + g * (k - q) + b * (k + q));
    const uint32_t ng = clampByte(r * (k + q) + g * (c + k) + b * (k - q));
    const uint32_t nb = clampByte(r * (k - q) + g * (k + q) + b * (c + k));
    return nr << 16 | ng << 8 | nb;
}

}  // namespace brv::gen
