/*
 * Splits colour words into the stored bytes and keeps alpha and its flag in step, so that an alpha
 * other than 255 always has the flag on.
 */
#include "swf/SWFColor.h"

namespace brv {

void TSWFRGB::SetRGB(uint32_t color) {
    R = ColorRed(color);
    G = ColorGreen(color);
    B = ColorBlue(color);
}

void TSWFRGB::Assign(const TSWFRGB& source) {
    // SetRGB is virtual, so a TSWFRGBA target reached through a TSWFRGB reference also gets alpha
    // 255.
    SetRGB(source.RGB());
}

void TSWFRGBA::SetRGB(uint32_t color) {
    TSWFRGB::SetRGB(color);
    SetA(255);
}

void TSWFRGBA::SetRGBA(uint32_t color) {
    TSWFRGB::SetRGB(color);
    SetA(ColorAlpha(color));
}

void TSWFRGBA::SetA(uint8_t a) {
    a_ = a;
    if (a != 255) {
        hasAlpha_ = true;
    }
}

void TSWFRGBA::SetHasAlpha(bool flag) {
    hasAlpha_ = flag;
    if (!flag) {
        a_ = 255;
    }
}

void TSWFRGBA::Assign(const TSWFRGB& source) {
    if (auto* rgba = dynamic_cast<const TSWFRGBA*>(&source)) {
        TSWFRGB::SetRGB(rgba->RGB());
        // Copied directly, since SetA could not clear a flag that is already set.
        a_ = rgba->a_;
        hasAlpha_ = rgba->hasAlpha_;
    } else {
        SetRGB(source.RGB());
    }
}

}  // namespace brv
