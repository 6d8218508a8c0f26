/*
 * Lists consecutive frames by reading a header, stepping ahead by the frame length computed from
 * it and reading the next one there. HeaderAt yields only valid headers and SameStream compares
 * them with the first, so the walk ends where the chain breaks.
 */
#include "media/sound/MpegFrameIndex.h"

#include <array>
#include <optional>

#include "media/sound/MpegFrameHeader.h"

namespace brv {
namespace {

std::optional<TMpegFrameHeader> HeaderAt(TByteSource& source, uint64_t offset) {
    std::array<uint8_t, 4> bytes{};
    if (source.ReadAt(offset, bytes.data(), bytes.size()) != bytes.size() ||
        !TMpegFrameHeader::IsValid(bytes)) {
        return std::nullopt;
    }
    return TMpegFrameHeader::Decode(bytes);
}

bool SameStream(const TMpegFrameHeader& a, const TMpegFrameHeader& b) {
    // Bit rate, padding and channel mode may change between frames, so streams of variable bit
    // rate are listed as well.
    return a.VersionID == b.VersionID && a.LayerID == b.LayerID && a.SampleRateID == b.SampleRateID;
}

}  // namespace

std::vector<TMpegFrame> ListMpegFrames(TByteSource& source, uint64_t firstFrameOffset) {
    std::vector<TMpegFrame> frames;
    const std::optional<TMpegFrameHeader> first = HeaderAt(source, firstFrameOffset);
    if (!first) {
        return frames;
    }
    uint64_t offset = firstFrameOffset;
    for (auto header = first; header && SameStream(*first, *header);
         header = HeaderAt(source, offset)) {
        // Not zero, since a valid header has a known bit rate and sample rate; the walk therefore
        // always advances.
        const uint32_t size = header->FrameLength();
        if (offset + size > source.Size()) {
            break;
        }
        frames.push_back({offset, size, header->SamplesPerFrame()});
        offset += size;
    }
    return frames;
}

}  // namespace brv
