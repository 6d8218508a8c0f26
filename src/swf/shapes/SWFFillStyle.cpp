/*
 * Copies the base fields; the type byte is overwritten, not compared.
 */
#include "swf/shapes/SWFFillStyle.h"

namespace brv {

void TSWFFillStyle::Assign(const TSWFFillStyle& source) {
    HasAlpha = source.HasAlpha;
    FillStyleType = source.FillStyleType;
}

}  // namespace brv
