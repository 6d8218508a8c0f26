#pragma once
// The sample sounds: short synthesised loops and effects for designs that invite one (a sea, a
// party, fireworks, a birthday) and two quiet roll-over sounds for navigation buttons, as 16-bit
// mono WAV files.
#include <cstdint>
#include <string>
#include <vector>

namespace brv::media {

struct TSampleSound {
    std::string Name;  // the file name without extension, e.g. "ocean_loop"
    std::vector<uint8_t> Wav;
};

std::vector<std::string> SampleSoundNames();
TSampleSound SynthesiseSampleSound(const std::string& name);

}  // namespace brv::media
