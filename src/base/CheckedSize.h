#pragma once
// Size arithmetic on numbers read from outside data (headers, chunk sizes, counts). Every step is
// checked, so a damaged header can never wrap a size around to a small value that passes a limit
// and then allocate, index or loop by the wrapped amount.
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace brv {

// a * b, or nothing when the product does not fit in 64 bits.
constexpr std::optional<uint64_t> CheckedMul(uint64_t a, uint64_t b) {
    uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return std::nullopt;
    }
    return product;
}

// a + b, or nothing when the sum does not fit in 64 bits.
constexpr std::optional<uint64_t> CheckedAdd(uint64_t a, uint64_t b) {
    uint64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return std::nullopt;
    }
    return sum;
}

// The product of all factors, or nothing when it does not fit in 64 bits.
constexpr std::optional<uint64_t> CheckedProduct(std::initializer_list<uint64_t> factors) {
    uint64_t product = 1;
    for (const uint64_t factor : factors) {
        const std::optional<uint64_t> next = CheckedMul(product, factor);
        if (!next) {
            return std::nullopt;
        }
        product = *next;
    }
    return product;
}

// True when the product of the factors fits and is at most `limit`.
constexpr bool ProductWithin(std::initializer_list<uint64_t> factors, uint64_t limit) {
    const std::optional<uint64_t> product = CheckedProduct(factors);
    return product && *product <= limit;
}

}  // namespace brv
