// The movie's stream sound: the SoundStreamHead2 tag, one SoundStreamBlock per frame, PCM blocks
// padded or looped at the end of the data, and MP3 blocks of whole frames whose samples keep pace
// with the movie's frames.
#include <gtest/gtest.h>

#include <string>

#include "MediaFixtures.h"
#include "SwfBytes.h"
#include "flash/FlashMovie.h"
#include "flash/FlashSound.h"
#include "media/common/ByteSource.h"
#include "media/sound/MpegFrameIndex.h"

namespace brv {
namespace {

using test::TagView;

constexpr uint16_t kShowFrame = 1;
constexpr uint16_t kSoundStreamBlock = 19;
constexpr uint16_t kSoundStreamHead2 = 45;
const std::filesystem::path kMediaDir = std::filesystem::path(BRV_SOURCE_DIR) / "tests/data/media";

std::vector<uint8_t> Samples(size_t count) {
    std::vector<uint8_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<uint8_t>(i % 251 + 1);
    }
    return samples;
}

uint16_t Word(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

// One MP3 block taken apart.
struct Mp3Block {
    uint16_t sampleCount = 0;
    int16_t seek = 0;
    std::vector<uint8_t> data;
};

Mp3Block ReadMp3Block(const TagView& tag) {
    return {Word(tag.body, 0), static_cast<int16_t>(Word(tag.body, 2)),
            std::vector<uint8_t>(tag.body.begin() + 4, tag.body.end())};
}

class SoundStream : public ::testing::Test {
  protected:
    // A movie of `frames` frames at `fps` streaming the file; its body's tags.
    std::vector<TagView> Stream(const std::filesystem::path& file, double fps, int frames,
                                bool loop, int startFrame = 0) {
        TFlashMovie movie(0, 0, 2000, 2000, fps);
        TFlashSound& sound = movie.StreamSound();
        EXPECT_TRUE(sound.Loop);  // the stream sound loops unless told otherwise
        sound.LoadFile(file);
        sound.Loop = loop;
        sound.StartFrame = startFrame;
        movie.ShowFrame(frames);
        movie.MakeData();
        samplesPerBlock = sound.SamplesPerBlock();
        return test::SplitTags(movie.Body());
    }

    std::filesystem::path Wav(int channels, int rate, int bits, const std::vector<uint8_t>& data) {
        return folder.Write("sound.wav", test::MakeWav(channels, rate, bits, data));
    }

    test::FixtureFolder folder;
    uint16_t samplesPerBlock = 0;
};

TEST_F(SoundStream, PcmHeadAndBlocksPaddedAtTheEnd) {
    // 22050 Hz 16-bit stereo at 12 fps: 1837 samples per block, 7344-byte blocks.
    const std::vector<uint8_t> data = Samples(2 * 7344 + 100);
    const std::vector<TagView> tags = Stream(Wav(2, 22050, 16, data), 12, 4, false);
    ASSERT_EQ(tags.size(), 1u + 3 + 4 + 1);
    EXPECT_EQ(tags[0].code, kSoundStreamHead2);
    // Playback and stream: 22 kHz, 16-bit, stereo; uncompressed little-endian; 1837 samples.
    EXPECT_EQ(test::ToHex(tags[0].body), "0B 3B 2D 07");
    const uint16_t expected[] = {kSoundStreamBlock, kShowFrame, kSoundStreamBlock, kShowFrame,
                                 kSoundStreamBlock, kShowFrame, kShowFrame,        0};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(tags[i + 1].code, expected[i]) << "tag " << i + 1;
    }
    std::vector<uint8_t> sent;
    for (const TagView& block : test::TagsOfCode(tags, kSoundStreamBlock)) {
        EXPECT_EQ(block.body.size(), 7344u);
        EXPECT_TRUE(block.longHeader);
        sent.insert(sent.end(), block.body.begin(), block.body.end());
    }
    std::vector<uint8_t> padded = data;
    padded.resize(3 * 7344, 0);
    EXPECT_EQ(sent, padded);
}

TEST_F(SoundStream, LoopingPcmContinuesFromTheStart) {
    // 11025 Hz 8-bit mono at 10 fps: 1102 samples, 1102 bytes a block.
    const std::vector<uint8_t> data = Samples(2500);
    const std::vector<TagView> tags = Stream(Wav(1, 11025, 8, data), 10, 5, true);
    const std::vector<TagView> blocks = test::TagsOfCode(tags, kSoundStreamBlock);
    ASSERT_EQ(blocks.size(), 5u);
    std::vector<uint8_t> sent;
    for (const TagView& block : blocks) {
        EXPECT_EQ(block.body.size(), 1102u);
        sent.insert(sent.end(), block.body.begin(), block.body.end());
    }
    std::vector<uint8_t> looped = data;
    looped.insert(looped.end(), data.begin(), data.end());
    looped.insert(looped.end(), data.begin(), data.begin() + 510);
    EXPECT_EQ(sent, looped);
}

TEST_F(SoundStream, SmallBlocksTakeTheShortHeader) {
    // 5512 Hz 8-bit mono at 120 fps: 45-byte blocks.
    const std::vector<TagView> tags = Stream(Wav(1, 5512, 8, Samples(200)), 120, 2, false);
    const std::vector<TagView> blocks = test::TagsOfCode(tags, kSoundStreamBlock);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_FALSE(blocks[0].longHeader);
    EXPECT_EQ(blocks[0].body.size(), 45u);
}

TEST_F(SoundStream, BlocksStartAtTheStartFrame) {
    const std::vector<TagView> tags = Stream(Wav(1, 11025, 8, Samples(20000)), 10, 4, false, 2);
    const uint16_t expected[] = {kSoundStreamHead2, kShowFrame, kShowFrame,
                                 kSoundStreamBlock, kShowFrame, kSoundStreamBlock,
                                 kShowFrame,        0};
    ASSERT_EQ(tags.size(), std::size(expected));
    for (size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(tags[i].code, expected[i]) << "tag " << i;
    }
    // The first block carries the start of the data.
    EXPECT_EQ(tags[3].body[0], 1);
}

// 44.1 kHz stereo at 12 fps: 3675 samples a frame, so 3, 3 and then the last 2 of the file's 8
// frames of 1152 samples (417 or 418 bytes each).
TEST_F(SoundStream, Mp3BlocksHoldWholeFrames) {
    const std::filesystem::path file = kMediaDir / "cbr128_44k_stereo.mp3";
    const std::vector<uint8_t> bytes = test::FileBytes(file);
    const std::vector<TagView> tags = Stream(file, 12, 5, false);
    EXPECT_EQ(samplesPerBlock, 3675);
    // MP3, 44 kHz, 16-bit, stereo; 3675 samples; latency 0.
    EXPECT_EQ(test::ToHex(tags.at(0).body), "0F 2F 5B 0E 00 00");
    const std::vector<TagView> blocks = test::TagsOfCode(tags, kSoundStreamBlock);
    ASSERT_EQ(blocks.size(), 3u);
    struct Expected {
        uint16_t sampleCount;
        int16_t seek;
        size_t from, to;  // file bytes
    };
    const Expected expected[] = {
        {3456, 0, 0, 1252}, {3456, 219, 1252, 2506}, {2304, 438, 2506, 3342}};
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(blocks[i].longHeader);
        const Mp3Block block = ReadMp3Block(blocks[i]);
        EXPECT_EQ(block.sampleCount, expected[i].sampleCount);
        EXPECT_EQ(block.seek, expected[i].seek);
        EXPECT_EQ(block.data, std::vector<uint8_t>(bytes.begin() + expected[i].from,
                                                   bytes.begin() + expected[i].to));
    }
}

