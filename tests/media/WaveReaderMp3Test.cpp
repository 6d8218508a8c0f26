// The sound reader on MP3 files: frame search, the header tables, Xing and VBRI headers, ID3 tags,
// the frame list for cutting streams, and encoder-made files.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "MediaTestFiles.h"
#include "MpegTestFrames.h"
#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/sound/MPEGaudio.h"
#include "media/sound/MpegFrameIndex.h"
#include "media/sound/WaveReader.h"

namespace brv {
namespace {

using test::ByteWriter;
using test::MpegFrames;
using test::MpegHeader;

// Joins the parts in the order given, so the offset of a part is the sum of the sizes before it.
// The expected positions in the tests are worked out that way.
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The extension in `name` selects the MP3 reader, so the default matters even though no file
// exists. The source ends with this call; the tests look only at fields the constructor has
// filled.
TWaveReader Read(const std::vector<uint8_t>& bytes, const std::string& name = "song.mp3") {
    TMemorySource source(bytes, name);
    return TWaveReader(source);
}

// Drops the result of ReadFromSource, so a test that depends on a frame being found checks Valid()
// or the fields itself. It gives access to tag and VBR details that TWaveReader is not asked for
// here.
TMPEGaudio Analyse(const std::vector<uint8_t>& bytes) {
    TMemorySource source(bytes, "song.mp3");
    TMPEGaudio mpeg;
    mpeg.ReadFromSource(source);
    return mpeg;
}

// A first frame of `length` bytes whose payload is zero but for `text` at `at` and the values
// written after it by `fill`.
std::vector<uint8_t> VbrFrame(MpegHeader header, size_t length, size_t at,
                              const std::function<void(ByteWriter&)>& fill) {
    // `at` counts from the start of the frame, its 4 header bytes included. The copy overwrites
    // payload and does not grow the frame, so `at` plus the bytes written by `fill` must stay
    // within `length`.
    std::vector<uint8_t> frame = MpegFrames(header, length, 1, 0);
    ByteWriter w;
    fill(w);
    std::copy(w.bytes.begin(), w.bytes.end(), frame.begin() + static_cast<ptrdiff_t>(at));
    return frame;
}

// ---- the reader's fields for MP3 files ------------------------------------------------------

TEST(WaveReaderMp3, CbrFileWithBothTagsGivesEveryField) {
    // 1000 tag bytes, 20 x 417 = 8340 frame bytes and 128 tag bytes make 9468.
    const std::vector<uint8_t> bytes =
        Join({test::Id3v2Tag(3, 1000), MpegFrames(test::kMpeg1L3Stereo128, 417, 20),
              test::Id3v1Tag("Song", "", 0, 12)});
    ASSERT_EQ(bytes.size(), 9468u);

    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.FormatTag, kWaveFormatMp3File);
    EXPECT_EQ(r.Channels, 2);
    EXPECT_EQ(r.SamplesPerSec, 44100u);
    EXPECT_EQ(r.BitsPerSample, 16);
    EXPECT_EQ(r.FormatOffset, 0u);
    EXPECT_EQ(r.FormatSize, 0u);
    // The data of an MP3 file is the whole file, tags included: it starts at 0 and not at the
    // first frame.
    EXPECT_EQ(r.DataOffset, 0u);
    EXPECT_EQ(r.DataSize, 9468u);
    EXPECT_EQ(r.SamplesPerFrame, 1152);
    EXPECT_EQ(r.FrameSize, 417);
    EXPECT_EQ(r.FrameCount, 20u);  // (9468 - 1000) / 417
    EXPECT_EQ(r.BitRate, 128);
    // Only the ID3v2 tag is taken off: 9468 - 1000 = 8468 bytes. The 128 bytes of the ID3v1 tag
    // still count as sound, which gives 0.52925 s.
    EXPECT_DOUBLE_EQ(r.Duration, 8468.0 * 8 / 128 / 1000);
    EXPECT_EQ(r.SampleCount, 23340u);  // 44100 x 0.52925 = 23339.925

