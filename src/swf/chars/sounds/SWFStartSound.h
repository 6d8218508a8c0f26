#pragma once
// StartSound (15): starts, stops or loops an event sound. Its body, the sound ID followed by the
// sound info, is also the form in which DefineButtonSound stores each of its sounds.
#include <cstdint>
#include <optional>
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
    // Sound ID and sound info. Each optional part is flagged exactly when it is present; the
    // envelope when it has points, of which at most kMaxEnvelopePoints are written.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;
    bool operator==(const TSWFStartSound&) const = default;

    // Each setter makes its part present exactly when the value is not 0. A file may hold a
    // present part of value 0; it is read and written back as such.
    void SetInPoint(uint32_t value);
    void SetOutPoint(uint32_t value);
    void SetLoopCount(uint16_t value);
    uint32_t InPoint() const { return inPoint_.value_or(0); }
    uint32_t OutPoint() const { return outPoint_.value_or(0); }
    uint16_t LoopCount() const { return loopCount_.value_or(0); }
    bool HasInPoint() const { return inPoint_.has_value(); }
    bool HasOutPoint() const { return outPoint_.has_value(); }
    bool HasLoops() const { return loopCount_.has_value(); }
    bool HasEnvelope() const { return !Envelope.empty(); }
    // Appends an envelope point.
    void AddEnvelope(uint32_t pos44, uint16_t leftLevel, uint16_t rightLevel);

    uint16_t SoundID = 0;
    bool SyncStop = false;
    bool SyncNoMultiple = false;
    std::vector<TSWFSoundEnvelope> Envelope;

  private:
    std::optional<uint32_t> inPoint_;
    std::optional<uint32_t> outPoint_;
    std::optional<uint16_t> loopCount_;
};

}  // namespace brv
