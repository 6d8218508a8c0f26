// Action-carrying tags, sprites and tags kept as raw bytes.
#include <gtest/gtest.h>

#include "SwfBytes.h"
#include "TagTestTable.h"
#include "swf/BitsEngine.h"
#include "swf/SWFColor.h"
#include "swf/SwfError.h"
#include "swf/TagFactory.h"
#include "swf/tags/SWFByteCodeTag.h"
#include "swf/tags/SWFDefineSprite.h"
#include "swf/tags/SWFDoAction.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFPlaceObject2.h"

namespace brv {
namespace {

using test::Hex;
using test::ToHex;

// The block holds action bytes without a closing ActionEnd. The tag's writer appends that 00
// itself, so bytes 07 06 come out as 07 06 00.
std::unique_ptr<TSWFActionByteCode> Raw(const std::vector<uint8_t>& bytes) {
    return std::make_unique<TSWFActionByteCode>(bytes);
}

std::unique_ptr<TSWFObject> DoAction(std::vector<uint8_t> raw) {
    auto tag = std::make_unique<TSWFDoAction>();
    // No bytes means an empty action list rather than a list holding an empty block; the tag still
    // writes its ActionEnd, which is a body of length 1.
    if (!raw.empty()) {
        tag->Actions().push_back(Raw(raw));
    }
    return tag;
}

// Sprite 1, one frame: PlaceObject2 of character 2 at depth 1, ShowFrame, and an End unless
// `withEnd` puts one in the list itself.
std::unique_ptr<TSWFDefineSprite> Sprite(bool withEnd) {
    auto sprite = std::make_unique<TSWFDefineSprite>();
    sprite->SpriteID = 1;
    sprite->FrameCount = 1;
    // Add hands back a reference to the object the sprite now holds, so the fields can be filled
    // in after it has joined the list.
    auto& place = sprite->Add(std::make_unique<TSWFPlaceObject2>());
    place.SetCharacterID(2);
    place.Depth = 1;
    sprite->Add(std::make_unique<TSWFShowFrame>());
    if (withEnd) {
        sprite->Add(std::make_unique<TSWFEnd>());
    }
    return sprite;
}

// Sprite body: id 1, 1 frame; PlaceObject2 26 << 6 | 5 = 0x0685, flags character, depth 1, id 2;
// ShowFrame 40 00; End 00 00. 39 << 6 | 15 = 0x09CF.
constexpr const char* kSpriteBytes = "CF 09 01 00 01 00 85 06 02 01 00 02 00 40 00 00 00";

const std::vector<TTagCase> kSpriteCases = {
    // 12 << 6 | 1: only the ActionEnd
    {"DoAction empty", 3, [] { return DoAction({}); }, "01 03 00"},
    // 12 << 6 | 3: Stop 07, Play 06 as a raw block (raw blocks need SWF 4), ActionEnd
    {"DoAction raw", 4,
     [] {
         return DoAction({0x07, 0x06});
     },
     "03 03 07 06 00"},
    // 59 << 6 | 4 = 0x0EC4; sprite 2; Stop; ActionEnd
    {"DoInitAction", 6,
     [] {
         // The sprite id is written low byte first ahead of the actions, so the body is 2 bytes of
         // id, 1 of Stop and 1 of ActionEnd: length 4.
         auto tag = std::make_unique<TSWFDoInitAction>(2);
         tag->Actions().push_back(Raw({0x07}));
         return tag;
     },
     "C4 0E 02 00 07 00"},
    {"DefineSprite", 3, [] { return Sprite(true); }, kSpriteBytes},
    // code 63, 2 bytes: 63 << 6 | 2 = 0x0FC2
    {"Unknown code 63", 1,
     [] {
         auto tag = std::make_unique<TSWFByteCodeTag>(63);
         tag->SetData(Hex("AA BB"));
         return tag;
     },
     "C2 0F AA BB"},
};

// TTagKind::Read passes false to SetReadOptions, so action bodies come back as raw blocks here. Of
// the classes in this table only TSWFByteCodeTag is in the list for ==; the others are held to
// their summary and written bytes.
INSTANTIATE_TEST_SUITE_P(Sprite, TagGolden, ::testing::ValuesIn(kSpriteCases), CaseName);

TEST(TagDoAction, RawBodyKeepsAllButTheFinalByte) {
    TSWFDoAction tag;
    // Without SetReadOptions the actions are not parsed: of the 3 body bytes the last is taken as
    // the ActionEnd and 07 06 becomes one block.
    test::ReadTag(Hex("03 03 07 06 00"), tag);
    ASSERT_EQ(tag.Actions().size(), 1u);
    const auto* raw = dynamic_cast<const TSWFActionByteCode*>(tag.Actions()[0].get());
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->Data, Hex("07 06"));
}

TEST(TagDoAction, ParsedBodyIsWrittenBackUnchanged) {
    // 12 << 6 | 9; Push "A" (96, length 3, type 0, 41 00), Trace (26), Stop (07), ActionEnd.
    const auto bytes = Hex("09 03 96 03 00 00 41 00 26 07 00");
    TSWFDoAction tag;
    // This has to come before the read, because true is what splits the body into separate actions
    // instead of one raw block.
    tag.SetReadOptions(6, true);
    test::ReadTag(bytes, tag);
    // Push, Trace and Stop give at least three entries. The exact count is left open, since the
    // byte comparison below is what pins the result.
    EXPECT_GE(tag.Actions().size(), 3u);
    EXPECT_EQ(ToHex(test::WriteTag(tag)), ToHex(bytes));
    TSWFDoInitAction init;
    init.SetReadOptions(6, true);
    const auto initBytes = Hex("CB 0E 05 00 96 03 00 00 41 00 26 07 00");  // 59 << 6 | 11
    test::ReadTag(initBytes, init);
    EXPECT_EQ(init.SpriteID, 5);
    EXPECT_EQ(ToHex(test::WriteTag(init)), ToHex(initBytes));
}

TEST(TagDoAction, WrappedListStaysWithItsOwner) {
    TSWFActionList list;
    list.push_back(Raw({0x07}));
    {
        // A tag built on an existing list borrows it, which SelfDestroy reports as false. The list
        // must therefore outlive the wrapper.
        TSWFDoAction wrapper(list);
        EXPECT_FALSE(wrapper.SelfDestroy());
        EXPECT_EQ(test::WriteTag(wrapper), Hex("02 03 07 00"));
    }
    ASSERT_EQ(list.size(), 1u);  // still there after the wrapper is gone
    TSWFDoAction copy;
    // Assign from a borrowing tag gives the copy a list of its own. Both the temporary and the
    // source list's contents are gone before the copy is written, so its bytes can only come from
    // what it holds itself.
    copy.Assign(TSWFDoAction(list));
    list.clear();
    EXPECT_TRUE(copy.SelfDestroy());
    EXPECT_EQ(test::WriteTag(copy), Hex("02 03 07 00"));
}

TEST(TagSprite, EndIsAddedOnlyWhenTheListLacksIt) {
    EXPECT_EQ(ToHex(test::WriteTag(*Sprite(false))), ToHex(Hex(kSpriteBytes)));
    // A second End would add two bytes and raise the length from 15 to 17, changing the header
    // from CF 09 to D1 09.
    EXPECT_EQ(ToHex(test::WriteTag(*Sprite(true))), ToHex(Hex(kSpriteBytes)));
}

TEST(TagSprite, ReadsInnerTagsThroughTheFactory) {
    TSWFDefineSprite sprite;
    sprite.SetReadOptions(6, false);
    test::ReadTag(Hex(kSpriteBytes), sprite);
    EXPECT_EQ(sprite.SpriteID, 1);
    EXPECT_EQ(sprite.FrameCount, 1);
    // These are plain pointers to tags the sprite still owns, so they are usable only while the
    // sprite lives.
    const auto inner = sprite.InnerTags();
    ASSERT_EQ(inner.size(), 3u);
    const auto* place = dynamic_cast<const TSWFPlaceObject2*>(inner[0]);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->CharacterID, 2);
    EXPECT_EQ(place->SWFVersion, 6) << "the sprite's version is given to PlaceObject2";
    // PlaceObject2's body is 1 byte of flags, 2 of depth and 2 of character id.
    EXPECT_EQ(inner[0]->BodySize, 5);
    EXPECT_EQ(inner[1]->TagID, 1);
    EXPECT_EQ(inner[2]->TagID, 0);
}

