#pragma once
// Little- and big-endian reads from a byte block. A read that would pass the end of the block
// yields 0, so damaged headers read as zero fields instead of reading outside the buffer.
#include <cstddef>
#include <cstdint>
#include <span>

namespace brv {

inline uint8_t ByteAt(std::span<const uint8_t> block, size_t offset) {
    return offset < block.size() ? block[offset] : 0;
}

inline uint16_t ReadLE16(std::span<const uint8_t> block, size_t offset) {
    return static_cast<uint16_t>(ByteAt(block, offset) | ByteAt(block, offset + 1) << 8);
}

inline uint32_t ReadLE32(std::span<const uint8_t> block, size_t offset) {
    return static_cast<uint32_t>(ReadLE16(block, offset)) |
           static_cast<uint32_t>(ReadLE16(block, offset + 2)) << 16;
}

inline uint16_t ReadBE16(std::span<const uint8_t> block, size_t offset) {
    return static_cast<uint16_t>(ByteAt(block, offset) << 8 | ByteAt(block, offset + 1));
}

inline uint32_t ReadBE32(std::span<const uint8_t> block, size_t offset) {
    return static_cast<uint32_t>(ReadBE16(block, offset)) << 16 | ReadBE16(block, offset + 2);
}

}  // namespace brv
