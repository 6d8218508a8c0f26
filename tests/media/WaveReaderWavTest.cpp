// The sound reader on WAV files: the format fields, the chunk positions and sizes, MPEG data inside
// a WAV file, and files it leaves with zero fields.
#include <gtest/gtest.h>

#include "MediaTestFiles.h"
#include "MpegTestFrames.h"
#include "media/common/ByteSource.h"
#include "media/sound/WaveReader.h"

namespace brv {
namespace {

using test::ByteWriter;

// One chunk as it will be written: a four-letter id, the payload, and a size field that can be
// made to disagree with the payload. UINT32_MAX means "use the real size", so that one value
// cannot itself be written as a declared size.
struct Chunk {
    std::string id;
    std::vector<uint8_t> data;
    uint32_t declaredSize = UINT32_MAX;  // the size field, when it is not the data's size
};

// A RIFF file of the given form with the chunks in order, each padded to an even length.
std::vector<uint8_t> Riff(const std::string& form, const std::vector<Chunk>& chunks) {
    // The RIFF size is only known at the end, so a zero is written first and patched at offset 4.
    // Order matters to the reader, so the chunks are written just as the caller lists them.
    ByteWriter w;
    w.Text("RIFF").LE32(0).Text(form);
    for (const Chunk& c : chunks) {
        const auto size = static_cast<uint32_t>(c.data.size());
        w.Text(c.id).LE32(c.declaredSize == UINT32_MAX ? size : c.declaredSize).Bytes(c.data);
        // The pad byte depends on the real payload, not on declaredSize, and the chunk's size
        // field does not count it. A 5-byte payload therefore declares 5 but takes up 6 bytes
        // after its header.
        if (size % 2 != 0) {
            w.U8(0);
        }
    }
    // The RIFF size leaves out its own 8-byte header. A WAVE file with a 16-byte format record and
    // 10 data bytes has 12 + 24 + 18 = 54 bytes, so the field holds 46.
    w.PatchLE32(4, static_cast<uint32_t>(w.bytes.size() - 8));
    return w.bytes;
}

// A format record: tag, channels, rate, byte rate, block align, bits, then `extra` zero bytes.
std::vector<uint8_t> Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                            size_t extra = 0) {
    // Integer division: 2 channels of 16 bits give 4, but one channel of 4 bits gives 0, as does a
    // bit depth of 0. The ADPCM and MPEG records below thus carry a zero block align and byte
    // rate, and their expected results cannot come from those fields.
    const uint32_t align = channels * bits / 8;
    ByteWriter w;
    w.LE16(tag).LE16(channels).LE32(rate).LE32(rate * align).LE16(align).LE16(bits);
    w.Fill(extra, 0);
    return w.bytes;
}

// The smallest usual layout, on which the fixed offsets in the tests rest: 12 bytes of RIFF header
// and 8 of chunk header put the format record at 20, and 16 bytes of record plus 8 of header put
// the data at 44.
std::vector<uint8_t> PcmWave(uint16_t channels, uint32_t rate, uint16_t bits, size_t dataSize) {
    return Riff("WAVE", {{"fmt ", Format(1, channels, rate, bits)},
                         {"data", std::vector<uint8_t>(dataSize, 0x11)}});
}

// The source is local and gone once this returns, so the tests look only at fields the reader
// filled while it was constructed. The name matters as much as the bytes, because its extension
// decides whether they are read as WAV.
TWaveReader Read(const std::vector<uint8_t>& bytes, const std::string& name = "sound.wav") {
    TMemorySource source(bytes, name);
    return TWaveReader(source);
}

// Uses EXPECT throughout, so one run reports each field that is not zero. The text in `what` tells
// which case of a calling loop failed.
void ExpectAllZero(const TWaveReader& r, const std::string& what) {
    EXPECT_EQ(r.FormatTag, 0) << what;
    EXPECT_EQ(r.Channels, 0) << what;
    EXPECT_EQ(r.SamplesPerSec, 0u) << what;
    EXPECT_EQ(r.BitsPerSample, 0) << what;
    EXPECT_EQ(r.SampleCount, 0u) << what;
    EXPECT_EQ(r.FormatOffset, 0u) << what;
    EXPECT_EQ(r.FormatSize, 0u) << what;
    EXPECT_EQ(r.DataOffset, 0u) << what;
    EXPECT_EQ(r.DataSize, 0u) << what;
    EXPECT_EQ(r.SamplesPerFrame, 0) << what;
    EXPECT_EQ(r.FrameSize, 0) << what;
    EXPECT_EQ(r.FrameCount, 0u) << what;
    EXPECT_EQ(r.BitRate, 0) << what;
    EXPECT_EQ(r.Duration, 0.0) << what;
}

// ---- PCM formats ----------------------------------------------------------------------------

struct PcmCase {
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    size_t dataSize;
    // Samples per channel, dataSize * 8 / (bits * channels), rounded down.
    uint32_t sampleCount;
    // In seconds, taken from the rounded sample count and not from the byte count.
    double duration;
};

class WaveReaderPcm : public testing::TestWithParam<PcmCase> {};

TEST_P(WaveReaderPcm, GivesFormatChunkPositionsAndSampleCount) {
    const PcmCase c = GetParam();
    const TWaveReader r = Read(PcmWave(c.channels, c.rate, c.bits, c.dataSize));
    EXPECT_EQ(r.FormatTag, kWaveFormatPcm);
    EXPECT_EQ(r.Channels, c.channels);
    EXPECT_EQ(r.SamplesPerSec, c.rate);
    EXPECT_EQ(r.BitsPerSample, c.bits);
    // Offsets point at a chunk's payload, past its 8-byte header.
    EXPECT_EQ(r.FormatOffset, 20u);
    EXPECT_EQ(r.FormatSize, 16u);
    EXPECT_EQ(r.DataOffset, 44u);
    // For the 1001-byte case this also shows that the pad byte is left out of DataSize.
    EXPECT_EQ(r.DataSize, c.dataSize);
    EXPECT_EQ(r.SampleCount, c.sampleCount);
    EXPECT_DOUBLE_EQ(r.Duration, c.duration);
    // The frame fields belong to MPEG data and stay zero for PCM.
    EXPECT_EQ(r.FrameCount, 0u);
    EXPECT_EQ(r.SamplesPerFrame, 0);
}

// The odd case traced: 1001 * 8 / (16 * 2) = 250.25, cut to 250 samples, and the duration is 250 /
// 11025. The last case has an empty data chunk, which still gets its offset of 44 but gives no
// samples and no duration.
INSTANTIATE_TEST_SUITE_P(
    RatesChannelsAndSizes, WaveReaderPcm,
    testing::Values(PcmCase{2, 44100, 16, 4 * 44100, 44100, 1.0},
                    PcmCase{1, 22050, 8, 11025, 11025, 0.5}, PcmCase{2, 8000, 8, 1000, 500, 0.0625},
                    PcmCase{1, 48000, 16, 960, 480, 0.01},
                    PcmCase{2, 11025, 16, 1001, 250, 250.0 / 11025},  // odd size: padded chunk
                    PcmCase{1, 5512, 16, 0, 0, 0.0}));

// ---- chunk layout ---------------------------------------------------------------------------

TEST(WaveReaderChunks, PositionsFollowOddSizedAndExtraChunks) {
    // The odd LIST chunk ahead of the format shows whether the reader steps over pad bytes;
    // without that step it would look for the next header one byte too early.
    const std::vector<uint8_t> bytes =
        Riff("WAVE", {{"LIST", {1, 2, 3, 4, 5}},             // odd: one pad byte
                      {"fmt ", Format(3, 2, 32000, 32, 2)},  // 18-byte extended record
                      {"fact", {0, 1, 0, 0}},
                      {"data", std::vector<uint8_t>(800, 0)}});
    const TWaveReader r = Read(bytes);
    // 12 for the RIFF header, 8 + 6 for LIST with its pad byte, and 8 for the format chunk's own
    // header make 34.
    EXPECT_EQ(r.FormatOffset, 12u + 8 + 6 + 8);
    EXPECT_EQ(r.FormatSize, 18u);
    // From the record at 34: its 18 bytes, the whole fact chunk of 8 + 4, then the data chunk's
    // header, which gives 72.
    EXPECT_EQ(r.DataOffset, 34u + 18 + 8 + 4 + 8);
    EXPECT_EQ(r.DataSize, 800u);
    EXPECT_EQ(r.FormatTag, 3);
    EXPECT_EQ(r.SampleCount, 800u * 8 / (32 * 2));
}

TEST(WaveReaderChunks, AdpcmRecordGivesFourBitSamples) {
    // The count must come from the bit depth: 1024 bytes * 8 / 4 bits = 2048. The block align in
    // this record is 0, since 1 * 4 / 8 rounds down.
    const std::vector<uint8_t> bytes = Riff("WAVE", {{"fmt ", Format(2, 1, 22050, 4, 50 - 16)},
                                                     {"data", std::vector<uint8_t>(1024, 0)}});
    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.FormatTag, kWaveFormatAdpcm);
    EXPECT_EQ(r.FormatSize, 50u);
    EXPECT_EQ(r.BitsPerSample, 4);
    EXPECT_EQ(r.SampleCount, 2048u);
    EXPECT_DOUBLE_EQ(r.Duration, 2048.0 / 22050);
}

