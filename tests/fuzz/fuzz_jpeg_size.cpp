// Fuzz target: the JPEG frame-header size reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "media/common/ByteSource.h"
#include "media/image/JpegImageSize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::TMemorySource source({data, size}, "fuzz.jpg");
    uint16_t width = 0;
    uint16_t height = 0;
    brv::JpegImageSize(source, width, height);
    return 0;
}
