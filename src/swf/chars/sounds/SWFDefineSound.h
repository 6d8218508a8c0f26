#pragma once
// DefineSound (14): an event sound, its format and its sample data.
#include <cstdint>
#include <string>

#include "swf/chars/sounds/SWFSoundFormat.h"
#include "swf/tags/SWFDataObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineSound : public TSWFDataObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineSound;

    TSWFDefineSound() : TSWFDataObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineSound&) const = default;
    // 4 for MP3 and uncompressed little-endian, 6 for Nellymoser, otherwise 1.
    int MinVersion() const override;
    // For MP3 the data begins with SeekSamples, which is held as a field; the rest is Data.
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t SoundID = 0;
    TSWFSoundFormat Format;
    uint32_t SampleCount = 0;
    int16_t SeekSamples = 0;  // MP3 only
};

}  // namespace brv
