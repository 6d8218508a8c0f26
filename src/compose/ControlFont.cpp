/*
 * Converts a project font for its two users, the movie builder and the font engine. Descriptions
 * and measurements take their height from the same point-to-pixel conversion, so text is laid out
 * at the size it was measured.
 */
#include "compose/ControlFont.h"

#include <cstdlib>

#include "media/FontEngine.h"
#include "swf/Numeric.h"
#include "swf/chars/SWFTextEncoding.h"

namespace brv {

namespace {

constexpr int32_t kScreenDpi = 96;
constexpr int32_t kPointsPerInch = 72;

}  // namespace

// The sign of the size is ignored: 12 and -12 both give 16.
int32_t FontPixelHeight(int32_t points) {
    return static_cast<int32_t>(
        RoundHalfEven(static_cast<double>(std::abs(points)) * kScreenDpi / kPointsPerInch));
}

TFontDescription FontDescriptionOf(const TFontValue& font) {
    TFontDescription description;
    description.Name = font.Name;
    description.Height = FontPixelHeight(font.Size);
    description.Bold = font.Bold;
    description.Italic = font.Italic;
    return description;
}

TTextExtent MeasureText(TFontEngine& engine, const TFontValue& font, std::string_view text) {
    return engine.Face(font.Name, font.Bold, font.Italic)
        .TextExtent(Utf8ToUtf16(text), FontPixelHeight(font.Size));
}

}  // namespace brv
