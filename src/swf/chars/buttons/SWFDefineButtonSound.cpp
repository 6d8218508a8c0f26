/*
 * Keeps one optional sound for each of four transitions and stores them in array order, with no
 * event codes in the file. The position alone tells which transition a sound belongs to, so an
 * absent sound still takes up a zero word.
 */
#include "swf/chars/buttons/SWFDefineButtonSound.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr uint16_t kNoSound = 0;
constexpr size_t kSoundIDBytes = 2;
}  // namespace

void TSWFDefineButtonSound::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

TSWFStartSound& TSWFDefineButtonSound::Sound(TButtonSoundEvent event) {
    auto& sound = sounds_[static_cast<size_t>(event)];
    // An entry created here is still written as no sound until its SoundID is set to something
    // other than 0.
    if (!sound) {
        sound.emplace();
    }
    return *sound;
}

const TSWFStartSound* TSWFDefineButtonSound::FindSound(TButtonSoundEvent event) const {
    const auto& sound = sounds_[static_cast<size_t>(event)];
    return sound ? &*sound : nullptr;
}

void TSWFDefineButtonSound::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(ButtonID);
    for (auto& sound : sounds_) {
        if (sound && sound->SoundID != kNoSound) {
            sound->WriteTagBody(be);
        } else {
            be.WriteWord(kNoSound);
        }
    }
}

void TSWFDefineButtonSound::ReadFromStream(TBitsEngine& be) {
    ButtonID = be.ReadWord();
    for (auto& sound : sounds_) {
        sound.reset();
        if (be.ReadWord() == kNoSound) {
            continue;
        }
        // The word just tested is the sound ID that begins the StartSound body, so the reader
        // steps back two bytes to let the body read it again.
        be.Seek(be.Position() - kSoundIDBytes);
        sound.emplace().ReadFromStream(be);
    }
}

std::string TSWFDefineButtonSound::Summary() const {
    std::string text = "button " + std::to_string(ButtonID);
    // Indexed like sounds_, so the names must keep the order of TButtonSoundEvent.
    static constexpr const char* kEventNames[kEventCount] = {"roll out", "roll over", "press",
                                                             "release"};
    for (size_t i = 0; i < kEventCount; ++i) {
        if (sounds_[i] && sounds_[i]->SoundID != kNoSound) {
            text += std::string(", ") + kEventNames[i] + " sound " +
                    std::to_string(sounds_[i]->SoundID);
        }
    }
    return text;
}

}  // namespace brv
