/*
 * Advances the seed by one step per draw, with unsigned arithmetic that wraps modulo 2^32.
 */
#include "compose/RandomSource.h"

namespace brv {

uint32_t TRandomSource::Next() {
    seed_ = seed_ * 134775813u + 1u;
    return seed_;
}

int32_t TRandomSource::Random(int32_t range) {
    // Drawn before the range test, so a range of 0 or less still advances the sequence.
    const uint32_t value = Next();
    if (range <= 0) {
        return 0;
    }
    // The product needs 64 bits. With value 0x80000000 and range 10 the result is 5.
    return static_cast<int32_t>((static_cast<uint64_t>(value) * static_cast<uint32_t>(range)) >>
                                32);
}

}  // namespace brv
