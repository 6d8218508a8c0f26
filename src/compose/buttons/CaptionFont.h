#pragma once
// The fonts of button captions and memo texts as the builder library takes them, and the
// measuring of a caption (TForm1.MeasureCaption): the same engine draws the glyphs, so the
// caption's box and its text agree.
#include <string_view>

#include "flash/FlashTypes.h"
#include "media/FontFace.h"
#include "project/ControlValue.h"

namespace brv {

class TFontEngine;

// A font button's font with its pixel height (points at 96 pixels per inch, rounded).
TFontDescription CaptionFontDescription(const TFontValue& font);
// Width and height of one line of `text` (UTF-8) in the font, in pixels, as a canvas measures
// it: the advances of its characters, and ascent plus descent.
TTextExtent MeasureCaption(TFontEngine& engine, const TFontValue& font, std::string_view text);

}  // namespace brv