// Fewer samples per movie frame than an MP3 frame holds: 8 kHz at 24 fps is 333 samples a frame
// against 576 a MPEG frame, so some blocks carry no frame at all.
TEST_F(SoundStream, Mp3BlocksWithoutFramesAreEmpty) {
    const std::vector<TagView> tags = Stream(kMediaDir / "cbr8_8k_mono.mp3", 24, 6, false);
    const std::vector<TagView> blocks = test::TagsOfCode(tags, kSoundStreamBlock);
    ASSERT_EQ(blocks.size(), 6u);
    const uint16_t sampleCounts[] = {0, 576, 0, 576, 0, 576};
    const int16_t seeks[] = {0, 333, 0, 423, 0, 513};
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        const Mp3Block block = ReadMp3Block(blocks[i]);
        EXPECT_EQ(block.sampleCount, sampleCounts[i]);
        EXPECT_EQ(block.seek, seeks[i]);
        EXPECT_EQ(block.data.size(), sampleCounts[i] == 0 ? 0u : 72u);
        EXPECT_EQ(blocks[i].longHeader, sampleCounts[i] != 0);
    }
}

// About two seconds of sound (56 frames of 1152 samples at 32 kHz) at 12 fps, 2666 samples a
// movie frame: ceil(56 x 1152 / 2666) = 25 blocks of 2 or 3 whole frames, the last one 1.
class SoundStreamLong : public SoundStream {
  protected:
    void SetUp() override {
        const std::vector<uint8_t> eight = test::FileBytes(kMediaDir / "cbr96_32k_mono.mp3");
        for (int i = 0; i < 7; ++i) {
            bytes.insert(bytes.end(), eight.begin(), eight.end());
        }
        file = folder.Write("long.mp3", bytes);
        TFileSource source(file);
        frames = ListMpegFrames(source, 0);
        ASSERT_EQ(frames.size(), 56u);
    }