    const TMPEGaudio mpeg = Analyse(bytes);
    // Position is relative to the end of the ID3v2 tag, while FirstFrameOffset() counts from the
    // start of the file. Here they are 0 and 1000 for the same frame.
    EXPECT_EQ(mpeg.Position, 0u);
    EXPECT_EQ(mpeg.FirstFrameOffset(), 1000u);
    EXPECT_FALSE(mpeg.EmptyFrame);
    EXPECT_FALSE(mpeg.VBR.Found);
}

TEST(WaveReaderMp3, SearchStartsAfterTheId3v2Tag) {
    // A stereo frame pair inside the tag must not be taken; the mono frames after it are.
    const std::vector<uint8_t> fake =
        Join({std::vector<uint8_t>(100, 0), MpegFrames(test::kMpeg1L3Stereo128, 417, 2)});
    // The false pair starts at 10 + 100 = 110 and its second header lies exactly 417 bytes later,
    // so a search from the file start would accept it and report two channels. The 37 zero bytes
    // after the tag make the search move forward before it meets the mono frames.
    const std::vector<uint8_t> bytes =
        Join({test::Id3v2Tag(4, 1000, fake), std::vector<uint8_t>(37, 0),
              MpegFrames(test::kMpeg1L3Mono128, 417, 5)});
    const TMPEGaudio mpeg = Analyse(bytes);
    ASSERT_TRUE(mpeg.Valid());
    EXPECT_EQ(mpeg.ID3v2.Size, 1000u);
    EXPECT_EQ(mpeg.Position, 37u);
    EXPECT_EQ(mpeg.FirstFrameOffset(), 1037u);
    EXPECT_EQ(Read(bytes).Channels, 1);
}

// The cases are filled by position and several neighbours are plain integers, so swapped values
// such as frameSize and samplesPerFrame would still compile. Keep the order when adding a case.
struct HeaderCase {
    const char* name;
    MpegHeader header;
    uint16_t frameSize;
    uint16_t samplesPerFrame;
    uint32_t rate;
    uint16_t bitRate;
    uint16_t channels;
};

class WaveReaderMp3Header : public testing::TestWithParam<HeaderCase> {};

TEST_P(WaveReaderMp3Header, FrameLayoutFollowsTheHeaderTables) {
    const HeaderCase c = GetParam();
    // The expected size also sets the spacing of the frames. If the reader computed another size,
    // it would look for the following header in the wrong place and find no stream, so every check
    // below depends on that size.
    const std::vector<uint8_t> bytes = MpegFrames(c.header, c.frameSize, 6);
    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.FrameSize, c.frameSize);
    EXPECT_EQ(r.SamplesPerFrame, c.samplesPerFrame);
    EXPECT_EQ(r.SamplesPerSec, c.rate);
    EXPECT_EQ(r.BitRate, c.bitRate);
    EXPECT_EQ(r.Channels, c.channels);
    EXPECT_EQ(r.FrameCount, 6u);
    // There are no tags here, so the whole file counts as sound. For the first case 6 x 417 = 2502
    // bytes at 128 kbit/s give 0.156375 s.
    EXPECT_DOUBLE_EQ(r.Duration, bytes.size() * 8.0 / c.bitRate / 1000);
}

