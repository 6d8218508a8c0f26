// Sounds as event sounds (DefineSound): the format fields taken from WAV and MP3 files, the sample
// data copied, and the errors of files that hold no sound.
#include <gtest/gtest.h>

#include <string>

#include "MediaFixtures.h"
#include "SwfBytes.h"
#include "flash/FlashMovie.h"
#include "flash/FlashSound.h"
#include "media/common/MediaError.h"
#include "swf/BitsEngine.h"

namespace brv {
namespace {

using test::Hex;

// Loads sounds from files made in a temporary folder, writes them as tags and compares the fields
// with the file's contents. The path is always the same: a fixture file is written, a sound loads
// it, and WrittenTag turns the sound's output back into a SoundTag. Failures are checked on two
// routes, loading into a sound directly and adding through the movie, because the two treat an
// absent file differently.
constexpr uint16_t kDefineSound = 14;
const std::filesystem::path kMediaDir = std::filesystem::path(BRV_SOURCE_DIR) / "tests/data/media";

// A DefineSound tag taken apart.
struct SoundTag {
    uint16_t id = 0;
    uint8_t flags = 0;  // format (4 bits), rate (2), 16-bit (1), stereo (1)
    uint32_t sampleCount = 0;
    // Stays -1 for other formats, so that an absent field can be told from a stored 0.
    int seekSamples = -1;  // MP3 only
    std::vector<uint8_t> data;
};

// Expects exactly one tag in the output. The body is an id (2 bytes), the flags (1), the sample
// count (4) and then the data; at() throws if the body is too short for these fields.
SoundTag WrittenTag(TFlashSound& sound) {
    std::vector<uint8_t> out;
    TBitsEngine be = TBitsEngine::Writer(out);
    sound.WriteToStream(be);
    const std::vector<test::TagView> tags = test::SplitTags(out);
    EXPECT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags.at(0).code, kDefineSound);
    const std::vector<uint8_t>& body = tags.at(0).body;
    SoundTag tag;
    tag.id = static_cast<uint16_t>(body.at(0) | body.at(1) << 8);
    tag.flags = body.at(2);
    // The top byte is widened to unsigned before the shift, since 0x80 or more moved up by 24
    // would not fit a signed int.
    tag.sampleCount = body.at(3) | body.at(4) << 8 | body.at(5) << 16 | uint32_t{body.at(6)} << 24;
    size_t dataAt = 7;
    // Format 2 is MP3, whose data opens with a two-byte seek value, so the frames begin at byte 9
    // instead of 7.
    if (tag.flags >> 4 == 2) {
        tag.seekSamples = body.at(7) | body.at(8) << 8;
        dataAt = 9;
    }
    tag.data.assign(body.begin() + static_cast<std::ptrdiff_t>(dataAt), body.end());
    return tag;
}

// Sample bytes 1, 2, 3, ... so that a copy from the wrong place shows.
std::vector<uint8_t> Samples(size_t count) {
    std::vector<uint8_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // Values run from 1 to 251 and start over. As 251 is odd, the pattern does not line up
        // with 2 or 4 byte samples, and 0 never occurs, so padding cannot pass for data.
        samples[i] = static_cast<uint8_t>(i % 251 + 1);
    }
    return samples;
}

class SoundEvent : public ::testing::Test {
  protected:
    // Declared before the movie and therefore destroyed after it, so the files outlast the sounds
    // that were loaded from them.
    test::FixtureFolder folder;
    TFlashMovie movie{0, 0, 2000, 2000, 12};
};

// Flags 0x0B are binary 0000 10 1 1: format 0, rate code 2, 16-bit, stereo. The sample count is
// the data size over channels times bytes per sample, so 4800 / (2 * 2) = 1200; a stereo pair
// counts once.
TEST_F(SoundEvent, WaveFormatFields) {
    struct Case {
        int channels, rate, bits;
        uint8_t flags;
        uint32_t sampleCount;  // of 4800 data bytes
    };
    const Case cases[] = {
        {1, 11025, 8, 0x04, 4800},   // 11 kHz, 8-bit mono
        {2, 22050, 16, 0x0B, 1200},  // 22 kHz, 16-bit stereo
        {1, 44100, 16, 0x0E, 2400},  // 44 kHz, 16-bit mono
        {2, 48000, 16, 0x03, 1200},  // 48 kHz has no code of its own: 0
        {1, 8000, 8, 0x00, 4800},    // 8 kHz: 5.5 kHz code
    };
    const std::vector<uint8_t> samples = Samples(4800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // Each case overwrites the same file, so its tag is written and checked before the next
        // pass replaces the contents.
        const auto file =
            folder.Write("sound.wav", test::MakeWav(c.channels, c.rate, c.bits, samples));
        TFlashSound* sound = movie.AddSound(file.string());
        // The sound reports the file's true rate even where the tag has only a coarser code, as
        // for 48000 and 8000.
        EXPECT_EQ(sound->SampleRate(), static_cast<uint32_t>(c.rate));
        EXPECT_EQ(sound->MinVersion(), 1);
        const SoundTag tag = WrittenTag(*sound);
        EXPECT_EQ(tag.id, sound->CharacterID());
        EXPECT_EQ(tag.flags, c.flags);
        EXPECT_EQ(tag.sampleCount, c.sampleCount);
        EXPECT_EQ(tag.data, samples);
    }
}