TEST(WaveReaderChunks, WaveFormIsFoundAfterOtherTopLevelChunks) {
    ByteWriter w;
    // The size field says 3 while four bytes follow, the last being the pad. The chunk takes 8 + 4
    // = 12 bytes, which is the shift added to both offsets below.
    w.Text("JUNK").LE32(3).Bytes(std::vector<uint8_t>{9, 9, 9, 0});
    w.Bytes(PcmWave(1, 8000, 8, 100));
    const TWaveReader r = Read(w.bytes);
    EXPECT_EQ(r.FormatOffset, 12u + 20);
    EXPECT_EQ(r.DataOffset, 12u + 44);
    EXPECT_EQ(r.SampleCount, 100u);
}

TEST(WaveReaderChunks, DataChunkBeforeTheFormatIsNotFound) {
    // The data chunk is looked for after the format chunk only. The format fields are still
    // filled, while position, size, count and duration stay zero.
    const TWaveReader r = Read(
        Riff("WAVE", {{"data", std::vector<uint8_t>(64, 0)}, {"fmt ", Format(1, 1, 8000, 8)}}));
    EXPECT_EQ(r.FormatTag, kWaveFormatPcm);
    EXPECT_EQ(r.SamplesPerSec, 8000u);
    EXPECT_EQ(r.DataOffset, 0u);
    EXPECT_EQ(r.DataSize, 0u);
    EXPECT_EQ(r.SampleCount, 0u);
    EXPECT_EQ(r.Duration, 0.0);
}

