#pragma once
// The sound formats (compression codes) of DefineSound, SoundStreamHead and SoundStreamBlock, and
// the format byte that DefineSound and SoundStreamHead share.
#include <cstdint>

#include "swf/BitsEngine.h"

namespace brv {

constexpr uint8_t kSoundFormatUncompressed = 0;  // native byte order
constexpr uint8_t kSoundFormatADPCM = 1;
constexpr uint8_t kSoundFormatMP3 = 2;
constexpr uint8_t kSoundFormatUncompressedLE = 3;
constexpr uint8_t kSoundFormatNellymoser = 6;

// One byte: compression, rate, sample size and channels.
struct TSWFSoundFormat {
    uint8_t Compression = 0;  // 4 bits, one of the codes above
    uint8_t Rate = 0;         // 2 bits: 5.5, 11, 22, 44 kHz
    uint8_t Size = 0;         // 1 bit: 8 or 16 bits
    uint8_t Type = 0;         // 1 bit: mono or stereo

    static TSWFSoundFormat Read(TBitsEngine& be) {
        TSWFSoundFormat format;
        format.Compression = static_cast<uint8_t>(be.GetBits(4));
        format.Rate = static_cast<uint8_t>(be.GetBits(2));
        format.Size = static_cast<uint8_t>(be.GetBits(1));
        format.Type = static_cast<uint8_t>(be.GetBits(1));
        return format;
    }
    void Write(TBitsEngine& be) const {
        be.WriteBits(Compression, 4);
        be.WriteBits(Rate, 2);
        be.WriteBits(Size, 1);
        be.WriteBits(Type, 1);
    }
    bool operator==(const TSWFSoundFormat&) const = default;
};

}  // namespace brv