TEST(TagSprite, ABodyWithoutEndIsReadToItsEndAndGetsOneWhenWritten) {
    TSWFDefineSprite sprite;
    // Length 6 covers the id, the frame count and a 2-byte ShowFrame, so reading stops on the
    // length and no End appears in Tags. Writing adds one, which makes the length 8 (C8 09).
    test::ReadTag(Hex("C6 09 07 00 01 00 40 00"), sprite);  // ShowFrame only
    ASSERT_EQ(sprite.Tags.size(), 1u);
    EXPECT_EQ(test::WriteTag(sprite), Hex("C8 09 07 00 01 00 40 00 00 00"));
}

TEST(TagSprite, NestedSpriteIsKeptAsRawBytes) {
    // Inside sprite 1: a DefineSprite tag (39 << 6 | 4 = 0x09C4) of 4 bytes, then End.
    const auto bytes = Hex("CC 09 01 00 01 00 C4 09 02 00 00 00 00 00");
    TSWFDefineSprite sprite;
    test::ReadTag(bytes, sprite);
    ASSERT_EQ(sprite.Tags.size(), 2u);
    const auto* inner = dynamic_cast<const TSWFByteCodeTag*>(sprite.Tags[0].get());
    ASSERT_NE(inner, nullptr);
    // A raw tag has a TagID of its own, so the code it was read with has to be asked for through
    // HeaderCode.
    EXPECT_EQ(inner->HeaderCode(), 39);
    EXPECT_EQ(ToHex(test::WriteTag(sprite)), ToHex(bytes));
}

