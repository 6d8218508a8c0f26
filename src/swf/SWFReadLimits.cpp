/*
 * Compares the space that the announced entries need with the bytes remaining and, when these fall
 * short, throws an error giving the position, the count and both sizes.
 */
#include "swf/SWFReadLimits.h"

#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {

namespace {
[[noreturn]] void ThrowTooFew(const TBitsEngine& be, uint64_t count, uint64_t needBytes,
                              std::string_view what) {
    throw SwfError(std::string(what) + " at byte " + std::to_string(be.FileOffset()) +
                   " announces " + std::to_string(count) + " entries (" +
                   std::to_string(needBytes) + " bytes) but only " +
                   std::to_string(be.Remaining()) + " bytes are left");
}
}  // namespace

void RequireItems(const TBitsEngine& be, uint64_t count, uint64_t itemBytes,
                  std::string_view what) {
    // The 64-bit product cannot wrap while both factors fit in 32 bits.
    const uint64_t need = count * itemBytes;
    if (need > be.Remaining()) {
        ThrowTooFew(be, count, need, what);
    }
}

void RequireItemBits(const TBitsEngine& be, uint64_t count, uint64_t itemBits,
                     std::string_view what) {
    // Rounds up to whole bytes: 3 items of 5 bits make 15 bits, and (15 + 7) / 8 = 2.
    const uint64_t needBytes = (count * itemBits + 7) / 8;
    if (needBytes > be.Remaining()) {
        ThrowTooFew(be, count, needBytes, what);
    }
}

}  // namespace brv
