#pragma once
// Palette indices of 1-, 4- and 8-bit pixel rows as a device-independent bitmap packs them:
// 1-bit pixels from the most significant bit down, 4-bit pixels high nibble first.
#include <cstdint>

namespace brv {

inline uint8_t GetIndexedPixel(const uint8_t* row, uint32_t x, int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1:
            return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case 4:
            return (x & 1) != 0 ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
        default:
            return row[x];
    }
}

inline void SetIndexedPixel(uint8_t* row, uint32_t x, int bitsPerPixel, uint8_t value) {
    switch (bitsPerPixel) {
        case 1: {
            const uint8_t mask = static_cast<uint8_t>(0x80 >> (x & 7));
            row[x >> 3] =
                static_cast<uint8_t>((row[x >> 3] & ~mask) | ((value & 1) != 0 ? mask : 0));
            break;
        }
        case 4: {
            uint8_t& byte = row[x >> 1];
            byte = (x & 1) != 0 ? static_cast<uint8_t>((byte & 0xF0) | (value & 0x0F))
                                : static_cast<uint8_t>((byte & 0x0F) | (value << 4));
            break;
        }
        default:
            row[x] = value;
    }
}

}  // namespace brv
