#pragma once
// The type of the designs: pairs of a display face for headlines and a calm text face for the
// rest, all open faces installed from Debian, and the fitting of a text to a width.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "project/ControlValue.h"

namespace brv {
class TFontEngine;
}

namespace brv::templates {

struct TTypePair {
    const char* Display;
    bool DisplayBold;
    const char* Text;
    bool Script;  // a script display face, for soft and personal themes
};

std::span<const TTypePair> TypePairs();

// Measures texts in pixels with the builds' own font engine.
class TTypeSetter {
  public:
    explicit TTypeSetter(TFontEngine& engine) : engine_(engine) {}
    // Width and height in pixels of one line in the font.
    std::pair<int32_t, int32_t> Measure(const TFontValue& font, const std::string& line);
    // The largest size from `points` down to `minPoints` at which every line fits `width`; the
    // smallest when none does.
    int32_t FitSize(TFontValue font, const std::vector<std::string>& lines, int32_t width,
                    int32_t minPoints);
    int32_t WidestLine(const TFontValue& font, const std::vector<std::string>& lines);

  private:
    TFontEngine& engine_;
};

// The words of a text in lines no wider than `width` in the font (a longer word stands alone).
std::vector<std::string> WrapLines(TTypeSetter& type, const TFontValue& font,
                                   const std::string& text, int32_t width);

// A text in one line or, when it is too wide, broken into two lines at the space nearest its
// middle.
std::vector<std::string> BreakInTwo(const std::string& text);

}  // namespace brv::templates
