// Bitmap tags: DefineBits, JPEGTables, DefineBitsJPEG2, DefineBitsJPEG3, DefineBitsLossless and
// DefineBitsLossless2.
#include <gtest/gtest.h>

#include "CharCases.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/chars/bitmaps/SWFDefineBits.h"
#include "swf/chars/bitmaps/SWFDefineBitsJPEG3.h"
#include "swf/chars/bitmaps/SWFDefineBitsLossless.h"
#include "swf/chars/bitmaps/SWFJPEGTables.h"

namespace brv {

using test::Hex;
using test::ToHex;

namespace {
template <class T>
std::unique_ptr<TSWFObject> Image(uint16_t id, const std::string& data) {
    auto tag = std::make_unique<T>();
    tag->CharacterID = id;
    tag->SetData(Hex(data));
    return tag;
}

std::unique_ptr<TSWFObject> Lossless(std::unique_ptr<TSWFDefineBitsLossless> tag, uint16_t id,
                                     uint8_t format, uint16_t width, uint16_t height,
                                     uint8_t tableSize, const std::string& data) {
    tag->CharacterID = id;
    tag->BitmapFormat = format;
    tag->BitmapWidth = width;
    tag->BitmapHeight = height;
    tag->BitmapColorTableSize = tableSize;
    tag->SetData(Hex(data));
    return tag;
}
}  // namespace

std::vector<TTagCase> CharBitmapCases() {
    return {
        // 6 * 64 + 12 = 0x18C; ID 1; data beginning with FF D8 follows FF D9 FF D8.
        {"DefineBits with a complete JPEG stream", 1,
         [] { return Image<TSWFDefineBits>(1, "FF D8 01 02 FF D9"); },
         "8C 01  01 00  FF D9 FF D8  FF D8 01 02 FF D9"},
        // 6 * 64 + 9; data without its start marker is wrapped in FF D8 ... FF D9.
        {"DefineBits with data inside markers", 1,
         [] { return Image<TSWFDefineBits>(2, "01 02 03"); }, "89 01  02 00  FF D8 01 02 03 FF D9"},
        // 8 * 64 + 6 = 0x206.
        {"JPEGTables", 1,
         [] {
             auto tag = std::make_unique<TSWFJPEGTables>();
             tag->SetData(Hex("DB 00"));
             return tag;
         },
         "06 02  FF D8 DB 00 FF D9"},
        // 21 * 64 + 11 = 0x54B.
        {"DefineBitsJPEG2", 2, [] { return Image<TSWFDefineBitsJPEG2>(3, "FF D8 AA FF D9"); },
         "4B 05  03 00  FF D9 FF D8  FF D8 AA FF D9"},
        // PNG data (SWF 8) is stored as it is: 21 * 64 + 11.
        {"DefineBitsJPEG2 with PNG data", 2,
         [] { return Image<TSWFDefineBitsJPEG2>(4, "89 50 4E 47 0D 0A 1A 0A 00"); },
         "4B 05  04 00  89 50 4E 47 0D 0A 1A 0A 00"},
        // 35 * 64 + 16 = 0x8D0; ID 5; AlphaDataOffset 6 = FF D8, 2 bytes, FF D9; the alpha block.
        {"DefineBitsJPEG3", 3,
         [] {
             auto tag = std::make_unique<TSWFDefineBitsJPEG3>();
             tag->CharacterID = 5;
             tag->SetData(Hex("01 02"));
             tag->AlphaData = Hex("78 9C 03 00");
             return tag;
         },
         "D0 08  05 00  06 00 00 00  FF D8 01 02 FF D9  78 9C 03 00"},
        // A 10-byte body still takes the long header: 20 * 64 + 63 = 0x53F, length 10; ID 6,
        // format 5, width 2, height 3, the zlib data.
        {"DefineBitsLossless with a long header", 2,
         [] {
             return Lossless(std::make_unique<TSWFDefineBitsLossless>(), 6, 5, 2, 3, 0, "78 9C 01");
         },
         "3F 05 0A 00 00 00  06 00  05  02 00  03 00  78 9C 01"},
        // Format 3 has the colour-table size byte (1 = two colours).
        {"DefineBitsLossless colour-mapped", 2,
         [] { return Lossless(std::make_unique<TSWFDefineBitsLossless>(), 7, 3, 4, 1, 1, "AB"); },
         "3F 05 09 00 00 00  07 00  03  04 00  01 00  01  AB"},
        // 36 * 64 + 63 = 0x93F.
        {"DefineBitsLossless2", 3,
         [] { return Lossless(std::make_unique<TSWFDefineBitsLossless2>(), 8, 5, 1, 1, 0, "CD"); },
         "3F 09 08 00 00 00  08 00  05  01 00  01 00  CD"},
    };
}

INSTANTIATE_TEST_SUITE_P(CharBitmaps, TagGolden, ::testing::ValuesIn(CharBitmapCases()), CaseName);

namespace {

TEST(CharBitmap, BothJpegFormsReadBackTheSameData) {
    // One body per form: FF D9 FF D8 + data (data beginning FF D8), and FF D8 + data + FF D9.
    struct Case {
        const char* Body;
        const char* Data;
    };
    const Case cases[] = {
        {"01 00 FF D9 FF D8 FF D8 11 22 FF D9", "FF D8 11 22 FF D9"},
        {"01 00 FF D8 11 22 FF D9", "11 22"},
    };
    for (const Case& c : cases) {
        TSWFDefineBits tag;
        const auto body = Hex(c.Body);
        tag.BodySize = static_cast<int32_t>(body.size());
        TBitsEngine be(body);
        tag.ReadFromStream(be);
        EXPECT_EQ(ToHex(tag.Data), ToHex(Hex(c.Data))) << c.Body;
        EXPECT_EQ(tag.Data.size(), body.size() - 6);
    }
}

TEST(CharBitmap, Jpeg3AlphaOffsetCountsTheJpegPartWithItsMarkers) {
    TSWFDefineBitsJPEG3 tag;
    tag.CharacterID = 9;
    tag.Data.assign(996, 0x11);  // does not begin with FF D8: wrapped into 1000 bytes
    tag.AlphaData.assign(200, 0x22);
    const auto bytes = test::WriteTag(tag);
    EXPECT_EQ(tag.BodySize, 1206);
    TBitsEngine be(bytes);
    be.Skip(6 + 2);  // long header, CharacterID
    EXPECT_EQ(be.ReadDWord(), 1000u);

    TSWFDefineBitsJPEG3 read;
    test::ReadTag(bytes, read);
    EXPECT_EQ(read.Data, tag.Data);
    EXPECT_EQ(read.AlphaData, tag.AlphaData);
}

TEST(CharBitmap, WriteEventsReplaceTheDataBlocksAndTheirMarkers) {
    TSWFDefineBitsJPEG3 tag;
    tag.CharacterID = 1;
    tag.OnDataWrite = [](TSWFDataObject&, TBitsEngine& be) {
        be.WriteBuffer(Hex("FF D9 FF D8 AA"));
    };
    tag.OnAlphaDataWrite = [](TSWFDataObject&, TBitsEngine& be) { be.WriteBuffer(Hex("BB CC")); };
    // 35 * 64 + 13; AlphaDataOffset = the 5 bytes the event wrote.
    EXPECT_EQ(ToHex(test::WriteTag(tag)),
              ToHex(Hex("CD 08 01 00 05 00 00 00 FF D9 FF D8 AA BB CC")));

    TSWFDefineBitsJPEG3 copy;
    copy.Assign(tag);
    EXPECT_TRUE(copy.OnDataWrite);
    EXPECT_TRUE(copy.OnAlphaDataWrite);
    EXPECT_EQ(ToHex(test::WriteTag(copy)), ToHex(test::WriteTag(tag)));
}

}  // namespace
}  // namespace brv
