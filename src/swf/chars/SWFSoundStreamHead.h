#pragma once
// SoundStreamHead (18) and SoundStreamHead2 (45): the format of the sound that streams with the
// timeline in SoundStreamBlock tags.
#include <cstdint>
#include <string>

#include "swf/SWFObject.h"
#include "swf/chars/SWFSoundFormat.h"

namespace brv {

class TSWFSoundStreamHead : public TSWFObject {
  public:
    static constexpr uint16_t kCode = 18;

    TSWFSoundStreamHead() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    // 4 for MP3, otherwise 1.
    int MinVersion() const override;
    // LatencySeek is read only for MP3 and only when the body has more than 4 bytes.
    void ReadFromStream(TBitsEngine& be) override;
    // LatencySeek is written only for MP3.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint8_t PlaybackSoundRate = 0;       // 2 bits: 5.5, 11, 22, 44 kHz
    uint8_t PlaybackSoundSize = 0;       // 1 bit: 8 or 16 bits
    uint8_t PlaybackSoundType = 0;       // 1 bit: mono or stereo
    uint8_t StreamSoundCompression = 0;  // 4 bits
    uint8_t StreamSoundRate = 0;         // 2 bits
    uint8_t StreamSoundSize = 0;         // 1 bit
    uint8_t StreamSoundType = 0;         // 1 bit
    uint16_t StreamSoundSampleCount = 0;
    int16_t LatencySeek = 0;

  protected:
    explicit TSWFSoundStreamHead(uint16_t code) : TSWFObject(code) {}
};

class TSWFSoundStreamHead2 : public TSWFSoundStreamHead {
  public:
    static constexpr uint16_t kCode = 45;

    TSWFSoundStreamHead2() : TSWFSoundStreamHead(kCode) {}

    // 4 for MP3, 6 for Nellymoser, otherwise 3.
    int MinVersion() const override;
};

}  // namespace brv