TEST(TagSprite, CopyRecreatesEveryInnerTag) {
    auto sprite = Sprite(true);
    const auto before = test::WriteTag(*sprite);
    auto copy = sprite->Clone();
    const auto* copied = dynamic_cast<const TSWFDefineSprite*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->Tags.size(), 3u);
    EXPECT_NE(copied->Tags[0].get(), sprite->Tags[0].get());
    // The original is destroyed before the copy is written, so an inner tag shared between the two
    // would show up here. That is also why its bytes were taken beforehand.
    sprite.reset();
    EXPECT_EQ(ToHex(test::WriteTag(*copy)), ToHex(before));
}

TEST(TagSprite, BuilderObjectsCannotBeCopiedAsTags) {
    // It writes 40 00, the same bytes as a ShowFrame, yet it is not a tag. InnerTags skips it, and
    // the sprite cannot recreate it when assigned, so Assign throws.
    struct Builder : TBasedSWFObject {
        void Assign(const TBasedSWFObject&) override {}
        int LibraryLevel() const override { return 1; }
        void WriteToStream(TBitsEngine& be) override { be.WriteWord(0x0040); }
    };
    TSWFDefineSprite sprite;
    sprite.Add(std::make_unique<Builder>());
    // A builder object is written like any object; an End follows since it is no tag.
    EXPECT_EQ(test::WriteTag(sprite), Hex("C8 09 00 00 00 00 40 00 00 00"));
    EXPECT_TRUE(sprite.InnerTags().empty());
    TSWFDefineSprite copy;
    EXPECT_THROW(copy.Assign(sprite), SwfError);
}

