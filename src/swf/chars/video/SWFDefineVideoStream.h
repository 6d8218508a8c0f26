#pragma once
// DefineVideoStream (60): a video character whose frames follow in VideoFrame tags.
#include <cstdint>
#include <string>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineVideoStream : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineVideoStream;
    static constexpr uint8_t kCodecScreenVideo = 3;

    TSWFDefineVideoStream() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineVideoStream&) const = default;
    // 7 for the screen video codec, otherwise 6.
    int MinVersion() const override { return CodecID == kCodecScreenVideo ? 7 : 6; }
    void ReadFromStream(TBitsEngine& be) override;
    // Always framed with the long tag header (see NeedsLongHeader).
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t CharacterID = 0;
    uint16_t NumFrames = 0;
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint8_t VideoFlagsDeblocking = 0;  // 3 bits
    bool VideoFlagsSmoothing = false;
    uint8_t CodecID = 0;
};

}  // namespace brv
