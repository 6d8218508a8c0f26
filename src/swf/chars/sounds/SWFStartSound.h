#pragma once
// StartSound (15): starts, stops or loops an event sound. Its body, the sound ID followed by the
// sound info, is also the form in which DefineButtonSound stores each of its sounds.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

// One point of a sound's volume envelope.
struct TSWFSoundEnvelope {
    uint32_t Pos44 = 0;  // position in 44 kHz samples
    uint16_t LeftLevel = 0;
    uint16_t RightLevel = 0;

    bool operator==(const TSWFSoundEnvelope&) const = default;
};

class TSWFStartSound : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::StartSound;
    // The envelope's point count is one byte.
    static constexpr size_t kMaxEnvelopePoints = 255;

    TSWFStartSound() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    // Sound ID and sound info, from the engine's position on.
    void ReadFromStream(TBitsEngine& be) override;
    // Sound ID and sound info. HasEnvelope is written, and kept, set only when there are points;
    // at most kMaxEnvelopePoints points are written.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    // Each setter sets its presence flag exactly when the value is not 0.
    void SetInPoint(uint32_t value);
    void SetOutPoint(uint32_t value);
    void SetLoopCount(uint16_t value);
    uint32_t InPoint() const { return inPoint_; }
    uint32_t OutPoint() const { return outPoint_; }
    uint16_t LoopCount() const { return loopCount_; }
    // Appends an envelope point and sets HasEnvelope.
    void AddEnvelope(uint32_t pos44, uint16_t leftLevel, uint16_t rightLevel);

    uint16_t SoundID = 0;
    bool SyncStop = false;
    bool SyncNoMultiple = false;
    bool HasEnvelope = false;
    bool HasLoops = false;
    bool HasOutPoint = false;
    bool HasInPoint = false;
    std::vector<TSWFSoundEnvelope> Envelope;

  private:
    uint32_t inPoint_ = 0;
    uint32_t outPoint_ = 0;
    uint16_t loopCount_ = 0;
};

}  // namespace brv