// An MP3 file between ID3 tags: the tag holds the MPEG frames alone.
TEST_F(SoundEvent, Mp3FramesWithoutTheirTags) {
    const std::vector<uint8_t> frames = test::FileBytes(kMediaDir / "cbr128_44k_stereo.mp3");
    std::vector<uint8_t> file = Hex("49 44 33 03 00 00 00 00 00 14");  // ID3v2, 20 bytes
    // The size in an ID3v2 header leaves out the header's own 10 bytes, so the tag ends at 10 + 20
    // = 30.
    file.resize(30, 0);
    file.insert(file.end(), frames.begin(), frames.end());
    file.insert(file.end(), {'T', 'A', 'G'});
    // An ID3v1 tag is 128 bytes long: the 3 letters and 125 more.
    file.resize(file.size() + 125, ' ');

    TFlashSound* sound = movie.AddSound(folder.Write("tagged.mp3", file).string());
    EXPECT_EQ(sound->SoundFormat(), TFlashSound::kFormatMP3);
    EXPECT_EQ(sound->MinVersion(), 4);
    EXPECT_EQ(sound->MpegFrames().size(), 8u);
    const SoundTag tag = WrittenTag(*sound);
    EXPECT_EQ(tag.flags, 0x2F);  // MP3, 44 kHz, 16-bit, stereo
    EXPECT_EQ(tag.sampleCount, sound->SampleCount());
    EXPECT_GT(tag.sampleCount, 0u);
    EXPECT_EQ(tag.seekSamples, 0);
    EXPECT_EQ(tag.data, frames);
}

TEST_F(SoundEvent, MissingFileGivesAnEmptySound) {
    // Through the movie, an absent file is no error: the sound is kept, gets an id and writes a
    // tag with zero fields and no data.
    TFlashSound* sound = movie.AddSound(folder.Path("missing.wav").string());
    EXPECT_EQ(movie.Sounds, std::vector<TFlashSound*>{sound});
    EXPECT_EQ(sound->CharacterID(), 1);
    const SoundTag tag = WrittenTag(*sound);
    EXPECT_EQ(tag.flags, 0);
    EXPECT_EQ(tag.sampleCount, 0u);
    EXPECT_TRUE(tag.data.empty());
}

TEST_F(SoundEvent, FilesWithoutSoundThrowNamingTheFile) {
    // One file for each way to fail: absent, not a WAV, zeros without an MPEG frame, and sound WAV
    // data under a file extension that is not supported.
    const std::string files[] = {
        folder.Path("missing.mp3").string(),
        folder.Write("text.wav", Hex("48 65 6C 6C 6F 21")).string(),
        folder.Write("silence.mp3", std::vector<uint8_t>(400, 0)).string(),
        folder.Write("sound.ogg", test::MakeWav(1, 11025, 8, Samples(10))).string(),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        TFlashSound sound;
        try {
            sound.LoadFile(file);
            // Reached only if LoadFile returns. It records the failure and lets the loop go on to
            // the remaining files.
            ADD_FAILURE() << "no exception";
        } catch (const MediaError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
    // Through the movie an existing file that fails leaves no object behind.
    EXPECT_THROW(movie.AddSound(files[1]), MediaError);
    EXPECT_TRUE(movie.ObjectList().empty());
    EXPECT_TRUE(movie.Sounds.empty());
}

TEST_F(SoundEvent, CopySharesTheFile) {
    const auto file = folder.Write("sound.wav", test::MakeWav(1, 22050, 16, Samples(64)));
    TFlashSound* sound = movie.AddSound(file.string());
    // The copy stands outside the movie, so it has to write the same sound from what Assign gave
    // it alone.
    TFlashSound copy;
    copy.Assign(*sound);
    EXPECT_EQ(copy.CharacterID(), sound->CharacterID());
    EXPECT_EQ(copy.FileName(), sound->FileName());
    const SoundTag original = WrittenTag(*sound);
    const SoundTag copied = WrittenTag(copy);
    EXPECT_EQ(copied.flags, original.flags);
    EXPECT_EQ(copied.data, original.data);
}

}  // namespace
}  // namespace brv
