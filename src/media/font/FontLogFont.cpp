/*
 * Packs a face name and two style flags into a logical font.
 */
#include "media/font/FontLogFont.h"

namespace brv {

TLogFont BuildLogFont(std::string_view faceName, bool bold, bool italic) {
    return {std::string(faceName), bold ? FontWeightBold : FontWeightNormal, italic};
}

}  // namespace brv