    // The file bytes of `count` frames from frame `first`.
    std::vector<uint8_t> FrameBytes(size_t first, size_t count) const {
        const uint64_t from = frames.at(first).Offset;
        const uint64_t to = frames.at(first + count - 1).Offset + frames.at(first + count - 1).Size;
        return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
                bytes.begin() + static_cast<std::ptrdiff_t>(to)};
    }

    std::vector<uint8_t> bytes;
    std::filesystem::path file;
    std::vector<TMpegFrame> frames;
};

TEST_F(SoundStreamLong, SamplesKeepPaceWithTheFrames) {
    const std::vector<TagView> blocks =
        test::TagsOfCode(Stream(file, 12, 30, false), kSoundStreamBlock);
    ASSERT_EQ(blocks.size(), 25u);
    size_t frame = 0;
    int64_t written = 0;
    for (size_t k = 0; k < blocks.size(); ++k) {
        SCOPED_TRACE(k);
        const Mp3Block block = ReadMp3Block(blocks[k]);
        const size_t count = block.sampleCount / 1152u;
        EXPECT_EQ(block.sampleCount % 1152, 0);
        EXPECT_EQ(block.seek, static_cast<int64_t>(k) * 2666 - written);
        ASSERT_LE(frame + count, frames.size());
        EXPECT_EQ(block.data, FrameBytes(frame, count));
        frame += count;
        written += block.sampleCount;
        // The samples sent never run ahead of the movie and lag it by less than one MP3 frame.
        const int64_t lag = static_cast<int64_t>(k + 1) * 2666 - written;
        if (k + 1 < blocks.size()) {
            EXPECT_TRUE(count == 2 || count == 3) << count;
            EXPECT_GE(lag, 0);
            EXPECT_LT(lag, 1152);
        } else {
            EXPECT_EQ(count, 1u);
        }
    }
    EXPECT_EQ(frame, frames.size());
}

TEST_F(SoundStreamLong, LoopingSoundFillsEveryFrame) {
    const std::vector<TagView> blocks =
        test::TagsOfCode(Stream(file, 12, 40, true), kSoundStreamBlock);
    ASSERT_EQ(blocks.size(), 40u);
    size_t sent = 0;
    for (const TagView& tag : blocks) {
        sent += ReadMp3Block(tag).sampleCount / 1152u;
    }
    EXPECT_EQ(sent, 40u * 2666 / 1152);
    // Block 24 takes the last frame of the file and then the first again.
    std::vector<uint8_t> wrapped = FrameBytes(55, 1);
    const std::vector<uint8_t> first = FrameBytes(0, 1);
    wrapped.insert(wrapped.end(), first.begin(), first.end());
    EXPECT_EQ(ReadMp3Block(blocks[24]).data, wrapped);
}

}  // namespace
}  // namespace brv
