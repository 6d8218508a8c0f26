// The SWF reader: headers, the tag walk, rebuilding the body, moving resources, bad input.
#include <gtest/gtest.h>

#include <algorithm>

#include "SwfBytes.h"
#include "base/Zlib.h"
#include "swf/SwfError.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv {
namespace {

using test::Hex;

// A plain movie around `body`: 20 x 20 px frame (RECT n = 10), 12 fps, `frames` frames.
std::vector<uint8_t> PlainMovie(const std::vector<uint8_t>& body, uint16_t frames) {
    std::vector<uint8_t> file = Hex("46 57 53 06 00 00 00 00");
    // RECT: n=10 (01010), 0, 400, 0, 400 in 10 bits: 45 bits -> 6 bytes
    const auto rect = Hex("50 00 C8 00 0C 80");
    file.insert(file.end(), rect.begin(), rect.end());
    file.push_back(0x00);
    file.push_back(0x0C);
    file.push_back(static_cast<uint8_t>(frames));
    file.push_back(static_cast<uint8_t>(frames >> 8));
    file.insert(file.end(), body.begin(), body.end());
    const uint32_t length = static_cast<uint32_t>(file.size());
    for (int i = 0; i < 4; ++i) {
        file[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    }
    return file;
}

std::vector<uint8_t> Compressed(const std::vector<uint8_t>& plain) {
    const std::vector<uint8_t> packed = ZlibCompress(std::span(plain).subspan(8));
    std::vector<uint8_t> file(plain.begin(), plain.begin() + 8);
    file.insert(file.end(), packed.begin(), packed.end());
    file[0] = 'C';
    return file;
}

// Three frames: SetBackgroundColor, ShowFrame, FrameLabel "a" + 2 spare bytes, ShowFrame,
// an unknown tag 63 with 2 bytes, ShowFrame, End.
const std::vector<uint8_t> kThreeFrames =
    Hex("43 02 FF 00 00"     // SetBackgroundColor (9 << 6 | 3) red
        "40 00"              // ShowFrame
        "C4 0A 61 00 07 07"  // FrameLabel (43 << 6 | 4): "a" 0, two spare bytes
        "40 00"              // ShowFrame
        "C2 0F AA BB"        // code 63, 2 bytes
        "40 00"              // ShowFrame
        "00 00");            // End

TEST(SWFReader, NotAnSwfGivesAnEmptyReader) {
    TSWFStreamReader reader(Hex("46 57 58 06 10 00 00 00"));
    EXPECT_FALSE(reader.IsValid);
    reader.ReadBody({.ParseActions = true});
    EXPECT_TRUE(reader.TagList.empty());
    EXPECT_FALSE(TSWFStreamReader(Hex("46 57")).IsValid);
}

TEST(SWFReader, WalksTagsWithFramesAndPositions) {
    TSWFStreamReader reader(PlainMovie(kThreeFrames, 3));
    ASSERT_TRUE(reader.IsValid);
    EXPECT_EQ(reader.Header().FrameCount, 3);
    EXPECT_EQ(reader.Header().Right, 400);
    EXPECT_DOUBLE_EQ(reader.FrameRate(), 12.0);
    reader.ReadBody({.ParseActions = true});
    ASSERT_EQ(reader.TagList.size(), 7u);
    const int frames[] = {1, 1, 2, 2, 3, 3, 4};
    const int positions[] = {0, 5, 7, 13, 15, 19, 21};
    for (size_t i = 0; i < reader.TagList.size(); ++i) {
        EXPECT_EQ(reader.TagInfo(i).Frame, frames[i]) << i;
        EXPECT_EQ(reader.TagInfo(i).Position, positions[i]) << i;
        EXPECT_NE(reader.TagInfo(i).TagObject, nullptr) << i;
    }
    EXPECT_EQ(reader.FindFrame(0), 0u);
    EXPECT_EQ(reader.FindFrame(2), 3u);
    EXPECT_EQ(reader.FindFrame(7), 6u);
}

TEST(SWFReader, RebuildsTheBodyFromRecordsAndObjects) {
    // Without objects every record is copied byte for byte.
    TSWFStreamReader raw(PlainMovie(kThreeFrames, 3));
    raw.ReadBody({.CreateObjects = false});
    raw.MakeStream();
    EXPECT_EQ(raw.Body(), kThreeFrames);
    // With objects each tag writes itself: the FrameLabel drops its two spare bytes, the rest of
    // the movie (the unknown tag included) is unchanged.
    TSWFStreamReader parsed(PlainMovie(kThreeFrames, 3));
    parsed.ReadBody();
    parsed.MakeStream();
    EXPECT_EQ(parsed.Body(), Hex("43 02 FF 00 00 40 00 C2 0A 61 00 40 00 C2 0F AA BB 40 00 00 00"));
}

TEST(SWFReader, CompressedFileReadsLikeItsPlainTwin) {
    const auto plain = PlainMovie(kThreeFrames, 3);
    TSWFStreamReader packed(Compressed(plain));
    ASSERT_TRUE(packed.IsValid);
    EXPECT_TRUE(packed.Compressed());
    EXPECT_EQ(packed.Version(), 6);
    EXPECT_EQ(packed.Body(), kThreeFrames);
    EXPECT_EQ(packed.Header().FrameCount, 3);
}

TEST(SWFReader, DamagedInputThrowsClearErrors) {
    const auto plain = PlainMovie(kThreeFrames, 3);
    auto truncatedCompressed = Compressed(plain);
    truncatedCompressed.resize(truncatedCompressed.size() - 6);
    auto brokenZlib = Compressed(plain);
    brokenZlib[9] ^= 0xFF;
    auto absurdLength = Compressed(plain);
    absurdLength[7] = 0xF0;  // declares almost 4 GB
    for (const auto& file : {truncatedCompressed, brokenZlib, absurdLength}) {
        EXPECT_THROW(TSWFStreamReader{file}, SwfError);
    }
    // Header cut inside the frame RECT.
    EXPECT_THROW(TSWFStreamReader(std::vector<uint8_t>(plain.begin(), plain.begin() + 11)),
                 SwfError);
}

TEST(SWFReader, TagRunningPastTheEndThrows) {
    // A SetBackgroundColor whose long header claims 100 bytes, and a body cut inside a tag.
    const std::vector<std::vector<uint8_t>> bodies = {
        Hex("7F 02 64 00 00 00 FF 00 00"),
        Hex("43 02 FF 00"),
        Hex("43"),
    };
    for (const auto& body : bodies) {
        TSWFStreamReader reader(PlainMovie(body, 1));
        try {
            reader.ReadBody({.ParseActions = true});
            ADD_FAILURE() << "no error for " << test::ToHex(body);
        } catch (const SwfError& e) {
            EXPECT_NE(std::string(e.what()).find("byte"), std::string::npos) << e.what();
        }
    }
}

TEST(SWFReader, MovesResourceDefinitionsToAnEarlierFrame) {
    // Frame 1: ShowFrame; frame 2: ShowFrame; frame 3: DefineBitsJPEG2 (id 1, no data), ShowFrame.
    const auto body = Hex("40 00 40 00 42 05 01 00 40 00 00 00");
    TSWFStreamReader reader(PlainMovie(body, 3));
    reader.ReadBody({.CreateObjects = false});
    reader.MoveResource(1, 2, -1);
    ASSERT_EQ(reader.TagList.size(), 5u);
    EXPECT_EQ(reader.TagInfo(0).TagID, 1);
    EXPECT_EQ(reader.TagInfo(1).TagID, 21);
    EXPECT_EQ(reader.TagInfo(2).TagID, 1);
    reader.MakeStream();
    EXPECT_EQ(reader.Body(), Hex("40 00 42 05 01 00 40 00 40 00 00 00"));
}

}  // namespace
}  // namespace brv