// Layer III sizes are 144 (MPEG 1) or 72 (MPEG 2 and 2.5) x bit rate / sample rate, cut to whole
// bytes. 144 x 128000 / 44100 = 417.96 gives 417, and the padding bit adds one byte for 418; 72 x
// 64000 / 24000 gives 192.
INSTANTIATE_TEST_SUITE_P(
    VersionsLayersAndRates, WaveReaderMp3Header,
    testing::Values(
        HeaderCase{"Mpeg1Layer3_44k", {0xFF, 0xFB, 0x90, 0x00}, 417, 1152, 44100, 128, 2},
        HeaderCase{"Mpeg1Layer3_44kPadded", {0xFF, 0xFB, 0x92, 0x00}, 418, 1152, 44100, 128, 2},
        HeaderCase{"Mpeg1Layer3_32k", {0xFF, 0xFB, 0x98, 0x00}, 576, 1152, 32000, 128, 2},
        HeaderCase{"Mpeg2Layer3_24kMono", {0xFF, 0xF3, 0x84, 0xC0}, 192, 576, 24000, 64, 1},
        HeaderCase{"Mpeg25Layer3_8kMono", {0xFF, 0xE3, 0x18, 0xC0}, 72, 576, 8000, 8, 1},
        HeaderCase{"Mpeg1Layer2_48k", {0xFF, 0xFD, 0xA4, 0x40}, 576, 1152, 48000, 192, 2},
        HeaderCase{"Mpeg1Layer1_44kPadded", {0xFF, 0xFF, 0xC2, 0x80}, 421, 384, 44100, 384, 2},
        HeaderCase{"Mpeg2Layer1_16k", {0xFF, 0xF7, 0xE8, 0x00}, 384, 384, 16000, 256, 2},
        HeaderCase{"Mpeg2Layer2_22k", {0xFF, 0xF5, 0xE0, 0x00}, 522, 1152, 22050, 160, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaveReaderMp3, InvalidHeadersAreNotTaken) {
    struct Case {
        const char* name;
        MpegHeader header;
    };
    // Each header differs from the valid FF FB 90 00 in one byte, so a failure points to the check
    // of that one field.
    const Case cases[] = {
        {"second byte not above DF", {0xFF, 0xDB, 0x90, 0x00}},
        {"reserved version", {0xFF, 0xEB, 0x90, 0x00}},
        {"reserved layer", {0xFF, 0xF9, 0x90, 0x00}},
        {"free bit rate", {0xFF, 0xFB, 0x00, 0x00}},
        {"bad bit rate", {0xFF, 0xFB, 0xF0, 0x00}},
        {"reserved sample rate", {0xFF, 0xFB, 0x9C, 0x00}},
        {"reserved emphasis", {0xFF, 0xFB, 0x90, 0x02}},
    };
    for (const Case& c : cases) {
        // The frames repeat at the right distance of 417 bytes, so the test for a following header
        // cannot be what refuses them; the header fields must be.
        const TWaveReader r = Read(MpegFrames(c.header, 417, 6));
        // The format tag follows from the extension and is set even when no frame is found. The
        // data size of 0 is what tells a caller that there is nothing to play.
        EXPECT_EQ(r.FormatTag, kWaveFormatMp3File) << c.name;
        EXPECT_EQ(r.SamplesPerSec, 0u) << c.name;
        EXPECT_EQ(r.DataSize, 0u) << c.name;
    }
}

TEST(WaveReaderMp3, HeaderCountsOnlyWhenAnotherFollowsOneFrameLater) {
    // After the one frame, offset 417 holds zeros instead of a second header.
    const std::vector<uint8_t> lone =
        Join({MpegFrames(test::kMpeg1L3Stereo128, 417, 1), std::vector<uint8_t>(300, 0)});
    // Headers stand at 0, 400 and 800, but a 417-byte frame needs the next one at 417, 817 or
    // 1217. The 300 zero bytes make the file 1500 bytes long, so even the last of these places is
    // inside it and is refused for its content.
    const std::vector<uint8_t> wrongDistance =
        Join({MpegFrames(test::kMpeg1L3Stereo128, 400, 3), std::vector<uint8_t>(300, 0)});
    for (const auto& bytes : {lone, wrongDistance}) {
        const TWaveReader r = Read(bytes);
        EXPECT_EQ(r.FrameSize, 0);
        EXPECT_EQ(r.SampleCount, 0u);
        EXPECT_EQ(r.Duration, 0.0);
    }
}

TEST(WaveReaderMp3, FileWithoutFramesGivesZeroDataAndDuration) {
    // Well above the 128-byte minimum, so the file is accepted and the search itself has to come
    // back empty without throwing.
    const TWaveReader r = Read(std::vector<uint8_t>(2000, 0));
    EXPECT_EQ(r.FormatTag, kWaveFormatMp3File);
    EXPECT_EQ(r.DataOffset, 0u);
    EXPECT_EQ(r.DataSize, 0u);
    EXPECT_EQ(r.SampleCount, 0u);
    EXPECT_EQ(r.Duration, 0.0);
    EXPECT_EQ(r.SamplesPerSec, 0u);
    EXPECT_EQ(r.FrameCount, 0u);
    EXPECT_EQ(r.BitRate, 0);
}

TEST(WaveReaderMp3, FullWindowWithoutFramesIsSearchedAgainInTheMiddle) {
    // The run of zeros must outlast the first search window. If that window reached the frames,
    // Position would be 4000 and the second search would not be tested.
    const std::vector<uint8_t> bytes =
        Join({std::vector<uint8_t>(4000, 0), MpegFrames(test::kMpeg1L3Stereo128, 417, 40)});
    ASSERT_EQ(bytes.size(), 20680u);
    const TMPEGaudio mpeg = Analyse(bytes);
    // The 16th frame starts at 4000 + 15 x 417 = 10255, just before the middle, so the next one at
    // 10672 is taken.
    ASSERT_TRUE(mpeg.Valid());
    // The second search reads from 10340; the first frame at or after it is the 17th.
    EXPECT_EQ(mpeg.Position, 4000u + 16 * 417);
    // Frames are counted from the one found to the end of the file: 10008 / 417 = 24. The 16
    // frames before it are left out although they are in the file.
    EXPECT_EQ(Read(bytes).FrameCount, (20680u - 10672) / 417);
}

TEST(WaveReaderMp3, OversizedId3v2TagCountsAsNoTag) {
    ByteWriter w;
    // The four size bytes carry 7 bits each, so 00 7F 7F 7F means 2097151 bytes, far more than the
    // 1678 in the file.
    w.Text("ID3").U8(3).U8(0).U8(0).U8(0).U8(0x7F).U8(0x7F).U8(0x7F);
    w.Bytes(MpegFrames(test::kMpeg1L3Stereo128, 417, 4));
    const TMPEGaudio mpeg = Analyse(w.bytes);
    // Exists tells that the "ID3" mark was seen, Size how much to skip. With Size 0 the search
    // starts at the file start and passes over the ten tag header bytes, hence Position 10 and 4
    // frames.
    EXPECT_TRUE(mpeg.ID3v2.Exists);
    EXPECT_EQ(mpeg.ID3v2.Size, 0u);
    EXPECT_EQ(mpeg.Position, 10u);
    EXPECT_EQ(mpeg.FrameCount(), (w.bytes.size() - 10) / 417);
}

TEST(WaveReaderMp3, ShortOrMissingFilesThrow) {
    // 128 bytes, the length of an ID3v1 tag, is the smallest size accepted. One byte less throws,
    // while 128 zero bytes are read as a file without frames.
    EXPECT_THROW(Read(std::vector<uint8_t>(127, 0)), MediaError);
    EXPECT_NO_THROW(Read(std::vector<uint8_t>(128, 0)));
    test::MediaTempFolder folder;
    try {
        // The folder is new and nothing was written to it, so the file is sure to be missing. The
        // error text has to name it.
        TWaveReader reader(folder.Path("gone.mp3"));
        FAIL() << "expected MediaError";
    } catch (const MediaError& e) {
        EXPECT_NE(std::string(e.what()).find("gone.mp3"), std::string::npos) << e.what();
    }
}

TEST(WaveReaderMp3, ExtensionIsComparedInUpperCase) {
    test::MediaTempFolder folder;
    const std::vector<uint8_t> bytes = MpegFrames(test::kMpeg1L3Stereo128, 417, 6);
    const TWaveReader mixedCase(folder.Write("song.Mp3", bytes));
    EXPECT_EQ(mixedCase.FormatTag, kWaveFormatMp3File);
    EXPECT_EQ(mixedCase.FrameCount, 6u);
    // The same bytes under another extension are not examined as MP3: the fields stay zero and
    // nothing is thrown.
    const TWaveReader other(folder.Write("song.mp2", bytes));
    EXPECT_EQ(other.FormatTag, 0);
    EXPECT_EQ(other.DataSize, 0u);
}

// ---- VBR headers ----------------------------------------------------------------------------

TEST(WaveReaderMp3, XingHeaderGivesFramesAverageBitRateAndDuration) {
    // The flags 0x0F announce four fields in this order: frame count, byte count, a 100-byte seek
    // table and the scale. Offset 36 is the 4-byte header plus 32 bytes of side information for
    // MPEG 1 stereo.
    const std::vector<uint8_t> xing = VbrFrame(test::kMpeg1L3Stereo128, 417, 36, [](ByteWriter& w) {
        w.Text("Xing").BE32(0x0F).BE32(4).BE32(4 * 417).Fill(100, 0).BE32(77);
    });
    const std::vector<uint8_t> bytes = Join({xing, MpegFrames(test::kMpeg1L3Stereo128, 417, 3)});

    const TMPEGaudio mpeg = Analyse(bytes);
    EXPECT_TRUE(mpeg.VBR.Found);
    EXPECT_EQ(mpeg.VBR.ID, "Xing");
    EXPECT_EQ(mpeg.VBR.Frames, 4u);
    EXPECT_EQ(mpeg.VBR.Bytes, 4u * 417);
    EXPECT_EQ(mpeg.VBR.Scale, 77);
    EXPECT_TRUE(mpeg.EmptyFrame);

    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.FrameCount, 4u);
    EXPECT_EQ(r.BitRate, 128);  // (1668 / 4) x 44100 / 144 / 1000 = 127.7
    // 144 x 8 = 1152 samples per frame, so the duration comes from the frame count and not from
    // the rounded bit rate: 4 x 1152 / 44100 = 0.10449 s, where 1668 bytes at 128 kbit/s would
    // give 0.10425 s.
    EXPECT_DOUBLE_EQ(r.Duration, 144.0 * 4 * 8 / 44100);
    EXPECT_EQ(r.SampleCount, 4u * 1152);
}

TEST(WaveReaderMp3, VbriHeaderUsesItsOwnFieldOrderAndThePadding) {
    // After version and delay come the scale, then bytes before frames, the reverse of Xing. The
    // byte count of 2400 differs from the real 6 x 418 = 2508, which shows that the average is
    // taken from the header and not from the file size.
    const std::vector<uint8_t> vbri = VbrFrame(
        test::kMpeg1L3Stereo128Padded, 418, 36,
        [](ByteWriter& w) { w.Text("VBRI").BE16(1).BE16(0).BE16(61).BE32(6 * 400).BE32(6); });
    const std::vector<uint8_t> bytes =
        Join({vbri, MpegFrames(test::kMpeg1L3Stereo128Padded, 418, 5)});

    const TMPEGaudio mpeg = Analyse(bytes);
    EXPECT_EQ(mpeg.VBR.ID, "VBRI");
    EXPECT_EQ(mpeg.VBR.Frames, 6u);
    EXPECT_EQ(mpeg.VBR.Bytes, 2400u);
    EXPECT_EQ(mpeg.VBR.Scale, 61);

    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.FrameCount, 6u);
    // The padding byte of the first frame is taken off the average size before the bit rate is
    // computed; without that the value would be 122.5.
    EXPECT_EQ(r.BitRate, 122);  // (400 - 1) x 44100 / 144 / 1000 = 122.2
    EXPECT_DOUBLE_EQ(r.Duration, 144.0 * 6 * 8 / 44100);
}

