#pragma once
// JPEG decoding and encoding through the JPEG library, for pictures that must be re-encoded
// before they go into a movie (progressive pictures: players take baseline JPEG data only).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brv {

struct TJpegHeaderInfo {
    uint32_t Width = 0;
    uint32_t Height = 0;
    int Components = 0;
    bool Progressive = false;
};

// A decoded picture: three bytes (red, green, blue) per pixel, rows from the top down.
struct TRgbPicture {
    uint32_t Width = 0;
    uint32_t Height = 0;
    std::vector<uint8_t> Pixels;
};

// The quality the encoder uses when none is given.
constexpr int kJpegLibraryDefaultQuality = 75;

// Every function throws MediaError, naming `name`, when the data is not a JPEG picture the library
// can read, or when a damaged header declares far more pixels than `data` can hold.
TJpegHeaderInfo ReadJpegHeader(std::span<const uint8_t> data, const std::string& name);
bool IsProgressiveJpeg(std::span<const uint8_t> data, const std::string& name);
// Decodes any JPEG picture the library reads (grey, colour, CMYK; baseline or progressive).
// Damaged entropy data is decoded as far as it goes, the rest grey.
TRgbPicture DecodeJpeg(std::span<const uint8_t> data, const std::string& name);
// How a picture is decoded for a target size: the library's scaled decoding (1/2, 1/4 or 1/8) is
// used as long as the result stays at least MinWidth x MinHeight; damaged data (a picture cut
// short, corrupt entropy data) throws MediaError instead of decoding grey.
struct TJpegDecodeOptions {
    uint32_t MinWidth = 0;
    uint32_t MinHeight = 0;
    bool RejectDamaged = false;
};
TRgbPicture DecodeJpeg(std::span<const uint8_t> data, const std::string& name,
                       const TJpegDecodeOptions& options);
// Encodes the picture as JPEG: baseline unless `progressive`, with the given quality (1 to 100)
// or the encoder's default.
std::vector<uint8_t> EncodeJpeg(const TRgbPicture& picture, const std::string& name,
                                std::optional<int> quality = std::nullopt,
                                bool progressive = false);

}  // namespace brv
