#pragma once
// The frames of MPEG audio data one after another, for cutting a stream into whole frames.
#include <cstdint>
#include <vector>

#include "media/common/ByteSource.h"

namespace brv {

struct TMpegFrame {
    uint64_t Offset = 0;  // absolute position in the source
    uint32_t Size = 0;
    uint16_t Samples = 0;  // samples per channel
};

// Walks the frames from `firstFrameOffset` (TMPEGaudio::FirstFrameOffset) as long as each one
// starts with a valid header of the first frame's version, layer and sample rate and lies wholly
// inside the source. The list ends at the first frame that does not.
std::vector<TMpegFrame> ListMpegFrames(TByteSource& source, uint64_t firstFrameOffset);

}  // namespace brv