TEST(WaveReaderMp3, XingHeaderSitsAfterTheSideInformation) {
    // MPEG 2 mono: 13 bytes from the frame start. At the MPEG 1 stereo place it is not seen.
    const MpegHeader mono24k = {0xFF, 0xF3, 0x84, 0xC0};
    // 13 is the 4-byte header plus 9 bytes of side information, 36 the same sum with 32 bytes.
    // Both files hold valid frames, so only the place of the mark decides whether it is found.
    for (size_t at : {13u, 36u}) {
        const std::vector<uint8_t> xing = VbrFrame(
            mono24k, 192, at, [](ByteWriter& w) { w.Text("Xing").BE32(3).BE32(10).BE32(1920); });
        const TMPEGaudio mpeg = Analyse(Join({xing, MpegFrames(mono24k, 192, 3)}));
        EXPECT_EQ(mpeg.VBR.Found, at == 13) << "Xing at " << at;
    }
}

// The frame count is limited by what the file can hold, but the duration is not: 1000 x 1152 /
// 44100 is about 26.12 s for a file of only 5 frames.
TEST(WaveReaderMp3, FrameCountBeyondTheFileIsCut) {
    const std::vector<uint8_t> xing = VbrFrame(test::kMpeg1L3Stereo128, 417, 36, [](ByteWriter& w) {
        w.Text("Xing").BE32(3).BE32(1000).BE32(417000);
    });
    const std::vector<uint8_t> bytes = Join({xing, MpegFrames(test::kMpeg1L3Stereo128, 417, 4)});
    const TWaveReader r = Read(bytes);
    EXPECT_EQ(r.FrameCount, 5u) << "2085 bytes hold 5 frames of 417";
    EXPECT_DOUBLE_EQ(r.Duration, 144.0 * 1000 * 8 / 44100)
        << "the duration keeps the header's count";
}

