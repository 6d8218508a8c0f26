#pragma once
// A font control's font as the builder and the font engine take it: the point size of the
// project becomes the pixel height that a 96 dpi screen gives it.
#include <cstdint>
#include <string_view>

#include "flash/FlashTypes.h"
#include "media/FontFace.h"
#include "project/ControlValue.h"

namespace brv {

class TFontEngine;

// Points at 96 pixels per inch, rounded: 8 pt gives 11 pixels, 10 pt 13.
int32_t FontPixelHeight(int32_t points);
TFontDescription FontDescriptionOf(const TFontValue& font);
// Width and height of one line of `text` (UTF-8) in the font, in pixels, as a canvas measures
// it: the advances of its characters, and ascent plus descent.
TTextExtent MeasureText(TFontEngine& engine, const TFontValue& font, std::string_view text);

}  // namespace brv
