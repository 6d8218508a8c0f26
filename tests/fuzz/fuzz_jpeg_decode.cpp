// Fuzz target: JPEG decoding through the library's error handling, and re-encoding what decodes.
#include <cstddef>
#include <cstdint>

#include "media/common/MediaError.h"
#include "media/image/JpegCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const brv::TRgbPicture picture = brv::DecodeJpeg({data, size}, "fuzz.jpg");
        if (picture.Width * picture.Height <= 64 * 64) {
            brv::EncodeJpeg(picture, "fuzz.jpg");
        }
    } catch (const brv::MediaError&) {
    }
    return 0;
}