TEST(WaveReaderMp3, XingHeaderWithoutFramesIsIgnored) {
    // Flags of 0 announce no fields and the payload behind them is zero, so there is no frame
    // count to use. The file is then treated as constant bit rate: 4 x 417 / 417 = 4 frames at 128
    // kbit/s.
    const std::vector<uint8_t> xing =
        VbrFrame(test::kMpeg1L3Stereo128, 417, 36, [](ByteWriter& w) { w.Text("Xing").BE32(0); });
    const std::vector<uint8_t> bytes = Join({xing, MpegFrames(test::kMpeg1L3Stereo128, 417, 3)});
    EXPECT_FALSE(Analyse(bytes).VBR.Found);
    EXPECT_EQ(Read(bytes).BitRate, 128);
    EXPECT_EQ(Read(bytes).FrameCount, 4u);
}

// ---- ID3 tags -------------------------------------------------------------------------------

TEST(WaveReaderMp3Tags, Id3v1VersionsAndFields) {
    // The comment field starts at byte 97, so bytes 125 and 126 are its 29th and 30th characters.
    // A space at 125, and not just a zero, also marks byte 126 as a track number.
    std::vector<uint8_t> spaced = test::Id3v1Tag("T", "comment", 0, 255);
    spaced[125] = ' ';
    spaced[126] = 4;
    struct Case {
        const char* name;
        std::vector<uint8_t> tag;
        int version;
        std::string comment;
        uint8_t track;
        uint8_t genre;
    };
    // The 30 letters of the second case fill bytes 97 to 126, leaving no separator, so the tag is
    // version 1.0 and its last letter must not be read as a track.
    const Case cases[] = {
        {"1.1", test::Id3v1Tag("Title here   ", "Short", 7, 17), 11, "Short", 7, 17},
        {"1.0", test::Id3v1Tag("T", std::string(30, 'c'), 0, 0), 10, std::string(30, 'c'), 0, 0},
        {"1.1 after a space", spaced, 11, "comment", 4, 255},
    };
    for (const Case& c : cases) {
        // The tag has to be the last part, since ID3v1 is looked for in the final 128 bytes.
        const std::vector<uint8_t> bytes =
            Join({MpegFrames(test::kMpeg1L3Stereo128, 417, 3), c.tag});
        const TMPEGaudio mpeg = Analyse(bytes);
        EXPECT_TRUE(mpeg.ID3v1.Exists) << c.name;
        EXPECT_EQ(mpeg.ID3v1.Version, c.version) << c.name;
        EXPECT_EQ(mpeg.ID3v1.Comment, c.comment) << c.name;
        EXPECT_EQ(mpeg.ID3v1.Track, c.track) << c.name;
        EXPECT_EQ(mpeg.ID3v1.Genre, c.genre) << c.name;
    }
    const std::vector<uint8_t> titled = Join(
        {MpegFrames(test::kMpeg1L3Stereo128, 417, 3), test::Id3v1Tag("Title here   ", "", 0, 1)});
    TMemorySource source(titled, "t.mp3");
    TID3v1 tag;
    EXPECT_TRUE(tag.ReadFromSource(source));
    EXPECT_EQ(tag.Title, "Title here") << "trailing spaces trimmed";

    TID3v1 none;
    const std::vector<uint8_t> untagged = MpegFrames(test::kMpeg1L3Stereo128, 417, 3);
    TMemorySource plain(untagged, "u.mp3");
    // The result is true without a tag as well, so it does not tell whether one was found; Exists
    // does. Genre then stays at 255, because 0 is a valid genre.
    EXPECT_TRUE(none.ReadFromSource(plain));
    EXPECT_FALSE(none.Exists);
    EXPECT_EQ(none.Genre, 255);
}

