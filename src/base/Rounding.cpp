#include "base/Rounding.h"

#include <cmath>

namespace brv {

int64_t RoundHalfEven(double x) {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int64_t>(std::nearbyint(x));
}

int64_t RoundDivHalfEven(int64_t num, int64_t den) {
    int64_t quotient = num / den;
    int64_t remainder = num % den;
    if (remainder < 0) {  // make the remainder non-negative, the quotient rounded down
        remainder += den;
        quotient -= 1;
    }
    const int64_t twice = 2 * remainder;
    if (twice > den || (twice == den && (quotient & 1) != 0)) {
        quotient += 1;
    }
    return quotient;
}

}  // namespace brv
