#pragma once
// Checks made before a count read from a file drives a loop or an allocation: the items it
// announces must fit in the bytes that are really left.
#include <cstdint>
#include <string_view>

namespace brv {

class TBitsEngine;

// Throws SwfError unless `count` items of `itemBytes` bytes each fit in the bytes left of `be`.
void RequireItems(const TBitsEngine& be, uint64_t count, uint64_t itemBytes, std::string_view what);
// The same for items of `itemBits` bits each (bit-packed entries).
void RequireItemBits(const TBitsEngine& be, uint64_t count, uint64_t itemBits,
                     std::string_view what);

}  // namespace brv
