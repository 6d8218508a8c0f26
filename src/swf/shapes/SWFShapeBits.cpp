/*
 * Builds the message for ShapeFieldBits: a curve of (70000, 0, 0, 0) with 17 bits is reported with
 * its name, all four values and the limit.
 */
#include "swf/shapes/SWFShapeBits.h"

#include <string>

#include "swf/Numeric.h"
#include "swf/SwfError.h"

namespace brv {

void ThrowShapeFieldTooWide(std::initializer_list<int32_t> values, int maxBits, const char* what) {
    std::string list;
    for (int32_t value : values) {
        list += (list.empty() ? "" : ", ") + std::to_string(value);
    }
    throw SwfError(std::string(what) + " (" + list + ") does not fit the " +
                   std::to_string(maxBits) + "-bit fields of a shape record");
}

}  // namespace brv
