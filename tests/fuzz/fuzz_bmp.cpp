// Fuzz target: the BMP reader on arbitrary bytes, then colour counting over every pixel.
#include <cstddef>
#include <cstdint>

#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/image/BMPReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::TMemorySource source({data, size}, "fuzz.bmp");
    brv::TBMPReader reader;
    try {
        reader.LoadFromSource(source);
    } catch (const brv::MediaError&) {
        return 0;
    }
    reader.CountColors();
    if (!reader.Rows().empty()) {
        volatile uint8_t sink = reader.TopDownRow(0)[reader.Stride() - 1];
        (void)sink;
    }
    return 0;
}
