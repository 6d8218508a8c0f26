/*
 * Holds the sound ID, two sync flags and four optional parts of a start-sound body, and converts
 * them to and from the stream. One flag byte tells which parts follow, in the order in point, out
 * point, loop count, envelope. Writing derives the flags from the members, so the state of the
 * optionals and the envelope vector is the sole record of what is present.
 */
#include "swf/chars/sounds/SWFStartSound.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/SWFReadLimits.h"

namespace brv {

namespace {
// The sound-info flag byte, below two reserved bits.
constexpr uint8_t kSyncStop = 0x20;
constexpr uint8_t kSyncNoMultiple = 0x10;
constexpr uint8_t kHasEnvelope = 0x08;
constexpr uint8_t kHasLoops = 0x04;
constexpr uint8_t kHasOutPoint = 0x02;
constexpr uint8_t kHasInPoint = 0x01;
// Pos44, LeftLevel and RightLevel: 4 + 2 + 2.
constexpr size_t kEnvelopePointBytes = 8;

uint8_t FlagIf(bool condition, uint8_t flag) {
    return condition ? flag : 0;
}

template <class T>
std::optional<T> NonZero(T value) {
    return value != 0 ? std::optional<T>(value) : std::nullopt;
}
}  // namespace

void TSWFStartSound::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFStartSound::SetInPoint(uint32_t value) {
    inPoint_ = NonZero(value);
}

void TSWFStartSound::SetOutPoint(uint32_t value) {
    outPoint_ = NonZero(value);
}

void TSWFStartSound::SetLoopCount(uint16_t value) {
    loopCount_ = NonZero(value);
}

void TSWFStartSound::AddEnvelope(uint32_t pos44, uint16_t leftLevel, uint16_t rightLevel) {
    Envelope.push_back({pos44, leftLevel, rightLevel});
}

void TSWFStartSound::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(SoundID);
    // These tests must agree with the ones guarding the writes below, or a reader would lose its
    // place. With in point 1000 and loop count 3 the byte is 0x01 | 0x04 = 0x05, followed by one
    // dword and one word.
    be.WriteByte(FlagIf(SyncStop, kSyncStop) | FlagIf(SyncNoMultiple, kSyncNoMultiple) |
                 FlagIf(HasEnvelope(), kHasEnvelope) | FlagIf(HasLoops(), kHasLoops) |
                 FlagIf(HasOutPoint(), kHasOutPoint) | FlagIf(HasInPoint(), kHasInPoint));
    if (inPoint_) {
        be.WriteDWord(*inPoint_);
    }
    if (outPoint_) {
        be.WriteDWord(*outPoint_);
    }
    if (loopCount_) {
        be.WriteWord(*loopCount_);
    }
    if (HasEnvelope()) {
        // The count field is one byte: without the limit, 300 points would be announced as 44
        // while all 300 followed.
        const size_t count = std::min(Envelope.size(), kMaxEnvelopePoints);
        be.WriteByte(static_cast<uint8_t>(count));
        for (size_t i = 0; i < count; ++i) {
            be.WriteDWord(Envelope[i].Pos44);
            be.WriteWord(Envelope[i].LeftLevel);
            be.WriteWord(Envelope[i].RightLevel);
        }
    }
}

void TSWFStartSound::ReadFromStream(TBitsEngine& be) {
    SoundID = be.ReadWord();
    const uint8_t flags = be.ReadByte();
    SyncStop = flags & kSyncStop;
    SyncNoMultiple = flags & kSyncNoMultiple;
    // The optionals are set directly, not through the setters, because those would turn a flagged
    // value of 0 into an absent part and change the body on writing.
    inPoint_ = (flags & kHasInPoint) ? std::optional(be.ReadDWord()) : std::nullopt;
    outPoint_ = (flags & kHasOutPoint) ? std::optional(be.ReadDWord()) : std::nullopt;
    loopCount_ = (flags & kHasLoops) ? std::optional(be.ReadWord()) : std::nullopt;
    Envelope.clear();
    if (flags & kHasEnvelope) {
        const uint8_t count = be.ReadByte();
        // The count comes from the file, so it is checked against the 8 bytes each point takes
        // before any point is added.
        RequireItems(be, count, kEnvelopePointBytes, "sound envelope");
        for (int i = 0; i < count; ++i) {
            TSWFSoundEnvelope& point = Envelope.emplace_back();
            point.Pos44 = be.ReadDWord();
            point.LeftLevel = be.ReadWord();
            point.RightLevel = be.ReadWord();
        }
    }
}

std::string TSWFStartSound::Summary() const {
    std::string text = "sound " + std::to_string(SoundID);
    if (SyncStop) {
        text += ", stop";
    }
    if (loopCount_) {
        text += ", loops " + std::to_string(*loopCount_);
    }
    if (!Envelope.empty()) {
        text += ", envelope of " + std::to_string(Envelope.size());
    }
    return text;
}

}  // namespace brv
