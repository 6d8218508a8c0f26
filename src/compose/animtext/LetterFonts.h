#pragma once
// The fonts of the animated text's letters and how they are measured. Letters are drawn in the
// chosen font; a letter that font has no glyph for is drawn in the first fallback face that has
// one (so texts in any language show every letter), else in the chosen font's missing glyph.
// Sizes are pixels: the font's point size at 96 pixels per inch, as on a screen canvas.
#include <cstdint>
#include <string_view>
#include <vector>

#include "project/ControlValue.h"

namespace brv {

class TFlashFont;
class TFlashMovie;
class TFontEngine;
class TFontFace;

struct TTextSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

class TLetterFonts {
  public:
    TLetterFonts(TFontEngine& engine, const TFontValue& font);

    // The movie font a letter is drawn in: embedded, with layout, added to `movie` when a
    // letter first needs it.
    TFlashFont* FontFor(TFlashMovie& movie, std::u16string_view letter);
    // Width and height in pixels of a text; each multiplied by its scale and rounded when the
    // scale is not 1.
    TTextSize Measure(std::u16string_view text, double scaleX = 1, double scaleY = 1);
    int32_t PixelHeight() const { return pixelHeight_; }

  private:
    struct TFaceFont {
        TFontFace* Face = nullptr;
        TFlashFont* Font = nullptr;  // null until a letter uses it
        std::string_view Name;
    };
    // Index into faces_ of the face that draws `letter`.
    size_t FaceIndexFor(std::u16string_view letter);
    TFlashFont* AddMovieFont(TFlashMovie& movie, std::string_view name);

    TFontEngine& engine_;
    TFontValue font_;
    int32_t pixelHeight_ = 0;
    std::vector<TFaceFont> faces_;  // the chosen font first, then the fallbacks that exist
};

// Points to pixels at 96 pixels per inch, rounded as a screen canvas does.
int32_t PointsToPixels(int32_t points);

}  // namespace brv