TEST(WaveReaderMp3Tags, Id3v23TextFramesInTheirEncodings) {
    // Encoding byte 1, the byte order mark FF FE for little-endian, three UTF-16 characters and a
    // two-byte terminator. The expected text is UTF-8, so C4 00 becomes C3 84.
    const std::vector<uint8_t> utf16Artist = {1, 0xFF, 0xFE, 0xC4, 0x00, 'r', 0, 't', 0, 0, 0};
    // The encoding bytes are 0 for Latin-1, 1 for UTF-16 and 3 for UTF-8. The picture frame stands
    // in the middle so that the later fields are reached only if its 50 bytes are skipped by size.
    // The comment frame has a language and a description before its text, and neither may appear
    // in the result.
    const std::vector<uint8_t> frames = Join({
        test::Id3v2Frame("TIT2", {0, 'C', 'a', 'f', 0xE9}),
        test::Id3v2Frame("TPE1", utf16Artist),
        test::Id3v2Frame("APIC", std::vector<uint8_t>(50, 0xFF)),
        test::Id3v2Frame("TALB", {3, 'A', 'l', 0xC3, 0xA9}),
        test::Id3v2Frame("TRCK", {0, '3', '/', '9'}),
        test::Id3v2Frame("TYER", {0, '2', '0', '0', '4'}),
        test::Id3v2Frame("TCON", {0, '(', '1', '3', ')'}),
        test::Id3v2Frame("COMM", {0, 'e', 'n', 'g', 'd', 0, 'N', 'i', 'c', 'e'}),
    });
    // The frames take 175 bytes and must fit in the 390 left after the tag header, because
    // Id3v2Tag subtracts their size to get the padding.
    const std::vector<uint8_t> bytes =
        Join({test::Id3v2Tag(3, 400, frames), MpegFrames(test::kMpeg1L3Stereo128, 417, 3)});
    const TMPEGaudio mpeg = Analyse(bytes);
    const TID3v2& tag = mpeg.ID3v2;
    EXPECT_EQ(tag.Version, 3);
    EXPECT_EQ(tag.Size, 400u);
    EXPECT_EQ(tag.Title, "Caf\xC3\xA9");
    EXPECT_EQ(tag.Artist, "\xC3\x84rt");
    EXPECT_EQ(tag.Album, "Al\xC3\xA9");
    EXPECT_EQ(tag.Track, "3/9");
    EXPECT_EQ(tag.Year, "2004");
    // The genre text is kept as written; the number in brackets is not turned into a name.
    EXPECT_EQ(tag.Genre, "(13)");
    EXPECT_EQ(tag.Comment, "Nice");
}

