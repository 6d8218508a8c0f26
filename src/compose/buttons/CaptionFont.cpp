/*
 * Describes a caption's font for the movie and measures its text; both functions take their height
 * from PixelHeight, so the description and the measurement agree.
 */
#include "compose/buttons/CaptionFont.h"

#include <cstdlib>

#include "media/FontEngine.h"
#include "swf/Numeric.h"
#include "swf/chars/SWFTextEncoding.h"

namespace brv {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

int32_t PixelHeight(int32_t points) {
    // A negative point size counts by its amount: -12 gives 16 pixels, as 12 does.
    return static_cast<int32_t>(RoundHalfEven(std::abs(points) * kPixelsPerPoint));
}

}  // namespace

TFontDescription CaptionFontDescription(const TFontValue& font) {
    TFontDescription description;
    description.Name = font.Name;
    description.Height = PixelHeight(font.Size);
    description.Bold = font.Bold;
    description.Italic = font.Italic;
    return description;
}

TTextExtent MeasureCaption(TFontEngine& engine, const TFontValue& font, std::string_view text) {
    return engine.Face(font.Name, font.Bold, font.Italic)
        .TextExtent(Utf8ToUtf16(text), PixelHeight(font.Size));
}

}  // namespace brv
