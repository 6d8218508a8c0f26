/*
 * Splits a 4-byte MPEG audio header into bit fields and derives rates and lengths from them
 * through lookup tables. Decode accepts any bytes; IsValid calls it and then turns down the values
 * the frame search cannot use. The indices Decode produces are cut to the width of the table
 * dimensions, so lookups stay in range even for a header that is not valid, and unusable entries
 * give 0.
 */
#include "media/sound/MpegFrameHeader.h"

namespace brv {
namespace {

// Kbit/s by [MPEG 1 ? 0 : 1][layer field][bit-rate index]; the layer field counts 1 = Layer III.
constexpr uint16_t kBitRates[2][4][16] = {
    {
        {},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    },
    {
        {},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    },
};

// Hz by [version field][sample-rate index].
constexpr uint32_t kSampleRates[4][4] = {
    {11025, 12000, 8000, 0},
    {0, 0, 0, 0},
    {22050, 24000, 16000, 0},
    {44100, 48000, 32000, 0},
};

}  // namespace

// FF FB 90 64, for example, gives VersionID 3, LayerID 1, BitRateID 9 and SampleRateID 0: MPEG 1
// Layer III at 128 kbit/s and 44100 Hz.
TMpegFrameHeader TMpegFrameHeader::Decode(std::span<const uint8_t, 4> b) {
    TMpegFrameHeader h;
    h.VersionID = (b[1] >> 3) & 3;
    h.LayerID = (b[1] >> 1) & 3;
    h.ProtectionBit = (b[1] & 1) != 0;
    h.BitRateID = b[2] >> 4;
    h.SampleRateID = (b[2] >> 2) & 3;
    h.PaddingBit = ((b[2] >> 1) & 1) != 0;
    h.PrivateBit = (b[2] & 1) != 0;
    h.ChannelModeID = b[3] >> 6;
    h.ModeExtensionID = (b[3] >> 4) & 3;
    h.CopyrightBit = ((b[3] >> 3) & 1) != 0;
    h.OriginalBit = ((b[3] >> 2) & 1) != 0;
    h.EmphasisID = b[3] & 3;
    return h;
}

bool TMpegFrameHeader::IsValid(std::span<const uint8_t, 4> b) {
    // A second byte above 0xDF has its top three bits set, which together with 0xFF makes the 11
    // sync bits.
    if (b[0] != 0xFF || b[1] <= 0xDF) {
        return false;
    }
    const TMpegFrameHeader h = Decode(b);
    return h.VersionID != kMpegVersionReserved && h.LayerID != kMpegLayerReserved &&
           h.BitRateID != 0 && h.BitRateID != 15 && h.SampleRateID != 3 && h.EmphasisID != 2;
}

uint16_t TMpegFrameHeader::BitRate() const {
    return kBitRates[IsMpeg1() ? 0 : 1][LayerID][BitRateID];
}

uint32_t TMpegFrameHeader::SampleRate() const {
    return kSampleRates[VersionID][SampleRateID];
}

uint32_t TMpegFrameHeader::Coefficient() const {
    if (LayerID == kMpegLayerReserved) {
        return 0;
    }
    const uint32_t coefficient = LayerID == kMpegLayer1 ? 48 : 144;
    return IsMpeg1() ? coefficient : coefficient / 2;
}

uint32_t TMpegFrameHeader::Padding() const {
    if (!PaddingBit) {
        return 0;
    }
    return LayerID == kMpegLayer1 ? 4 : 1;
}

uint32_t TMpegFrameHeader::FrameLength() const {
    const uint32_t rate = SampleRate();
    // Guards the division, and gives 0 for a free or bad bit-rate index too, where the formula
    // would leave just the padding.
    if (rate == 0 || BitRate() == 0) {
        return 0;
    }
    // Multiplying before dividing keeps the precision, and the product fits in 32 bits. 144 * 128
    // * 1000 / 44100 truncates to 417, or 418 with the padding byte.
    return Coefficient() * BitRate() * 1000 / rate + Padding();
}

uint16_t TMpegFrameHeader::SamplesPerFrame() const {
    switch (LayerID) {
        case kMpegLayer1:
            return 384;
        case kMpegLayer2:
            return 1152;
        case kMpegLayer3:
            return IsMpeg1() ? 1152 : 576;
        default:
            return 0;
    }
}

// Counts the 4 header bytes plus the Layer III side information: 17 bytes for mono and 32
// otherwise in MPEG 1, 9 and 17 in the lower versions. The layer is not looked at, and neither is
// ProtectionBit.
uint32_t TMpegFrameHeader::SideInfoEnd() const {
    const bool mono = ChannelModeID == kMpegChannelModeMono;
    if (IsMpeg1()) {
        return mono ? 21 : 36;
    }
    return mono ? 13 : 21;
}

}  // namespace brv
