/*
 * Converts a font chosen in the project into the description the Flash library takes.
 */
#include "compose/statictext/TextFonts.h"

#include "compose/animtext/LetterFonts.h"

namespace brv {

TFontDescription FontDescriptionOf(const TFontValue& font) {
    TFontDescription description;
    // An empty name leaves the description's own default name in place.
    if (!font.Name.empty()) {
        description.Name = font.Name;
    }
    description.Height = PointsToPixels(font.Size);
    description.Bold = font.Bold;
    description.Italic = font.Italic;
    return description;
}

}  // namespace brv