TEST(WaveReaderMp3Tags, TextFramesAreReadOnlyFromVersion3Tags) {
    // The data size of 2 is written the same way in version 3 and version 4 frames, so only the
    // version byte of the tag can make the title stay empty.
    const std::vector<uint8_t> frames = test::Id3v2Frame("TIT2", {0, 'X'});
    const TMPEGaudio v4 = Analyse(
        Join({test::Id3v2Tag(4, 100, frames), MpegFrames(test::kMpeg1L3Stereo128, 417, 3)}));
    EXPECT_TRUE(v4.ID3v2.Exists);
    EXPECT_EQ(v4.ID3v2.Version, 4);
    EXPECT_EQ(v4.ID3v2.Title, "");
}

TEST(WaveReaderMp3Tags, DamagedFramesEndTheFrameList) {
    ByteWriter oversized;
    // The frame claims 5000 bytes inside a 100-byte tag. Reading must stop there without taking
    // the title, yet keep the artist read before it.
    oversized.Text("TIT2").BE32(5000).BE16(0).Text("X");
    const std::vector<uint8_t> frames = Join({test::Id3v2Frame("TPE1", {0, 'A'}), oversized.bytes});
    const TMPEGaudio mpeg = Analyse(
        Join({test::Id3v2Tag(3, 100, frames), MpegFrames(test::kMpeg1L3Stereo128, 417, 3)}));
    EXPECT_EQ(mpeg.ID3v2.Artist, "A");
    EXPECT_EQ(mpeg.ID3v2.Title, "");
    // The tag's own size is intact, so the search still starts at the right place after it.
    EXPECT_TRUE(mpeg.Valid());
}

// ---- frame list -----------------------------------------------------------------------------

TEST(MpegFrameIndex, ListsWholeFramesFromTheFirstOne) {
    const std::vector<uint8_t> bytes =
        Join({test::Id3v2Tag(3, 1000), MpegFrames(test::kMpeg1L3Stereo128, 417, 20),
              test::Id3v1Tag("Song", "", 0, 12)});
    TMemorySource source(bytes, "song.mp3");
    // The start is an offset in the file, as FirstFrameOffset() gives it, and the listed offsets
    // count from the file start too. The ID3v1 tag after the last frame has no frame header and
    // ends the list.
    const std::vector<TMpegFrame> frames = ListMpegFrames(source, 1000);
    ASSERT_EQ(frames.size(), 20u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].Offset, 1000 + i * 417);
        EXPECT_EQ(frames[i].Size, 417u);
        EXPECT_EQ(frames[i].Samples, 1152);
    }
}

TEST(MpegFrameIndex, StopsAtACutFrameOrAChangeOfStream) {
    std::vector<uint8_t> cut = MpegFrames(test::kMpeg1L3Stereo128, 417, 5);
    // The last frame keeps its header but has only 416 of its 417 bytes, so it is not listed.
    cut.resize(cut.size() - 1);
    TMemorySource cutSource(cut, "cut.mp3");
    EXPECT_EQ(ListMpegFrames(cutSource, 0).size(), 4u);

    // The second run has valid headers too, but of another MPEG version and sample rate. The list
    // ends where the stream changes, although more frames follow.
    const std::vector<uint8_t> mixed = Join({MpegFrames(test::kMpeg1L3Stereo128, 417, 3),
                                             MpegFrames({0xFF, 0xF3, 0x84, 0xC0}, 192, 3)});
    TMemorySource mixedSource(mixed, "mixed.mp3");
    EXPECT_EQ(ListMpegFrames(mixedSource, 0).size(), 3u);

    // Offset 1 is not a header. The list does not search onwards, although a good frame starts at
    // 417, so callers must pass the exact start of a frame.
    TMemorySource noFrame(cut, "x.mp3");
    EXPECT_TRUE(ListMpegFrames(noFrame, 1).empty());
}

