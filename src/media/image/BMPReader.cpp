#include "media/image/BMPReader.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/CheckedSize.h"
#include "media/common/ByteOrder.h"
#include "media/common/MediaError.h"
#include "media/image/BmpRleDecoder.h"
#include "media/image/IndexedPixels.h"

namespace brv {
namespace {

// The file header, the longest info header and a full palette: all that precedes the pixels.
constexpr size_t kInfoHeaderAt = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kLongestInfoHeaderSize = 124;
constexpr size_t kPrefixSize = kInfoHeaderAt + kLongestInfoHeaderSize + 256 * 4;
// Bit-field masks follow the 40-byte header; the longer headers hold them at the same place.
constexpr size_t kMasksAt = kInfoHeaderAt + kInfoHeaderSize;
constexpr size_t kCorePaletteAt = kInfoHeaderAt + kCoreHeaderSize;

// Info headers that begin with the 40-byte header's fields: the 40-byte header itself and its
// longer versions (with masks, colour space and profile fields that the pixels do not need).
// What common tools write by default is the 108- or the 124-byte version.
constexpr std::array<uint32_t, 5> kInfoHeaderSizes = {40, 52, 56, 108, 124};

constexpr std::array<uint16_t, 6> kBitCounts = {1, 4, 8, 16, 24, 32};

// The most buffer bytes a picture may need per byte of its file. RLE data expands by up to 128
// pixels per byte (more with delta escapes); uncompressed pixels are stored as they are, so a
// picture is at most a cut-short file of a few times its size. Beyond this the header is taken
// as damaged rather than allocated.
constexpr uint64_t kRleBufferBytesPerFileByte = 1024;
constexpr uint64_t kRawBufferBytesPerFileByte = 4;
// A cut-short picture of this size is always read, whatever its file holds.
constexpr uint64_t kRawBufferFloor = uint64_t{1} << 20;

bool IsIndexed(int bits) {
    return bits >= 1 && bits <= 8;
}

bool IsInfoHeaderSize(uint32_t size) {
    return std::find(kInfoHeaderSizes.begin(), kInfoHeaderSizes.end(), size) !=
           kInfoHeaderSizes.end();
}

bool IsBitCount(uint64_t bits) {
    return std::find(kBitCounts.begin(), kBitCounts.end(), bits) != kBitCounts.end();
}

bool IsRle(uint32_t compression) {
    return compression == kBmpRle8 || compression == kBmpRle4;
}

uint64_t BufferLimit(uint64_t fileSize, uint32_t compression) {
    const uint64_t limit = IsRle(compression)
                               ? fileSize * kRleBufferBytesPerFileByte
                               : std::max(fileSize * kRawBufferBytesPerFileByte, kRawBufferFloor);
    return std::min<uint64_t>(limit, UINT32_MAX);
}

}  // namespace

void TBMPReader::LoadFromFile(const std::filesystem::path& FileName) {
    TFileSource source(FileName);
    LoadFromSource(source);
}

void TBMPReader::LoadFromSource(TByteSource& source) {
    Reset();
    const std::vector<uint8_t> prefix = source.ReadBlock(0, kPrefixSize);
    const uint32_t fileSizeField = ReadLE32(prefix, 2);
    const uint32_t pixelOffset = ReadLE32(prefix, 10);
    const uint32_t headerSize = ReadLE32(prefix, kInfoHeaderAt);
    if (IsInfoHeaderSize(headerSize)) {
        ReadInfoHeader(prefix, pixelOffset);
    } else if (headerSize == kCoreHeaderSize) {
        ReadCoreHeader(prefix, pixelOffset);
    }
    ReadMasks(prefix);
    SetUpBuffer(source);
    SetPaletteAlpha();
    ReadPixels(source, pixelOffset, fileSizeField);
}

// Assigns a fresh object by move, since copying is deleted: the rows_ of a copy would still point
// into the buffer_ of its source, while a moved vector keeps its storage.
void TBMPReader::Reset() {
    *this = TBMPReader();
}

// Palette entries follow the info header (whatever its length) and are taken only from the bytes
// before the pixel data: a picture with a short palette must not take its first pixels as palette
// entries (and their alpha).
void TBMPReader::ReadInfoHeader(std::span<const uint8_t> prefix, uint32_t pixelOffset) {
    const size_t h = kInfoHeaderAt;
    header_.biSize = ReadLE32(prefix, h);
    header_.biWidth = static_cast<int32_t>(ReadLE32(prefix, h + 4));
    header_.biHeight = static_cast<int32_t>(ReadLE32(prefix, h + 8));
    header_.biPlanes = ReadLE16(prefix, h + 12);
    header_.biBitCount = ReadLE16(prefix, h + 14);
    header_.biCompression = ReadLE32(prefix, h + 16);
    header_.biSizeImage = ReadLE32(prefix, h + 20);
    header_.biXPelsPerMeter = static_cast<int32_t>(ReadLE32(prefix, h + 24));
    header_.biYPelsPerMeter = static_cast<int32_t>(ReadLE32(prefix, h + 28));
    header_.biClrUsed = ReadLE32(prefix, h + 32);
    header_.biClrImportant = ReadLE32(prefix, h + 36);
    const size_t paletteAt = kInfoHeaderAt + header_.biSize;
    for (size_t i = 0; i < Palette.size() && paletteAt + i * 4 + 4 <= pixelOffset; ++i) {
        const size_t at = paletteAt + i * 4;
        Palette[i] = {ByteAt(prefix, at), ByteAt(prefix, at + 1), ByteAt(prefix, at + 2),
                      ByteAt(prefix, at + 3)};
    }
}

void TBMPReader::ReadCoreHeader(std::span<const uint8_t> prefix, uint32_t pixelOffset) {
    const size_t h = kInfoHeaderAt;
    // Sizes are unsigned 16-bit values here, so the height is never negative and the picture
    // counts as bottom-up. The compression keeps its default, kBmpRgb.
    header_.biWidth = ReadLE16(prefix, h + 4);
    header_.biHeight = ReadLE16(prefix, h + 6);
    header_.biBitCount = ReadLE16(prefix, h + 10);
    // Only depths of 1 to 8 bits go on, which keeps 1 << biBitCount within the 256 palette
    // entries.
    if (!IsIndexed(header_.biBitCount)) {
        return;
    }
    const size_t entries = size_t{1} << header_.biBitCount;
    for (size_t i = 0; i < entries && kCorePaletteAt + i * 3 + 3 <= pixelOffset; ++i) {
        const size_t at = kCorePaletteAt + i * 3;
        Palette[i] = {ByteAt(prefix, at), ByteAt(prefix, at + 1), ByteAt(prefix, at + 2), 0};
    }
}

void TBMPReader::ReadMasks(std::span<const uint8_t> prefix) {
    const int bits = header_.biBitCount;
    if (bits != 16 && bits != 32) {
        return;
    }
    if (header_.biCompression == kBmpBitFields) {
        RedMask = ReadLE32(prefix, kMasksAt);
        GreenMask = ReadLE32(prefix, kMasksAt + 4);
        BlueMask = ReadLE32(prefix, kMasksAt + 8);
    } else if (bits == 16) {
        RedMask = 0x7C00;
        GreenMask = 0x03E0;
        BlueMask = 0x001F;
    } else {
        RedMask = 0xFF0000;
        GreenMask = 0x00FF00;
        BlueMask = 0x0000FF;
    }
}

// Only the bit counts the format defines get a buffer; the size is computed with checked steps
// and compared with what the file can account for before anything is allocated.
void TBMPReader::SetUpBuffer(const TByteSource& source) {
    const int64_t width = header_.biWidth;
    const uint64_t height = static_cast<uint64_t>(std::llabs(int64_t{header_.biHeight}));
    const uint64_t bits = header_.biBitCount;
    header_.biSizeImage = 0;
    if (width <= 0 || height == 0 || !IsBitCount(bits)) {
        return;
    }
    const uint64_t rowBits = static_cast<uint64_t>(width) * bits;  // below 2^37
    const uint64_t stride = (rowBits + 31) / 32 * 4;
    const std::optional<uint64_t> size = CheckedMul(stride, height);
    if (!size || *size > BufferLimit(source.Size(), header_.biCompression)) {
        throw MediaError(source.Name(), "the header declares a " + std::to_string(width) + " x " +
                                            std::to_string(height) + " picture of " +
                                            std::to_string(bits) + " bits per pixel, more than a " +
                                            std::to_string(source.Size()) + "-byte file can hold");
    }
    buffer_.assign(*size, 0);
    stride_ = static_cast<uint32_t>(stride);
    padding_ = static_cast<uint32_t>(stride - (rowBits + 7) / 8);
    header_.biSizeImage = static_cast<uint32_t>(*size);
    rows_.resize(height);
    for (uint64_t y = 0; y < height; ++y) {
        rows_[y] = buffer_.data() + y * stride;
    }
}

// Pictures of 1 and 4 bits get opaque entries whatever the file stores. In an 8-bit palette the
// fourth bytes count as alpha only if some entry has 255: the first entry with 0 then becomes
// TransparentIndex. If there is a 0 but no 255, the whole palette is made opaque; if there is no
// 0, it stays as stored.
void TBMPReader::SetPaletteAlpha() {
    const int bits = header_.biBitCount;
    if (bits == 1 || bits == 4) {
        for (size_t i = 0; i < (size_t{1} << bits); ++i) {
            Palette[i].Alpha = 255;
        }
        return;
    }
    if (bits != 8) {
        return;
    }
    const auto alphaIs = [](uint8_t a) {
        return [a](const TRGBQuad& entry) { return entry.Alpha == a; };
    };
    const auto firstZero = std::find_if(Palette.begin(), Palette.end(), alphaIs(0));
    const bool hasOpaque = std::any_of(Palette.begin(), Palette.end(), alphaIs(255));
    if (firstZero == Palette.end()) {
        return;
    }
    if (!hasOpaque) {
        for (TRGBQuad& entry : Palette) {
            entry.Alpha = 255;
        }
    } else {
        TransparentIndex = static_cast<int>(firstZero - Palette.begin());
    }
}

void TBMPReader::ReadPixels(TByteSource& source, uint32_t pixelOffset, uint32_t fileSizeField) {
    const uint32_t compression = header_.biCompression;
    const int bits = header_.biBitCount;
    // The comparison keeps the unsigned subtraction from wrapping when the offset lies past the
    // end of the file.
    const uint64_t available = source.Size() > pixelOffset ? source.Size() - pixelOffset : 0;
    // The file stores these rows just as the buffer holds them, padding included, so one read
    // fills them all.
    if (compression == kBmpRgb || compression == kBmpBitFields) {
        source.ReadAt(pixelOffset, buffer_.data(), std::min<uint64_t>(buffer_.size(), available));
        return;
    }
    // From here the header describes the buffer, not the file; a compression that does not match
    // the depth leaves the pixels 0.
    header_.biCompression = kBmpRgb;
    const bool rle8 = compression == kBmpRle8 && bits == 8;
    const bool rle4 = compression == kBmpRle4 && bits == 4;
    if (!(rle8 || rle4) || buffer_.empty()) {
        return;
    }
    // Run data ends at the declared or the real end of the file, whichever comes first: a size
    // field of 1000, an offset of 118 and a 900-byte file give min(882, 782) = 782 bytes.
    const uint64_t declared = fileSizeField > pixelOffset ? fileSizeField - pixelOffset : 0;
    const std::vector<uint8_t> data =
        source.ReadBlock(pixelOffset, std::min<uint64_t>(declared, available));
    DecodeBmpRle(data, bits, rows_, static_cast<uint32_t>(header_.biWidth));
}

uint8_t* TBMPReader::TopDownRow(uint32_t y) const {
    return header_.biHeight > 0 ? rows_[rows_.size() - 1 - y] : rows_[y];
}

int TBMPReader::CountColors() {
    switch (header_.biBitCount) {
        case 1:
            // The palette is not compacted here: a pixel of index 1 needs both entries in place,
            // so the answer is 2 even if index 0 is unused.
            return UsedIndices()[1] ? 2 : 1;
        case 4:
            return CountIndexedColors(16);
        case 8:
            return CountIndexedColors(256);
        case 16:
        case 24:
        case 32:
            return CountDistinctValues();
        default:
            return 0;
    }
}

std::array<bool, 256> TBMPReader::UsedIndices() const {
    std::array<bool, 256> used{};
    const int bits = header_.biBitCount;
    const auto width = static_cast<uint32_t>(std::max(header_.biWidth, 0));
    for (const uint8_t* row : rows_) {
        for (uint32_t x = 0; x < width; ++x) {
            used[GetIndexedPixel(row, x, bits)] = true;
        }
    }
    return used;
}

int TBMPReader::CountIndexedColors(int entries) {
    const std::array<bool, 256> used = UsedIndices();
    const int count = static_cast<int>(std::count(used.begin(), used.begin() + entries, true));
    // With every entry in use there is no gap to close, so the palette and pixels stay as they
    // are.
    if (count == entries) {
        return entries;
    }
    std::array<uint8_t, 256> newIndex{};
    int next = 0;
    for (int j = 0; j < entries; ++j) {
        if (used[j]) {
            newIndex[j] = static_cast<uint8_t>(next);
            // next never exceeds j, so no entry is overwritten before it has been read. If only
            // indices 2 and 5 are used, entry 2 moves to 0 and entry 5 to 1, and newIndex[5]
            // becomes 1.
            Palette[next++] = Palette[j];
        }
    }
    RenumberPixels(newIndex);
    if (TransparentIndex >= 0) {
        TransparentIndex = used[TransparentIndex] ? newIndex[TransparentIndex] : -1;
    }
    return count;
}

void TBMPReader::RenumberPixels(const std::array<uint8_t, 256>& newIndex) {
    const int bits = header_.biBitCount;
    const auto width = static_cast<uint32_t>(std::max(header_.biWidth, 0));
    for (uint8_t* row : rows_) {
        for (uint32_t x = 0; x < width; ++x) {
            // Each pixel is mapped exactly once; a second pass would send the new indices through
            // the table again.
            SetIndexedPixel(row, x, bits, newIndex[GetIndexedPixel(row, x, bits)]);
        }
    }
}

int TBMPReader::CountDistinctValues() const {
    const size_t bytesPerPixel = header_.biBitCount / 8;
    const auto width = static_cast<size_t>(std::max(header_.biWidth, 0));
    std::vector<uint32_t> values;
    values.reserve(width * rows_.size());
    for (const uint8_t* row : rows_) {
        for (size_t x = 0; x < width; ++x) {
            uint32_t value = 0;
            for (size_t b = 0; b < bytesPerPixel; ++b) {
                // Joins the bytes of a pixel with the lowest first. All four count at 32 bits, so
                // pixels that differ only in the last byte are distinct values.
                value |= static_cast<uint32_t>(row[x * bytesPerPixel + b]) << (8 * b);
            }
            values.push_back(value);
        }
    }
    // std::unique drops only equal neighbours, so the values must be sorted first.
    std::sort(values.begin(), values.end());
    return static_cast<int>(std::unique(values.begin(), values.end()) - values.begin());
}

}  // namespace brv
