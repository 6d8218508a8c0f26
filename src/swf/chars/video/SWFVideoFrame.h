/*
 * Declares the tag that ties a block of data to a video stream and a frame number.
 */
#pragma once
// VideoFrame (61): the data of one frame of a DefineVideoStream.
#include <cstdint>
#include <string>

#include "swf/tags/SWFDataObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFVideoFrame : public TSWFDataObject {
  public:
    static constexpr uint16_t kCode = TagCode::VideoFrame;

    TSWFVideoFrame() : TSWFDataObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    // Defaulted, so it compares the base class part as well as the two numbers here.
    bool operator==(const TSWFVideoFrame&) const = default;
    int MinVersion() const override { return 6; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    // The CharacterID of the TSWFDefineVideoStream that this frame belongs to.
    uint16_t StreamID = 0;
    uint16_t FrameNum = 0;
};

}  // namespace brv