// ---- files made by an MP3 encoder -----------------------------------------------------------

struct EncodedCase {
    const char* file;
    uint32_t size;
    uint16_t channels;
    uint32_t rate;
    uint16_t samplesPerFrame;
    // Size of the first frame only; later ones can differ through padding or a variable bit rate.
    uint16_t frameSize;
    uint32_t frameCount;
    // For the VBR file this is the average: 2395 / 18 x 22050 / 72 / 1000 = 40.75, rounded to 41.
    uint16_t bitRate;
    double duration;
    // Duration x sample rate, rounded: 0.208875 x 44100 = 9211.4 gives 9211, which is not a
    // multiple of the frame's 1152 samples.
    uint32_t sampleCount;
    // Frames found by walking from header to header, which can differ from frameCount. The VBR
    // file has 19: the one with the Xing header and the 18 it counts, while dividing the file size
    // by the first frame's size gives 11.
    size_t listedFrames;
};

class WaveReaderEncodedMp3 : public testing::TestWithParam<EncodedCase> {};

TEST_P(WaveReaderEncodedMp3, GivesTheFieldsOfTheFile) {
    const EncodedCase c = GetParam();
    // BRV_SOURCE_DIR has to be defined by the build as the path of the source tree, so the test
    // does not depend on the working directory.
    const std::filesystem::path path =
        std::filesystem::path(BRV_SOURCE_DIR) / "tests/data/media" / c.file;
    const TWaveReader r(path);
    EXPECT_EQ(r.FormatTag, kWaveFormatMp3File);
    EXPECT_EQ(r.DataSize, c.size);
    EXPECT_EQ(r.Channels, c.channels);
    EXPECT_EQ(r.SamplesPerSec, c.rate);
    EXPECT_EQ(r.BitsPerSample, 16);
    EXPECT_EQ(r.SamplesPerFrame, c.samplesPerFrame);
    EXPECT_EQ(r.FrameSize, c.frameSize);
    EXPECT_EQ(r.FrameCount, c.frameCount);
    EXPECT_EQ(r.BitRate, c.bitRate);
    EXPECT_DOUBLE_EQ(r.Duration, c.duration);
    EXPECT_EQ(r.SampleCount, c.sampleCount);

    TFileSource source(path);
    TMPEGaudio mpeg;
    ASSERT_TRUE(mpeg.ReadFromSource(source));
    const std::vector<TMpegFrame> frames = ListMpegFrames(source, mpeg.FirstFrameOffset());
    EXPECT_EQ(frames.size(), c.listedFrames);
    const uint64_t total =
        std::accumulate(frames.begin(), frames.end(), uint64_t{0},
                        [](uint64_t sum, const TMpegFrame& f) { return sum + f.Size; });
    // This holds because the files have no tags and no bytes outside their frames. A new file with
    // an ID3 tag would fail here even if it were read correctly.
    EXPECT_EQ(total, c.size) << "the frames fill the file";
}

// Expected values worked out from each file's first header and size (see tests/data/media).
INSTANTIATE_TEST_SUITE_P(
    EncoderFiles, WaveReaderEncodedMp3,
    testing::Values(
        // MPEG 1 Layer III, 128 kbit/s, 44.1 kHz joint stereo; an "Info" frame is a plain frame.
        EncodedCase{"cbr128_44k_stereo.mp3", 3342, 2, 44100, 1152, 417, 8, 128, 3342 * 8 / 128000.0,
                    9211, 8},
        // MPEG 1 Layer III, 96 kbit/s, 32 kHz mono: frames of 432 bytes.
        EncodedCase{"cbr96_32k_mono.mp3", 3456, 1, 32000, 1152, 432, 8, 96, 0.288, 9216, 8},
        // MPEG 2.5 Layer III, 8 kbit/s, 8 kHz mono: frames of 72 bytes.
        EncodedCase{"cbr8_8k_mono.mp3", 648, 1, 8000, 576, 72, 9, 8, 0.648, 5184, 9},
        // MPEG 2 Layer III VBR, 22.05 kHz mono: Xing header of 18 frames and 2395 bytes; the
        // count is cut to 2395 / 208.
        EncodedCase{"vbr_22k_mono.mp3", 2395, 1, 22050, 576, 208, 11, 41, 72.0 * 18 * 8 / 22050,
                    10368, 19}),
    [](const auto& info) {
        // Test names may not contain a dot, so the name ends before the first one:
        // cbr8_8k_mono.mp3 becomes cbr8_8k_mono. Two files that differ only after the dot would
        // clash.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace brv
