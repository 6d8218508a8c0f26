#pragma once
// The buttons' default roll-over sound, synthesised.
#include <cstdint>
#include <vector>

namespace brv::gen {

// A short soft "dee": RIFF WAVE, PCM 16-bit mono at 22050 Hz.
std::vector<uint8_t> RollOverSound();

}  // namespace brv::gen
