#pragma once
// DefineButtonSound (17): the sounds a button plays on four of its state transitions.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "swf/SWFObject.h"
#include "swf/chars/sounds/SWFStartSound.h"
#include "swf/tags/TagCodes.h"

namespace brv {

// The transitions that can have a sound, in the order of the file.
enum class TButtonSoundEvent {
    OverUpToIdle = 0,
    IdleToOverUp = 1,
    OverUpToOverDown = 2,
    OverDownToOverUp = 3,
};

class TSWFDefineButtonSound : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineButtonSound;
    static constexpr size_t kEventCount = 4;

    TSWFDefineButtonSound() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineButtonSound&) const = default;
    int MinVersion() const override { return 2; }
    // A non-zero 16-bit value announces a sound: its StartSound body is read from there.
    void ReadFromStream(TBitsEngine& be) override;
    // Per transition its StartSound body when it has a sound with a non-zero ID, else a 16-bit 0.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    // The sound of a transition, created on first use.
    TSWFStartSound& Sound(TButtonSoundEvent event);
    // The sound of a transition, or nullptr when it has none.
    const TSWFStartSound* FindSound(TButtonSoundEvent event) const;

    uint16_t ButtonID = 0;

  private:
    std::array<std::optional<TSWFStartSound>, kEventCount> sounds_;
};

}  // namespace brv
