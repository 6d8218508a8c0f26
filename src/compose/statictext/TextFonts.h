#pragma once
// The fonts of the static texts and memos as the builder library takes them, and the measuring of
// a static text line (the same engine draws the glyphs, so box, band and bounds agree).
#include <string>

#include "flash/FlashTypes.h"
#include "media/FontFace.h"
#include "project/ControlValue.h"

namespace brv {

class TFontEngine;

// A font button's font (size in points) as a description with its pixel height (96 pixels per
// inch, rounded as the dialogs' fonts round it).
TFontDescription FontDescriptionOf(const TFontValue& font);

// Width and height in pixels of one line of `text` (UTF-8) drawn in `font`.
TTextExtent MeasureStaticText(TFontEngine& engine, const TFontValue& font, const std::string& text);

}  // namespace brv
