// Fuzz target: the sound reader on arbitrary bytes taken as an MP3 file, then the frame list.
#include <cstddef>
#include <cstdint>

#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/sound/MPEGaudio.h"
#include "media/sound/MpegFrameIndex.h"
#include "media/sound/WaveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::TMemorySource source({data, size}, "fuzz.mp3");
    try {
        brv::TWaveReader reader(source);
        brv::TMPEGaudio mpeg;
        if (mpeg.ReadFromSource(source)) {
            brv::ListMpegFrames(source, mpeg.FirstFrameOffset());
        }
    } catch (const brv::MediaError&) {
        // Files shorter than an ID3v1 tag.
    }
    return 0;
}
