#pragma once
// TFlashImage: a picture character from a JPEG or BMP file. A JPEG picture is written as
// DefineBitsJPEG2 with the file's bytes passed through (or, for a progressive picture, re-encoded
// as baseline JPEG, the only kind players take); a BMP picture is written as DefineBitsLossless,
// or DefineBitsLossless2 when it has alpha, with its pixels packed and zlib-compressed. Shapes
// show it through an image fill.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flash/FlashObject.h"
#include "media/image/BMPReader.h"

namespace brv {

class TFlashImage : public TFlashIDObject {
  public:
    // BitmapFormat values.
    static constexpr uint8_t kFormatColorMapped = 3;  // 1-, 4- and 8-bit pictures
    static constexpr uint8_t kFormatRGB15 = 4;        // 16-bit pictures
    static constexpr uint8_t kFormatRGB24 = 5;        // 24-bit pictures (and opaque 32-bit ones)
    static constexpr uint8_t kFormatARGB32 = 1;       // 32-bit pictures with alpha

    // Where the picture data comes from when the tag is written.
    enum class TDataKind : uint8_t {
        None = 0,           // nothing to write (no picture, or a JPEG of unknown kind)
        Lossless = 2,       // zlib-compressed lossless data, built on demand
        JpegFile = 3,       // the JPEG file, copied when the tag is written
        JpegReencoded = 4,  // a baseline JPEG encoded in memory
    };

    TFlashImage() = default;
    TFlashImage(const TFlashImage&) = delete;
    TFlashImage& operator=(const TFlashImage&) = delete;

    // Copies every field; the decoded picture is shared, not copied.
    void Assign(const TBasedSWFObject& source) override;
    // 2, or 3 for a picture with alpha (DefineBitsLossless2).
    int MinVersion() const override { return HasAlpha() ? 3 : 2; }
    bool IsResourceDefinition() const override { return true; }
    // DefineBitsJPEG2 for a JPEG, DefineBitsLossless(2) for a BMP; nothing before a picture is
    // loaded.
    void WriteToStream(TBitsEngine& be) override;

    // Loads a JPEG (.jpg, .jpeg) or BMP (.bmp) file, chosen by the extension in any case. Throws
    // MediaError naming the file when it cannot be read, is damaged, or has another extension.
    void LoadFile(const std::filesystem::path& fileName);

    // A baseline JPEG picture made in memory: written as it is, under `name` in errors.
    void SetJpegData(std::vector<uint8_t> data, uint16_t width, uint16_t height, std::string name);

    // Colour-mapped pictures only: every palette entry of the colour's red, green and blue takes
    // the colour's alpha byte (colour word: red in the low byte, alpha in the top byte); an entry
    // made fully transparent also becomes black.
    void SetTransparentColor(uint32_t color);
    // Colour-mapped pictures only: the alpha of one used palette entry; alpha 0 also makes it
    // black.
    void SetPaletteAlpha(int index, uint8_t alpha);

    // Packs the BMP pixels (rows from the top) and compresses them into the data that the lossless
    // tag carries. Called by the writer when the data is not built yet.
    void BuildLosslessData();

    uint16_t Width() const { return width_; }
    uint16_t Height() const { return height_; }
    // For a picture made elsewhere (an image with no file of its own).
    void SetSize(uint16_t width, uint16_t height) {
        width_ = width;
        height_ = height;
    }
    bool IsJpeg() const { return isJpeg_; }
    bool HasAlpha() const { return hasAlpha_; }
    uint8_t BitmapFormat() const { return bitmapFormat_; }
    TDataKind DataKind() const { return dataKind_; }
    // Palette entries that a colour-mapped picture uses (after compaction).
    int PaletteCount() const { return paletteCount_; }
    const std::string& FileName() const { return fileName_; }
    // The zlib data of a lossless picture or the bytes of a re-encoded JPEG.
    const std::vector<uint8_t>& Data() const { return data_; }

    // Both are read by LoadFile: to change them, add the image without a name, set them, then
    // load the file.
    // Re-encode progressive JPEG pictures as baseline (players take baseline data only).
    bool ConvertProgressive = true;
    // The quality of a re-encoded JPEG (1 to 100); none = the encoder's default.
    std::optional<int> JpegQuality;

  private:
    void LoadJpeg();
    void LoadBmp();
    void TakeBmpFormat(TBMPReader& picture);
    // The palette (colour-mapped pictures), then every row from the top.
    std::vector<uint8_t> PackPixels() const;
    void PackRow(const uint8_t* row, std::vector<uint8_t>& out) const;
    void WriteJpegTag(TBitsEngine& be);
    void WriteLosslessTag(TBitsEngine& be);

    bool isJpeg_ = false;
    // The BMP picture as read; shared by copies, never changed after loading.
    std::shared_ptr<const TBMPReader> picture_;
    // The image's own palette: the picture's, with the transparency this image sets.
    std::array<TRGBQuad, 256> palette_{};
    int paletteCount_ = 0;
    // 16-bit pictures with 5-6-5 masks are converted to 5-5-5 pixels.
    bool rgb565_ = false;
    TDataKind dataKind_ = TDataKind::None;
    std::vector<uint8_t> data_;
    std::string fileName_;
    bool hasAlpha_ = false;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
    uint16_t paddedWidth_ = 0;
    uint8_t bitmapFormat_ = 0;
};

}  // namespace brv