TEST(TagByteCode, UnknownCodeRoundTripsHoweverOftenItIsWritten) {
    auto tag = CreateTagByCode(63);
    const auto bytes = Hex("C2 0F AA BB");
    test::ReadTag(bytes, *tag);
    const auto* raw = dynamic_cast<const TSWFByteCodeTag*>(tag.get());
    ASSERT_NE(raw, nullptr);
    // 240 marks a tag kept as raw bytes, while RealCode holds the code that goes back into the
    // header.
    EXPECT_EQ(raw->TagID, 240);
    EXPECT_EQ(raw->RealCode, 63);
    EXPECT_EQ(raw->Description, "Uniknow tag");
    // Writing must leave the tag as it was; repeating it catches a write that alters the code or
    // the data.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(test::WriteTag(*tag), bytes) << "write " << i;
    }
}

TEST(TagByteCode, DataWriteEventReplacesTheBlock) {
    TSWFByteCodeTag tag(63);
    tag.SetData(Hex("01 02"));
    // While the event is set, the stored 01 02 is not written. WriteWord puts the low byte first,
    // so 0xBBAA gives AA BB.
    tag.OnDataWrite = [](TSWFDataObject&, TBitsEngine& be) { be.WriteWord(0xBBAA); };
    EXPECT_EQ(test::WriteTag(tag), Hex("C2 0F AA BB"));
    TSWFByteCodeTag copy;
    copy.Assign(tag);
    EXPECT_TRUE(copy.Data.empty()) << "the event is copied, not the block";
    EXPECT_EQ(test::WriteTag(copy), Hex("C2 0F AA BB"));
    // An event cannot be compared: a tag with one equals only itself.
    EXPECT_TRUE(tag == tag);
    EXPECT_FALSE(copy == tag);
    copy.OnDataWrite = nullptr;
    copy.SetData(Hex("01 02"));
    // Once neither tag has an event, equality falls back to the code and the data, and both hold
    // 63 with 01 02.
    tag.OnDataWrite = nullptr;
    EXPECT_TRUE(copy == tag);
}

TEST(TagHeaderRules, FrameTagsAreTwoBytesWhateverBodySizeSays) {
    TSWFShowFrame showFrame;
    showFrame.BodySize = 7;
    EXPECT_EQ(test::WriteTag(showFrame), Hex("40 00"));
    TSWFEnd end;
    end.BodySize = 3;
    EXPECT_EQ(test::WriteTag(end), Hex("00 00"));
}

TEST(TagHeaderRules, LongHeaderBy62And63BytesAndForcedCodes) {
    struct Case {
        uint16_t code;
        size_t bodyLength;
        const char* header;
    };
    // A length of 62 is the largest that fits the short header. The value 63 in the low six bits
    // announces a 4-byte length, which codes 20, 36 and 60 use even for 10 bytes.
    const Case cases[] = {
        {63, 62, "FE 0F"},              // 63 << 6 | 62
        {63, 63, "FF 0F 3F 00 00 00"},  // 63 << 6 | 63, then the length
        {20, 10, "3F 05 0A 00 00 00"},  // DefineBitsLossless: always long
        {36, 10, "3F 09 0A 00 00 00"},  // DefineBitsLossless2
        {60, 10, "3F 0F 0A 00 00 00"},  // DefineVideoStream
    };
    // The writer makes room for the header that the tag's last body size calls for; a body
    // size from an earlier read that no longer holds must not change the bytes.
    for (const int32_t staleBodySize : {0, 62, 63, 100000}) {
        for (const Case& c : cases) {
            TSWFByteCodeTag tag(c.code);
            tag.Data.assign(c.bodyLength, 0x5A);
            tag.BodySize = staleBodySize;
            auto expected = Hex(c.header);
            expected.insert(expected.end(), c.bodyLength, 0x5A);
            EXPECT_EQ(ToHex(test::WriteTag(tag)), ToHex(expected))
                << c.code << " after a body size of " << staleBodySize;
            // Writing also replaces the stale size with the real body length.
            EXPECT_EQ(tag.BodySize, static_cast<int32_t>(c.bodyLength));
        }
    }
}

}  // namespace
}  // namespace brv
