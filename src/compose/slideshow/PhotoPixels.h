#pragma once
// The photos' pixels: reading a JPEG or BMP photo (refusing damaged and absurd ones with a message
// naming the file), the fitted size of a photo in the photo box, and the fitted picture itself.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "media/image/JpegCodec.h"

namespace brv {

// The photo formats, by extension in any case: ".JPG", ".JPEG" and ".BMP".
enum class TPhotoFormat { Jpeg, Bmp, Other };
TPhotoFormat PhotoFormatOf(const std::filesystem::path& file);

// The most pixels a photo may have; beyond it a photo is refused rather than decoded.
constexpr uint64_t kMaxPhotoPixels = 100'000'000;

struct TPictureSize {
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TPictureSize&) const = default;
};

// The size of a picture `picture` fitted into `box`: fit inside (one side meets the box, the other
// rounded half to even), or, with `crop`, exactly the box.
TPictureSize FittedSize(TPictureSize picture, TPictureSize box, bool crop);

// The centred part of a picture with the box's aspect ratio, which crop-and-fill stretches.
struct TCropRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TCropRect&) const = default;
};
TCropRect CropRectOf(TPictureSize picture, TPictureSize box);

// The photo fitted to the box, ready to encode. `bytes` are the file's; `name` names it in errors.
// MediaError for a damaged, empty or oversized picture and for another format.
TRgbPicture FitPhoto(std::span<const uint8_t> bytes, const std::string& name, TPictureSize box,
                     bool crop);

// The colour word (alpha 0) of the top-left pixel of a BMP picture; MediaError when unreadable.
uint32_t TopLeftColorOfBmp(const std::filesystem::path& file);

}  // namespace brv
