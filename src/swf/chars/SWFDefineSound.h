#pragma once
// DefineSound (14): an event sound, its format and its sample data.
#include <cstdint>
#include <string>

#include "swf/tags/SWFDataObject.h"

namespace brv {

class TSWFDefineSound : public TSWFDataObject {
  public:
    static constexpr uint16_t kCode = 14;

    TSWFDefineSound() : TSWFDataObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    // 4 for MP3 and uncompressed little-endian, 6 for Nellymoser, otherwise 1.
    int MinVersion() const override;
    // For MP3 the data begins with SeekSamples, which is held as a field; the rest is Data.
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t SoundID = 0;
    uint8_t SoundFormat = 0;  // 4 bits (see SWFSoundFormat.h)
    uint8_t SoundRate = 0;    // 2 bits: 5.5, 11, 22, 44 kHz
    uint8_t SoundSize = 0;    // 1 bit: 8 or 16 bits
    uint8_t SoundType = 0;    // 1 bit: mono or stereo
    uint32_t SampleCount = 0;
    int16_t SeekSamples = 0;  // MP3 only
};

}  // namespace brv
