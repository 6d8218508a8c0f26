#pragma once
// The 4-byte header of an MPEG audio frame and what follows from it: bit rate, sample rate,
// frame length, samples per frame.
#include <cstdint>
#include <span>

namespace brv {

// Version field values of the header.
enum : uint8_t {
    kMpegVersion25 = 0,
    kMpegVersionReserved = 1,
    kMpegVersion2 = 2,
    kMpegVersion1 = 3
};
// Layer field values of the header.
enum : uint8_t { kMpegLayerReserved = 0, kMpegLayer3 = 1, kMpegLayer2 = 2, kMpegLayer1 = 3 };
// Channel mode 3 is a single channel.
constexpr uint8_t kMpegChannelModeMono = 3;

struct TMpegFrameHeader {
    uint8_t VersionID = 0;
    uint8_t LayerID = 0;
    bool ProtectionBit = false;
    uint8_t BitRateID = 0;
    uint8_t SampleRateID = 0;
    bool PaddingBit = false;
    bool PrivateBit = false;
    uint8_t ChannelModeID = 0;
    uint8_t ModeExtensionID = 0;
    bool CopyrightBit = false;
    bool OriginalBit = false;
    uint8_t EmphasisID = 0;

    // Splits four header bytes into their fields (no validity check).
    static TMpegFrameHeader Decode(std::span<const uint8_t, 4> bytes);
    // A header the frame search accepts: frame sync, no reserved version or layer, a bit-rate
    // index other than free (0) and bad (15), a known sample rate, an emphasis other than 2.
    static bool IsValid(std::span<const uint8_t, 4> bytes);

    bool IsMpeg1() const { return VersionID == kMpegVersion1; }
    // Kbit/s from the bit-rate table; 0 for indices 0 and 15.
    uint16_t BitRate() const;
    // Hz; 0 for the reserved index.
    uint32_t SampleRate() const;
    // 48 for Layer I, 144 for Layers II and III in MPEG 1; 24 and 72 in MPEG 2 and 2.5.
    uint32_t Coefficient() const;
    // Bytes the padding bit adds: 4 for Layer I, 1 otherwise; 0 without the bit.
    uint32_t Padding() const;
    // Coefficient x bit rate x 1000 / sample rate, truncated, plus the padding; 0 when unknown.
    uint32_t FrameLength() const;
    uint16_t SamplesPerFrame() const;
    // Where a VBR header would start, counted from the frame's first byte.
    uint32_t SideInfoEnd() const;
};

}  // namespace brv
