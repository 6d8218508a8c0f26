#pragma once
// SoundStreamHead (18) and SoundStreamHead2 (45): the format of the sound that streams with the
// timeline in SoundStreamBlock tags.
#include <cstdint>
#include <string>

#include "swf/SWFObject.h"
#include "swf/chars/sounds/SWFSoundFormat.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFSoundStreamHead : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::SoundStreamHead;

    TSWFSoundStreamHead() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFSoundStreamHead&) const = default;
    // 4 for MP3, otherwise 1.
    int MinVersion() const override;
    // LatencySeek is read only for MP3 and only when the body has more than 4 bytes.
    void ReadFromStream(TBitsEngine& be) override;
    // LatencySeek is written only for MP3.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    TSWFSoundFormat Playback;  // its compression bits are reserved: always written as 0
    TSWFSoundFormat Stream;
    uint16_t StreamSoundSampleCount = 0;
    int16_t LatencySeek = 0;

  protected:
    explicit TSWFSoundStreamHead(uint16_t code) : TSWFObject(code) {}
};

class TSWFSoundStreamHead2 : public TSWFSoundStreamHead {
  public:
    static constexpr uint16_t kCode = TagCode::SoundStreamHead2;

    TSWFSoundStreamHead2() : TSWFSoundStreamHead(kCode) {}

    // 4 for MP3, 6 for Nellymoser, otherwise 3.
    int MinVersion() const override;
};

}  // namespace brv
