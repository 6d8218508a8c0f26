// Sound tags: DefineSound, StartSound with its envelope, SoundStreamHead and SoundStreamHead2,
// SoundStreamBlock.
#include <gtest/gtest.h>

#include "CharCases.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/chars/sounds/SWFDefineSound.h"
#include "swf/chars/sounds/SWFSoundStreamBlock.h"
#include "swf/chars/sounds/SWFSoundStreamHead.h"
#include "swf/chars/sounds/SWFStartSound.h"

namespace brv {

using test::Hex;
using test::ToHex;

namespace {

// Arguments follow the bit order of the packed format byte: four bits of format, two of rate, one
// of size, one of type. So 3, 3, 1, 0 becomes 0011 11 1 0 = 3E.
std::unique_ptr<TSWFDefineSound> Sound(uint16_t id, uint8_t format, uint8_t rate, uint8_t size,
                                       uint8_t type, uint32_t samples) {
    auto sound = std::make_unique<TSWFDefineSound>();
    sound->SoundID = id;
    sound->Format = {format, rate, size, type};
    sound->SampleCount = samples;
    return sound;
}

// T is either of the two stream head tags, which share these fields, so one helper serves both.
template <class T>
std::unique_ptr<T> Head(uint8_t format, uint8_t rate, uint8_t size, uint8_t type,
                        uint16_t samples) {
    auto head = std::make_unique<T>();
    head->Stream = {format, rate, size, type};
    // Playback repeats the stream's rate, size and type but leaves its top four bits 0. With 1, 2,
    // 1, 1 the playback byte is 0B and the stream byte 1B.
    head->Playback = {0, rate, size, type};
    head->StreamSoundSampleCount = samples;
    return head;
}

}  // namespace

// The order of the cases matters: StartSoundReadsItsOptionsBack takes its bytes from index 2, so
// new cases belong at the end.
std::vector<TTagCase> CharSoundCases() {
    return {
        // 14 * 64 + 11 = 0x38B. ID 2; 0011 11 1 0 (format 3, 44 kHz, 16-bit, mono); 10 samples;
        // the data.
        {"DefineSound", 4,
         [] {
             // The body is 2 bytes of ID, 1 of format, 4 of sample count and 4 of data, the 11 in
             // the tag header.
             auto sound = Sound(2, 3, 3, 1, 0, 10);
             sound->SetData(Hex("01 02 03 04"));
             return sound;
         },
         "8B 03  02 00  3E  0A 00 00 00  01 02 03 04"},
        // MP3: 0010 10 1 1; 1152 samples; SeekSamples -5 before the data.
        {"DefineSound MP3", 4,
         [] {
             auto sound = Sound(3, 2, 2, 1, 1, 1152);
             // -5 is FFFB, stored low byte first as FB FF. The data is FF FB, the same two bytes
             // reversed, so a swap of the two parts would show.
             sound->SeekSamples = -5;
             sound->SetData(Hex("FF FB"));
             return sound;
         },
         "8B 03  03 00  2B  80 04 00 00  FB FF  FF FB"},
        // 15 * 64 + 30 = 0x3DE. ID 2; 0001 1111 (no multiple, envelope, loops, out, in);
        // in 100, out 2000, 3 loops, 2 envelope points.
        {"StartSound with every option", 1,
         [] {
             auto start = std::make_unique<TSWFStartSound>();
             start->SoundID = 2;
             start->SyncNoMultiple = true;
             // Each setter also marks its part as present, which is where the low flag bits come
             // from. The parts are written in the order in, out, loops, envelope, whatever the
             // order of the calls.
             start->SetInPoint(100);
             start->SetOutPoint(2000);
             start->SetLoopCount(3);
             start->AddEnvelope(0, 0x8000, 0x8000);
             // 44100 is 0xAC44, written as 44 AC 00 00. The two levels differ here so that
             // exchanging them would change the bytes.
             start->AddEnvelope(44100, 0, 0x7FFF);
             return start;
         },
         "DE 03  02 00  1F  64 00 00 00  D0 07 00 00  03 00"
         "  02  00 00 00 00 00 80 00 80  44 AC 00 00 00 00 FF 7F"},
        // 15 * 64 + 3: a loop count set back to 0 takes HasLoops with it; SyncStop is 0x20.
        {"StartSound loop count 0", 1,
         [] {
             auto start = std::make_unique<TSWFStartSound>();
             start->SoundID = 2;
             start->SyncStop = true;
             // The first call sets HasLoops; without it the second would have nothing to clear.
             // The body is then just the ID and the flags, 3 bytes.
             start->SetLoopCount(3);
             start->SetLoopCount(0);
             return start;
         },
         "C3 03  02 00  20"},
        // 18 * 64 + 4 = 0x484. 0000 10 1 1 (playback 22 kHz, 16-bit, stereo); 0001 10 1 1
        // (ADPCM, same); 500 samples; no LatencySeek for ADPCM.
        {"SoundStreamHead", 1, [] { return Head<TSWFSoundStreamHead>(1, 2, 1, 1, 500); },
         "84 04  0B  1B  F4 01"},
        // 45 * 64 + 6 = 0xB46. 0000 11 1 1; 0010 11 1 1 (MP3); 1152 samples; LatencySeek -1.
        {"SoundStreamHead2 MP3", 4,
         [] {
             auto head = Head<TSWFSoundStreamHead2>(2, 3, 1, 1, 1152);
             // LatencySeek adds 2 bytes to the 4 that the ADPCM head takes, giving length 6.
             head->LatencySeek = -1;
             return head;
         },
         "46 0B  0F  2F  80 04  FF FF"},
        // 19 * 64 + 3: the whole body is data when the format is not MP3.
        {"SoundStreamBlock", 1,
         [] {
             // StreamSoundCompression keeps its default, which is not MP3, so no sample counts
             // precede the data.
             auto block = std::make_unique<TSWFSoundStreamBlock>();
             block->SetData(Hex("01 02 03"));
             return block;
         },
         "C3 04  01 02 03"},
    };
}

INSTANTIATE_TEST_SUITE_P(CharSounds, TagGolden, ::testing::ValuesIn(CharSoundCases()), CaseName);

namespace {

// The three tags follow different rules. Format 6 needs version 6 in DefineSound and
// SoundStreamHead2, but leaves SoundStreamHead at 1; SoundStreamHead2 never falls below 3 in these
// rows.
TEST(CharSound, MinVersionFollowsTheFormat) {
    struct Case {
        uint8_t Format;
        int Sound, Head, Head2;
    };
    const Case cases[] = {
        {0, 1, 1, 3}, {1, 1, 1, 3}, {2, 4, 4, 4}, {3, 4, 1, 3}, {6, 6, 1, 6},
    };
    for (const Case& c : cases) {
        // A uint8_t would be streamed as a character; the int prints the format as a number when a
        // check fails.
        EXPECT_EQ(Sound(1, c.Format, 0, 0, 0, 0)->MinVersion(), c.Sound) << int{c.Format};
        EXPECT_EQ(Head<TSWFSoundStreamHead>(c.Format, 0, 0, 0, 0)->MinVersion(), c.Head);
        EXPECT_EQ(Head<TSWFSoundStreamHead2>(c.Format, 0, 0, 0, 0)->MinVersion(), c.Head2);
    }
}

TEST(CharSound, StartSoundReadsItsOptionsBack) {
    TSWFStartSound start;
    test::ReadTag(Hex(CharSoundCases()[2].Bytes), start);
    EXPECT_TRUE(start.SyncNoMultiple && !start.SyncStop);
    EXPECT_EQ(start.InPoint(), 100u);
    EXPECT_EQ(start.OutPoint(), 2000u);
    EXPECT_EQ(start.LoopCount(), 3);
    EXPECT_EQ(start.Envelope,
              (std::vector<TSWFSoundEnvelope>{{0, 0x8000, 0x8000}, {44100, 0, 0x7FFF}}));
}

TEST(CharSound, AnEnvelopeFlagWithoutPointsIsNotWrittenBack) {
    // 15 * 64 + 4: sound 1, flags HasEnvelope, no points.
    TSWFStartSound start;
    test::ReadTag(Hex("C4 03  01 00  08  00"), start);
    // The flag follows from the points, so reading a count of 0 leaves nothing to report. Writing
    // drops both the flag 08 and the count byte, and the length falls from 4 to 3.
    EXPECT_FALSE(start.HasEnvelope());
    EXPECT_EQ(ToHex(test::WriteTag(start)), ToHex(Hex("C3 03  01 00  00")));
}

TEST(CharSound, PresentPartsOfValueZeroAreKept) {
    // 15 * 64 + 13: sound 1, flags HasLoops | HasOutPoint | HasInPoint, each 0.
    const auto bytes = Hex("CD 03  01 00  07  00 00 00 00  00 00 00 00  00 00");
    TSWFStartSound start;
    test::ReadTag(bytes, start);
    // Presence is kept apart from the value when reading, otherwise the 10 bytes of zeros would be
    // lost on writing.
    EXPECT_TRUE(start.HasInPoint() && start.HasOutPoint() && start.HasLoops());
    EXPECT_EQ(ToHex(test::WriteTag(start)), ToHex(bytes));
    // Unlike the reader, the setter treats 0 as absence.
    start.SetLoopCount(0);
    EXPECT_FALSE(start.HasLoops()) << "a loop count set to 0 is no loop count";
}

TEST(CharSound, StreamHeadTakesLatencySeekOnlyFromALongerMp3Body) {
    TSWFSoundStreamHead head;
    // The 4-byte body ends after the sample count, so LatencySeek stays 0 although the format is
    // MP3.
    test::ReadTag(Hex("84 04  0F  2F  80 04"), head);  // MP3, no LatencySeek
    EXPECT_EQ(head.Stream.Compression, 2);
    EXPECT_EQ(head.StreamSoundSampleCount, 1152);
    EXPECT_EQ(head.LatencySeek, 0);
}

TEST(CharSound, Mp3StreamBlockHoldsItsSampleCounts) {
    TSWFSoundStreamBlock block;
    // The block's own bytes don't name their format, so it must be set before writing and again
    // before reading.
    block.StreamSoundCompression = 2;
    block.SampleCount = 576;
    block.SeekSamples = -2;
    block.SetData(Hex("FF FB 90"));
    // 19 * 64 + 7: 576 samples, SeekSamples -2, the data.
    const auto bytes = test::WriteTag(block);
    EXPECT_EQ(ToHex(bytes), ToHex(Hex("C7 04  40 02  FE FF  FF FB 90")));

    TSWFSoundStreamBlock read;
    // Left at its default, the read would take all 7 body bytes as data, the 4 bytes of counts
    // included.
    read.StreamSoundCompression = 2;
    test::ReadTag(bytes, read);
    EXPECT_EQ(read.SampleCount, 576);
    EXPECT_EQ(read.SeekSamples, -2);
    EXPECT_EQ(ToHex(read.Data), "FF FB 90");
}

}  // namespace
}  // namespace brv
