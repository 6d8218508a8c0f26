#pragma once
// A BMP picture held in the row layout of a device-independent bitmap, for the image builder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "media/common/ByteSource.h"

namespace brv {

// Compression codes of the bitmap info header.
enum : uint32_t {
    kBmpRgb = 0,
    kBmpRle8 = 1,
    kBmpRle4 = 2,
    kBmpBitFields = 3,
};

struct TBitmapInfoHeader {
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;  // as stored: positive for bottom-up, negative for top-down pictures
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = kBmpRgb;  // as used for the buffer: RLE pictures are held decoded
    uint32_t biSizeImage = 0;          // the buffer's size: stride x |height|
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};

// A palette entry; the fourth byte is the entry's alpha.
struct TRGBQuad {
    uint8_t Blue = 0;
    uint8_t Green = 0;
    uint8_t Red = 0;
    uint8_t Alpha = 0;
    bool operator==(const TRGBQuad&) const = default;
};

class TBMPReader {
  public:
    TBMPReader() = default;
    TBMPReader(const TBMPReader&) = delete;
    TBMPReader& operator=(const TBMPReader&) = delete;
    TBMPReader(TBMPReader&&) = default;
    TBMPReader& operator=(TBMPReader&&) = default;

    // Reads the picture. A file that cannot be opened throws MediaError; a short or damaged file
    // leaves what cannot be read 0. A header that declares far more pixels than the file's size
    // can account for throws MediaError instead of allocating them.
    void LoadFromFile(const std::filesystem::path& FileName);
    void LoadFromSource(TByteSource& source);

    // The number of colours the pixels use. For 4- and 8-bit pictures that do not use every
    // palette entry, the used entries are moved to the front of the palette and the pixels
    // renumbered (TransparentIndex follows its entry, or becomes -1 when no pixel uses it).
    int CountColors();

    const TBitmapInfoHeader& InfoHeader() const { return header_; }
    int32_t Width() const { return header_.biWidth; }
    int32_t Height() const { return header_.biHeight; }
    int BitsPerPixel() const { return header_.biBitCount; }
    uint32_t ImageSize() const { return header_.biSizeImage; }
    uint32_t Stride() const { return stride_; }
    // Bytes at the end of each row that hold no pixels.
    uint32_t RowPadding() const { return padding_; }

    // One pointer per row in memory order: row 0 is the bottom row of the picture for a positive
    // header height, the top row for a negative one.
    std::span<uint8_t* const> Rows() const { return rows_; }
    // The row that shows line `y` of the picture counted from its top.
    uint8_t* TopDownRow(uint32_t y) const;

    std::array<TRGBQuad, 256> Palette{};
    // Colour masks of 16- and 32-bit pictures.
    uint32_t RedMask = 0;
    uint32_t GreenMask = 0;
    uint32_t BlueMask = 0;
    int TransparentIndex = -1;

  private:
    void Reset();
    void ReadInfoHeader(std::span<const uint8_t> prefix, uint32_t pixelOffset);
    void ReadCoreHeader(std::span<const uint8_t> prefix, uint32_t pixelOffset);
    void ReadMasks(std::span<const uint8_t> prefix);
    void SetUpBuffer(const TByteSource& source);
    void SetPaletteAlpha();
    void ReadPixels(TByteSource& source, uint32_t pixelOffset, uint32_t fileSizeField);
    std::array<bool, 256> UsedIndices() const;
    int CountIndexedColors(int entries);
    void RenumberPixels(const std::array<uint8_t, 256>& newIndex);
    int CountDistinctValues() const;

    TBitmapInfoHeader header_;
    std::vector<uint8_t> buffer_;
    std::vector<uint8_t*> rows_;
    uint32_t stride_ = 0;
    uint32_t padding_ = 0;
};

}  // namespace brv
