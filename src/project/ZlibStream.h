#pragma once
// One zlib stream (header, deflate data, Adler-32 trailer) made from or turned back into bytes.
// Inflating never allocates more than the caller's limit, whatever the data claims.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace brv {

std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> data, int level);

// The whole stream inflated. Throws AssetError naming `what` for data that is not a zlib stream,
// a stream that ends early, or more than `maxOutput` bytes of output.
std::vector<uint8_t> ZlibInflate(std::span<const uint8_t> data, size_t maxOutput,
                                 std::string_view what);

// Only the first `count` bytes of the inflated stream (fewer when it is shorter); the rest of the
// data is not looked at. Throws AssetError for data that is not a zlib stream.
std::vector<uint8_t> ZlibInflatePrefix(std::span<const uint8_t> data, size_t count,
                                       std::string_view what);

}  // namespace brv