TEST(WaveReaderChunks, TruncatedDataChunkIsCutToTheFile) {
    std::vector<uint8_t> bytes = PcmWave(2, 44100, 16, 400);
    // The file shrinks from 444 to 144 bytes, but the data chunk's size field still says 400. The
    // reader reports the 100 bytes that are there, which are 25 samples of 4 bytes.
    bytes.resize(bytes.size() - 300);
    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.DataOffset, 44u);
    EXPECT_EQ(r.DataSize, 100u);
    EXPECT_EQ(r.SampleCount, 25u);
}

TEST(WaveReaderChunks, ShortOrOversizedFormatRecordsAreReadAsFarAsTheyGo) {
    // The six bytes hold the tag, the channels and the low half of the rate. The missing high half
    // reads as zero, so 0x44 0xAC gives 0xAC44, which is 44100.
    const TWaveReader shortRecord =
        Read(Riff("WAVE", {{"fmt ", {1, 0, 2, 0, 0x44, 0xAC}}, {"data", {1, 2, 3, 4}}}));
    EXPECT_EQ(shortRecord.Channels, 2);
    EXPECT_EQ(shortRecord.SamplesPerSec, 0xAC44u);
    EXPECT_EQ(shortRecord.BitsPerSample, 0);
    EXPECT_EQ(shortRecord.SampleCount, 0u) << "no division by a zero sample size";

    // The third member of the chunk overrides its size field: 16 real bytes are declared as
    // 100000. FormatSize repeats the declared figure, unlike the data size, which is cut to the
    // file, and no data chunk is found that far on.
    const TWaveReader oversized = Read(Riff("WAVE", {{"fmt ", Format(1, 1, 8000, 16), 100000}}));
    EXPECT_EQ(oversized.FormatSize, 100000u);
    EXPECT_EQ(oversized.BitsPerSample, 16);
    EXPECT_EQ(oversized.DataSize, 0u);
}

// ---- files left with zero fields ------------------------------------------------------------

TEST(WaveReaderZero, FilesWithoutAWaveFormatGiveZeroFields) {
    // Ten bytes end in the middle of the form name, after "RIFF", the size and "WA".
    std::vector<uint8_t> cutHeader = PcmWave(1, 8000, 8, 10);
    cutHeader.resize(10);
    // These are all read under the default name "sound.wav", so it is the content that leaves the
    // fields at zero. The "no format chunk" case shows that a data chunk alone does not set even
    // DataOffset.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"not RIFF", std::vector<uint8_t>(200, 0x42)},
        {"another form", Riff("AVI ", {{"fmt ", Format(1, 1, 8000, 8)}, {"data", {0, 0}}})},
        {"no format chunk", Riff("WAVE", {{"data", {1, 2, 3, 4}}})},
        {"cut header", cutHeader},
    };
    for (const auto& [name, bytes] : cases) {
        ExpectAllZero(Read(bytes), name);
    }
}

