#pragma once
// What makes one movie of a family differ from its siblings: a random source seeded by the name,
// the number at the end of the name (siblings such as "line14" and "line17") and a palette that
// rotates with that number.
#include <cstdint>
#include <string_view>
#include <vector>

#include "AssetTable.h"

namespace brv::gen {

// A small deterministic random source (xorshift), so that every build makes the same bytes.
class TRandom {
  public:
    explicit TRandom(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t Next();
    // Uniform in [lo, hi).
    double Range(double lo, double hi);
    int Int(int lo, int hiInclusive);
    bool Chance(double p) { return Range(0, 1) < p; }

  private:
    uint64_t state_;
};

// A palette: colours as 0xRRGGBB, darkest first.
using TPalette = std::vector<uint32_t>;

struct TLook {
    const TAssetRow& Row;
    uint64_t Seed;
    int Sibling;  // the number ending the name, 0 without one
    int Variant;  // the sibling number folded onto the family's styles
    TPalette Palette;
    // A fresh random source for one part of the design (`salt` tells the parts apart).
    TRandom Random(uint64_t salt = 0) const {
        return TRandom(Seed ^ (salt * 0x9E3779B97F4A7C15ull));
    }
    // Palette colour i, wrapping around.
    uint32_t Colour(size_t i) const { return Palette[i % Palette.size()]; }
    // A copy scattered over text at a point and turned about its middle: one motif in the
    // middle of the box, nothing across the box.
    bool Scattered() const { return Row.Origin == TOrigin::Centre; }
};

uint64_t NameSeed(std::string_view name);
int SiblingNumber(std::string_view name);
// The look of a row: `styles` is how many styles the family has for Variant.
TLook MakeLook(const TAssetRow& row, int styles);

// ---- colour helpers (0xRRGGBB values)
// The colour word of the builder (red lowest) with alpha.
uint32_t Word(uint32_t rgb, uint8_t alpha = 255);
uint32_t Mix(uint32_t a, uint32_t b, double t);
uint32_t Lighter(uint32_t rgb, double t);
uint32_t Darker(uint32_t rgb, double t);
// The colour with its hue turned by `degrees`.
uint32_t HueShift(uint32_t rgb, double degrees);

}  // namespace brv::gen
