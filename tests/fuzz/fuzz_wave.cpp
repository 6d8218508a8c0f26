// Fuzz target: the sound reader on arbitrary bytes taken as a WAV file.
#include <cstddef>
#include <cstdint>

#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/sound/WaveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::TMemorySource source({data, size}, "fuzz.wav");
    try {
        brv::TWaveReader reader(source);
    } catch (const brv::MediaError&) {
        // MPEG data in a WAV file shorter than an ID3v1 tag.
    }
    return 0;
}
