/*
 * Scales a movie coordinate to twips and refuses results outside the format's range.
 */
#include "flash/FlashTwips.h"

#include <string>

#include "swf/SwfError.h"

namespace brv {

int32_t UnitsToTwips(int64_t value, int factor, std::string_view what) {
    const int64_t twips = value * factor;
    // With factor 20 the last accepted value is 53687091 (1073741820 twips); 53687092 throws.
    if (twips > kMaxTwips || twips < -kMaxTwips) {
        throw SwfError(std::string(what) + " " + std::to_string(value) +
                       (factor == 20 ? " pixels" : " twips") + " is beyond the " +
                       std::to_string(kMaxTwips / factor) + (factor == 20 ? " pixels" : " twips") +
                       " a movie can hold");
    }
    return static_cast<int32_t>(twips);
}

}  // namespace brv
