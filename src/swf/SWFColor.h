#pragma once
// Colour words and the RGB / RGBA records.
//
// A colour word holds red in the lowest byte, then green, then blue, and alpha in the top byte.
#include <cstdint>

namespace brv {

constexpr uint32_t SWFRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t{r} | uint32_t{g} << 8 | uint32_t{b} << 16 | uint32_t{a} << 24;
}
constexpr uint8_t ColorRed(uint32_t c) {
    return c & 0xFF;
}
constexpr uint8_t ColorGreen(uint32_t c) {
    return (c >> 8) & 0xFF;
}
constexpr uint8_t ColorBlue(uint32_t c) {
    return (c >> 16) & 0xFF;
}
constexpr uint8_t ColorAlpha(uint32_t c) {
    return (c >> 24) & 0xFF;
}
// A colour value (red lowest, no alpha) packed with the given alpha.
constexpr uint32_t ColorToSWFRGBA(uint32_t color, uint8_t alpha) {
    return (color & 0xFFFFFF) | uint32_t{alpha} << 24;
}

class TSWFRGB {
  public:
    TSWFRGB() = default;
    explicit TSWFRGB(uint32_t color) { SetRGB(color); }
    virtual ~TSWFRGB() = default;

    virtual void SetRGB(uint32_t color);
    uint32_t RGB() const { return SWFRGBA(R, G, B, 0); }
    void Assign(const TSWFRGB& source);

    bool operator==(const TSWFRGB&) const = default;

    uint8_t B = 0, G = 0, R = 0;
};

class TSWFRGBA : public TSWFRGB {
  public:
    explicit TSWFRGBA(bool hasAlpha = false) : hasAlpha_(hasAlpha) {}

    void SetRGB(uint32_t color) override;
    void SetRGBA(uint32_t color);
    // Stores A; turns HasAlpha on when A is not 255 (never turns it off).
    void SetA(uint8_t a);
    // Turning alpha off makes the colour opaque.
    void SetHasAlpha(bool flag);
    uint8_t A() const { return a_; }
    bool HasAlpha() const { return hasAlpha_; }
    uint32_t RGBA() const { return SWFRGBA(R, G, B, a_); }
    void Assign(const TSWFRGB& source);

    bool operator==(const TSWFRGBA& o) const {
        return R == o.R && G == o.G && B == o.B && a_ == o.a_ && hasAlpha_ == o.hasAlpha_;
    }

  private:
    uint8_t a_ = 255;
    bool hasAlpha_ = false;
};

}  // namespace brv
