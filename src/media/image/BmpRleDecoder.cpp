/*
 * Replays run-length codes through a writer that keeps the current column and row. DecodeBmpRle
 * takes codes two bytes at a time: a repeated run, or after a zero count an end code, a jump or a
 * run of literal pixels. RleWriter makes the bounds checks, so the loop can pass on runs and jumps
 * of any length.
 */
#include "media/image/BmpRleDecoder.h"

#include "media/common/ByteOrder.h"
#include "media/image/IndexedPixels.h"

namespace brv {
namespace {

// Escape codes that follow a zero count.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

class RleWriter {
  public:
    RleWriter(int bits, std::span<uint8_t* const> rows, uint32_t width)
        : bits_(bits), rows_(rows), width_(width) {}

    bool Done() const { return y_ >= rows_.size(); }
    void Put(uint8_t value) {
        if (x_ < width_ && !Done()) {
            SetIndexedPixel(rows_[y_], static_cast<uint32_t>(x_), bits_, value);
        }
        // The column advances for clipped pixels too, so an overlong run does not wrap into the
        // next row; only EndLine returns to column 0.
        ++x_;
    }
    void EndLine() {
        x_ = 0;
        ++y_;
    }
    void Move(uint8_t right, uint8_t up) {
        // A jump writes nothing, so the pixels it passes over keep what the rows held before.
        x_ += right;
        y_ += up;
    }

  private:
    int bits_;
    std::span<uint8_t* const> rows_;
    uint64_t width_;
    uint64_t x_ = 0;
    uint64_t y_ = 0;
};

// The pixel `i` of a run whose data byte (or bytes) are given: RLE4 packs two pixels per byte.
uint8_t RunPixel(uint8_t byte, int bits, uint32_t i) {
    if (bits == 8) {
        return byte;
    }
    return (i & 1) == 0 ? byte >> 4 : byte & 0x0F;
}

}  // namespace

void DecodeBmpRle(std::span<const uint8_t> data, int bitsPerPixel, std::span<uint8_t* const> rows,
                  uint32_t width) {
    RleWriter out(bitsPerPixel, rows, width);
    size_t pos = 0;
    // A code needs two bytes, so a single byte left at the end is ignored.
    while (pos + 1 < data.size() && !out.Done()) {
        const uint8_t count = data[pos];
        const uint8_t value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            for (uint32_t i = 0; i < count; ++i) {
                out.Put(RunPixel(value, bitsPerPixel, i));
            }
            continue;
        }
        if (value == kEndOfLine) {
            out.EndLine();
        } else if (value == kEndOfBitmap) {
            return;
        } else if (value == kDelta) {
            out.Move(ByteAt(data, pos), ByteAt(data, pos + 1));
            pos += 2;
        } else {
            // Absolute run of `value` pixels, its bytes padded to an even count.
            const size_t bytes = bitsPerPixel == 8 ? value : (value + 1u) / 2;
            for (uint32_t i = 0; i < value; ++i) {
                const size_t at = pos + (bitsPerPixel == 8 ? i : i / 2);
                out.Put(RunPixel(ByteAt(data, at), bitsPerPixel, i));
            }
            // Five RLE4 pixels take (5 + 1) / 2 = 3 bytes and one of padding, so pos moves on by
            // 4.
            pos += bytes + (bytes & 1);
        }
    }
}

}  // namespace brv
