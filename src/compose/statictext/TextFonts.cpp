#include "compose/statictext/TextFonts.h"

#include <cstdlib>

#include "media/FontEngine.h"
#include "swf/chars/SWFTextEncoding.h"

namespace brv {

namespace {

constexpr int32_t kPixelsPerInch = 96;
constexpr int32_t kPointsPerInch = 72;

int32_t PixelHeight(int32_t points) {
    const int32_t size = std::abs(points);
    return (size * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

}  // namespace

TFontDescription FontDescriptionOf(const TFontValue& font) {
    TFontDescription description;
    if (!font.Name.empty()) {
        description.Name = font.Name;
    }
    description.Height = PixelHeight(font.Size);
    description.Bold = font.Bold;
    description.Italic = font.Italic;
    return description;
}

TTextExtent MeasureStaticText(TFontEngine& engine, const TFontValue& font,
                              const std::string& text) {
    const TFontDescription description = FontDescriptionOf(font);
    return engine.Face(description.Name, description.Bold, description.Italic)
        .TextExtent(Utf8ToUtf16(text), description.Height);
}

}  // namespace brv