TEST(WaveReaderZero, TheExtensionAloneChoosesTheFileType) {
    const std::vector<uint8_t> wave = PcmWave(1, 8000, 8, 80);
    for (const char* name : {"a.wav", "B.WAV", "c.WaV"}) {
        EXPECT_EQ(Read(wave, name).SampleCount, 80u) << name;
    }
    // The same valid bytes give nothing here, because only the last extension counts, and it must
    // be "wav" in any mix of case.
    for (const char* name : {"a.wave", "a.wa", "a", "a.wav.bak"}) {
        ExpectAllZero(Read(wave, name), name);
    }
}

TEST(WaveReaderZero, FilesOnDiskAndMissingFiles) {
    test::MediaTempFolder folder;
    // 8820 bytes at 4 bytes per sample are 2205 samples, and 2205 / 22050 is 0.1 seconds.
    const TWaveReader present(folder.Write("tone.wav", PcmWave(2, 22050, 16, 8820)));
    EXPECT_EQ(present.SampleCount, 2205u);
    EXPECT_DOUBLE_EQ(present.Duration, 0.1);

    // A missing file is no exception: the reader is built with zero fields, just as for an
    // unsuitable one.
    ExpectAllZero(TWaveReader(folder.Path("missing.wav")), "missing file");
    ExpectAllZero(TWaveReader(folder.Write("tone.wave", PcmWave(1, 8000, 8, 8))), ".wave");
}

// ---- MPEG data inside WAV -------------------------------------------------------------------

TEST(WaveReaderMpeg, MpegDataTakesItsFormatFromTheFrames) {
    // The format record says stereo; the frames are mono, and they decide.
    const std::vector<uint8_t> frames = test::MpegFrames(test::kMpeg1L3Mono128, 417, 10);
    const std::vector<uint8_t> bytes =
        Riff("WAVE", {{"fmt ", Format(85, 2, 44100, 0, 14)}, {"data", frames}});
    // Guards the offsets below: 12 + 8 + 30 + 8 = 58 bytes before the data, then ten frames of 417
    // bytes. The total is even, so there is no pad byte.
    ASSERT_EQ(bytes.size(), 58u + 4170);

    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.FormatTag, kWaveFormatMpegLayer3);
    EXPECT_EQ(r.FormatOffset, 20u);
    EXPECT_EQ(r.FormatSize, 30u);
    EXPECT_EQ(r.DataOffset, 58u);
    EXPECT_EQ(r.DataSize, 4170u);
    EXPECT_EQ(r.Channels, 1);
    EXPECT_EQ(r.SamplesPerSec, 44100u);
    // The format record says 0 bits; 16 is what the reader reports for MPEG data.
    EXPECT_EQ(r.BitsPerSample, 16);
    EXPECT_EQ(r.SamplesPerFrame, 1152);
    EXPECT_EQ(r.FrameSize, 417);
    EXPECT_EQ(r.FrameCount, 10u);
    EXPECT_EQ(r.BitRate, 128);
    // The data size in bits over the bit rate: 33360 / 128 / 1000 = 0.260625 seconds. The sample
    // count below follows from this and not from the frames, which would give 10 * 1152 = 11520.
    EXPECT_DOUBLE_EQ(r.Duration, 4170.0 * 8 / 128 / 1000);
    EXPECT_EQ(r.SampleCount, 11494u);  // 44100 x 0.260625 = 11493.56, rounded
}

TEST(WaveReaderMpeg, MpegTagWithoutFramesKeepsTheWavPositions) {
    const std::vector<uint8_t> bytes = Riff(
        "WAVE", {{"fmt ", Format(80, 2, 44100, 0, 6)}, {"data", std::vector<uint8_t>(300, 0)}});
    // The record holds 2 channels and 44100, but with an MPEG tag the rate is taken from frames
    // alone, so it stays zero when there are none. Tag and positions survive: 20 + 22 + 8 = 50.
    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.FormatTag, kWaveFormatMpeg);
    EXPECT_EQ(r.DataOffset, 50u);
    EXPECT_EQ(r.DataSize, 300u);
    EXPECT_EQ(r.SamplesPerSec, 0u);
    EXPECT_EQ(r.SampleCount, 0u);
    EXPECT_EQ(r.Duration, 0.0);
}

}  // namespace
}  // namespace brv
