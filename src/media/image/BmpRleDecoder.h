#pragma once
// Run-length decoding of RLE8 and RLE4 bitmaps into uncompressed rows.
#include <cstdint>
#include <span>

namespace brv {

// Decodes `data` (RLE8 when bitsPerPixel is 8, RLE4 when 4) into `rows`, whose row 0 is the bottom
// row of the picture. Runs are clipped to `width`; data that ends early leaves the rest 0.
void DecodeBmpRle(std::span<const uint8_t> data, int bitsPerPixel, std::span<uint8_t* const> rows,
                  uint32_t width);

}  // namespace brv
