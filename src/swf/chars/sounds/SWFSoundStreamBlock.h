#pragma once
// SoundStreamBlock (19): the stream sound's data for one frame.
#include <cstdint>
#include <string>

#include "swf/tags/SWFDataObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFSoundStreamBlock : public TSWFDataObject {
  public:
    static constexpr uint16_t kCode = TagCode::SoundStreamBlock;

    TSWFSoundStreamBlock() : TSWFDataObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFSoundStreamBlock&) const = default;
    // With StreamSoundCompression MP3 the block begins with SampleCount and SeekSamples (fields);
    // otherwise the whole body is Data. The reader leaves the format 0.
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    // The stream's format, set by the creator (the block itself does not say).
    uint8_t StreamSoundCompression = 0;
    uint16_t SampleCount = 0;  // MP3 only
    int16_t SeekSamples = 0;   // MP3 only
};

}  // namespace brv
