#pragma once
// The sound formats (compression codes) of DefineSound, SoundStreamHead and SoundStreamBlock.
#include <cstdint>

namespace brv {

constexpr uint8_t kSoundFormatUncompressed = 0;  // native byte order
constexpr uint8_t kSoundFormatADPCM = 1;
constexpr uint8_t kSoundFormatMP3 = 2;
constexpr uint8_t kSoundFormatUncompressedLE = 3;
constexpr uint8_t kSoundFormatNellymoser = 6;

}  // namespace brv
