// PlaceObject2 and PlaceObject3: optional parts, clip actions in the SWF 5 and SWF 6 layouts,
// filters, blend mode, cache-as-bitmap, and the PlaceObject2 form of a PlaceObject3.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "SwfBytes.h"
#include "TagTestTable.h"
#include "swf/BitsEngine.h"
#include "swf/SWFAction.h"
#include "swf/SWFColor.h"
#include "swf/SwfError.h"
#include "swf/tags/SWFFilters.h"
#include "swf/tags/SWFPlaceObject3.h"

namespace brv {
namespace {

using test::Hex;
using test::ToHex;

TSWFActionList Raw(const std::vector<uint8_t>& bytes) {
    TSWFActionList list;
    list.push_back(std::make_unique<TSWFActionByteCode>(bytes));
    return list;
}

// Character 1 at depth 1 with one EnterFrame record holding ActionStop (07) as a raw block.
template <class T = TSWFPlaceObject2>
std::unique_ptr<T> EnterFrameStop(int swfVersion) {
    auto tag = std::make_unique<T>();
    tag->SWFVersion = swfVersion;
    tag->SetCharacterID(1);
    tag->Depth = 1;
    tag->ClipActions().AddRecord(ClipEvent::EnterFrame).Actions = Raw({0x07});
    return tag;
}

// Press | Release with Stop + ActionEnd already in the list, and KeyPress 'c' with no actions.
std::unique_ptr<TSWFObject> ButtonEvents() {
    auto tag = std::make_unique<TSWFPlaceObject2>();
    tag->SWFVersion = 6;
    tag->SetCharacterID(1);
    tag->Depth = 1;
    tag->ClipActions().AddRecord(ClipEvent::Press | ClipEvent::Release).Actions = Raw({0x07, 0x00});
    tag->ClipActions().AddRecord(0).SetKeyCode('c');
    return tag;
}

// Drop shadow: black opaque 00 00 00 FF; BlurX, BlurY 5.0 = 00 00 05 00; angle pi/4 =
// trunc(0.785398 * 65536) = 51471 = 0x0000C90F; distance 5.0; strength 1.0 (8.8) = 00 01;
// CompositeSource, passes 1: 0 0 1 00001 = 0x21.
constexpr const char* kDropShadowRecord =
    "00 00 00 FF 00 00 05 00 00 00 05 00 0F C9 00 00 00 00 05 00 00 01 21";

void FillDropShadow(TSWFDropShadowFilter& f) {
    f.BlurX = 5;
    f.BlurY = 5;
    f.Angle = std::numbers::pi / 4;
    f.Distance = 5;
    f.Strength = 1;
    f.Passes = 1;
}

const std::vector<TTagCase> kPlaceCases = {
    // 26 << 6 | 3 = 0x0683; flags: move; depth 5
    {"PlaceObject2 move", 3, Make<TSWFPlaceObject2>([](auto& t) {
         t.PlaceFlagMove = true;
         t.Depth = 5;
     }),
     "83 06 01 05 00"},
    // 26 << 6 | 11; flags name 0x20 | matrix 0x04 | character 0x02 = 0x26; depth 1; id 1;
    // matrix translate (100, -20) = 10 C9 D8; "mc" 0
    {"PlaceObject2 name", 3, Make<TSWFPlaceObject2>([](auto& t) {
         t.SetCharacterID(1);
         t.Depth = 1;
         t.Matrix().SetTranslate(100, -20);
         t.SetName("mc");
     }),
     "8B 06 26 01 00 01 00 10 C9 D8 6D 63 00"},
    // 26 << 6 | 15; flags clip depth 0x40 | ratio 0x10 | cxform 0x08 | character 0x02 = 0x5A;
    // depth 3; id 2; CXFORMWITHALPHA mult (256, 256, 256, 128): 0 1, n = 10 (1010),
    // 0100000000 x3, 0010000000, padded: 69 00 40 10 02 00; ratio 0x1234; clip depth 10
    {"PlaceObject2 cxform", 3, Make<TSWFPlaceObject2>([](auto& t) {
         t.SetCharacterID(2);
         t.Depth = 3;
         auto& cx = t.ColorTransform();
         cx.SetMultR(256);
         cx.SetMultG(256);
         cx.SetMultB(256);
         cx.SetMultA(128);
         t.SetRatio(0x1234);
         t.SetClipDepth(10);
     }),
     "8F 06 5A 03 00 02 00 69 00 40 10 02 00 34 12 0A 00"},
    // SWFVersion 3, raised to 5. 26 << 6 | 19; flags clip actions 0x80 | character = 0x82;
    // depth 1; id 1; reserved 00 00; union EnterFrame (second-lowest bit of the first byte) 02 00;
    // record: 02 00, size 2, Stop 07 and the added ActionEnd 00; end mark 00 00
    {"PlaceObject2 clip actions SWF 5", 5, [] { return EnterFrameStop(3); },
     "93 06 82 01 00 01 00 00 00 02 00 02 00 02 00 00 00 07 00 00 00"},
    // The same with SWFVersion 6: union, record flags and end mark are 32 bits wide.
    {"PlaceObject2 clip actions SWF 6", 6, [] { return EnterFrameStop(6); },
     "99 06 82 01 00 01 00 00 00 02 00 00 00 02 00 00 00 02 00 00 00 07 00 00 00 00 00"},
    // 26 << 6 | 35. Union: Release 0x08 | Press 0x04 in the second byte, KeyPress 0x02 in the
    // third: 00 0C 02 00. Record 1: 00 0C 00 00, size 2, 07 00 (no second ActionEnd). Record 2:
    // 00 00 02 00, size 2, key 63, the single ActionEnd of an empty list. End mark 00 00 00 00.
    {"PlaceObject2 key press", 6, ButtonEvents,
     "A3 06 82 01 00 01 00 00 00 00 0C 02 00 00 0C 00 00 02 00 00 00 07 00"
     "00 00 02 00 02 00 00 00 63 00 00 00 00 00"},
    // 70 << 6 | 7 = 0x1187; flags character; second flags cache 0x04 | blend 0x02; depth 1; id 1;
    // blend mode 3
    {"PlaceObject3 cache and blend", 8, Make<TSWFPlaceObject3>([](auto& t) {
         t.SetCharacterID(1);
         t.Depth = 1;
         t.CacheAsBitmap = true;
         t.SetBlendMode(3);
     }),
     "87 11 02 06 01 00 01 00 03"},
    // 70 << 6 | 41; flags character; second flags filters 0x01; depth 2; id 3; 2 filters:
    // 00 + drop shadow (23 bytes), 01 + blur: 2.5 = 00 80 02 00, 1.0 = 00 00 01 00,
    // passes 3 = 00011 000 = 0x18
    {"PlaceObject3 filters", 8, Make<TSWFPlaceObject3>([](auto& t) {
         t.SetCharacterID(3);
         t.Depth = 2;
         FillDropShadow(t.Filters().template Add<TSWFDropShadowFilter>());
         auto& blur = t.Filters().template Add<TSWFBlurFilter>();
         blur.BlurX = 2.5;
         blur.BlurY = 1;
         blur.Passes = 3;
     }),
     std::string("A9 11 02 01 02 00 03 00 02 00 ") + kDropShadowRecord +
         " 01 00 80 02 00 00 00 01 00 18"},
    // 70 << 6 | 29; flags clip actions | character; second flags 0; depth 1; id 1; clip actions
    // in the 32-bit layout (SWFVersion 8)
    {"PlaceObject3 clip actions", 8, [] { return EnterFrameStop<TSWFPlaceObject3>(8); },
     "9A 11 82 00 01 00 01 00 00 00 02 00 00 00 02 00 00 00 02 00 00 00 07 00 00 00 00 00"},
};

INSTANTIATE_TEST_SUITE_P(Place, TagGolden, ::testing::ValuesIn(kPlaceCases), CaseName);

// Filter records through a one-filter list: count 01, the ID, the record.
struct TFilterListKind {
    using Object = TSWFFilterList;
    struct Context {};

    static std::vector<uint8_t> Write(Object& list, const Context&) {
        return test::Written([&](TBitsEngine& be) { list.WriteToStream(be); });
    }
    static std::unique_ptr<Object> Read(const std::vector<uint8_t>& bytes, const Object&,
                                        const Context&) {
        auto list = std::make_unique<Object>();
        TBitsEngine be(bytes);
        list->ReadFromStream(be);
        EXPECT_TRUE(be.AtEnd());
        return list;
    }
    static std::unique_ptr<Object> Copy(const Object& list) {
        return std::make_unique<Object>(list);
    }
    // The filter IDs in order.
    static std::string Describe(const Object& list) {
        std::string ids;
        for (const auto& filter : list.Filters) {
            ids += std::to_string(filter->ID()) + " ";
        }
        return ids;
    }
    static bool Equal(const Object& a, const Object& b) { return a == b; }
};

// (name, version, filter list, bytes)
using TFilterCase = test::TGoldenCase<TFilterListKind>;
using FilterGolden = test::TGolden<TFilterListKind>;
using test::kAnyVersion;

// A list with the filters that `fill` adds.
std::function<std::unique_ptr<TSWFFilterList>()> Filters(
    std::function<void(TSWFFilterList&)> fill) {
    return [fill] {
        auto list = std::make_unique<TSWFFilterList>();
        fill(*list);
        return list;
    };
}

const std::vector<TFilterCase> kFilterCases = {
    // The angle pi/4 reads back as stored (51471 / 65536): the read list is compared by its IDs.
    {"DropShadow",
     kAnyVersion,
     Filters([](auto& l) { FillDropShadow(l.template Add<TSWFDropShadowFilter>()); }),
     std::string("01 00 ") + kDropShadowRecord,
     {},
     "0 "},
    // defaults: blur 0 x 0, passes 1 = 00001 000
    {"Blur", kAnyVersion, Filters([](auto& l) { l.template Add<TSWFBlurFilter>(); }),
     "01 01 00 00 00 00 00 00 00 00 08"},
    // red FF 00 00 FF; 4.0 x 4.0; strength 2.0 = 00 02; inner, composite, passes 2:
    // 1 0 1 00010 = 0xA2
    {"Glow", kAnyVersion, Filters([](auto& l) {
         auto& f = l.template Add<TSWFGlowFilter>();
         f.GlowColor = SWFRGBA(255, 0, 0, 255);
         f.BlurX = 4;
         f.BlurY = 4;
         f.Strength = 2;
         f.InnerGlow = true;
         f.Passes = 2;
     }),
     "01 02 FF 00 00 FF 00 00 04 00 00 00 04 00 00 02 A2"},
    // shadow black, highlight white; 1.0 x 1.0; angle 0; distance 2.0; strength 0.5 = 80 00;
    // knockout, composite, passes 1: 0 1 1 0 0001 = 0x61
    {"Bevel", kAnyVersion, Filters([](auto& l) {
         auto& f = l.template Add<TSWFBevelFilter>();
         f.BlurX = 1;
         f.BlurY = 1;
         f.Distance = 2;
         f.Strength = 0.5;
         f.Knockout = true;
         f.Passes = 1;
     }),
     "01 03 00 00 00 FF FF FF FF FF 00 00 01 00 00 00 01 00 00 00 00 00 00 00 02 00 80 00 61"},
    // defaults: 2 colours white and black opaque, ratios 0 and 255, zero blur, angle, distance;
    // strength 1.0; composite, passes 1: 0 0 1 0 0001 = 0x21
    {"GradientGlow", kAnyVersion, Filters([](auto& l) {
         auto& f = l.template Add<TSWFGradientGlowFilter>();
         f.Strength = 1;
         f.Passes = 1;
     }),
     "01 04 02 FF FF FF FF 00 00 00 FF 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
     " 00 01 21"},
    // 3 x 1; divisor 1.0f = 3F800000; bias 0; 0.5f = 3F000000, 1.0f, -1.0f = BF800000;
    // default colour 0; clamp: 000000 1 0 = 0x02
    {"Convolution", kAnyVersion, Filters([](auto& l) {
         auto& f = l.template Add<TSWFConvolutionFilter>();
         f.MatrixX = 3;
         f.MatrixY = 1;
         f.Divisor = 1;
         f.Matrix = {0.5f, 1.0f, -1.0f};
         f.Clamp = true;
     }),
     "01 05 03 01 00 00 80 3F 00 00 00 00 00 00 00 3F 00 00 80 3F 00 00 80 BF 00 00 00 00 02"},
    // identity: 1.0f at 0, 6, 12 and 18 of the 20 floats
    {"ColorMatrix", kAnyVersion, Filters([](auto& l) {
         auto& f = l.template Add<TSWFColorMatrixFilter>();
         for (int i : {0, 6, 12, 18}) {
             f.Matrix[i] = 1;
         }
     }),
     "01 06 00 00 80 3F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
     " 00 00 00 00 00 00 80 3F 00 00 00 00 00 00 00 00 00 00 00 00"
     " 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 00 00 00 00 00"
     " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 00"},
    // colours red opaque at 0, transparent black at 128; 1.0 x 1.0; angle pi/4; distance 0;
    // strength 1.0; inner, on top, passes 2: 1 0 0 1 0010 = 0x92. The angle reads back as stored.
    {"GradientBevel",
     kAnyVersion,
     Filters([](auto& l) {
         auto& f = l.template Add<TSWFGradientBevelFilter>();
         f.Colors = {{SWFRGBA(255, 0, 0, 255), 0}, {0, 128}};
         f.BlurX = 1;
         f.BlurY = 1;
         f.Angle = std::numbers::pi / 4;
         f.Strength = 1;
         f.InnerShadow = true;
         f.CompositeSource = false;
         f.OnTop = true;
         f.Passes = 2;
     }),
     "01 07 02 FF 00 00 FF 00 00 00 00 00 80 00 00 01 00 00 00 01 00 0F C9 00 00 00 00 00 00"
     " 00 01 92",
     {},
     "7 "},
};

BRV_GOLDEN_TESTS(FilterGolden)
INSTANTIATE_TEST_SUITE_P(Filters, FilterGolden, ::testing::ValuesIn(kFilterCases),
                         test::GoldenCaseName);

TEST(TagPlaceObject, ClipActionsRaiseTheVersionTheyAreWrittenWith) {
    auto tag = EnterFrameStop(3);
    EXPECT_EQ(tag->MinVersion(), 5);
    test::WriteTag(*tag);
    EXPECT_EQ(tag->SWFVersion, 5);

    auto wide = EnterFrameStop(7);
    EXPECT_EQ(wide->MinVersion(), 7);
    test::WriteTag(*wide);
    EXPECT_EQ(wide->SWFVersion, 7);

    TSWFPlaceObject2 empty;
    empty.ClipActions();  // created, but without records: not written
    EXPECT_EQ(empty.MinVersion(), 3);
    EXPECT_EQ(test::WriteTag(empty), Hex("83 06 00 00 00"));
}

TEST(TagPlaceObject, KeyCodeSetsAndClearsKeyPress) {
    TSWFClipActionRecord record;
    record.EventFlags = ClipEvent::Load;
    record.SetKeyCode('x');
    EXPECT_EQ(record.EventFlags, ClipEvent::Load | ClipEvent::KeyPress);
    record.SetKeyCode(0);
    EXPECT_EQ(record.EventFlags, ClipEvent::Load);
}

TEST(TagPlaceObject, EventFlagsTakeThePublishedBitOrder) {
    struct Case {
        uint32_t flags;
        int version;
        const char* bytes;
    };
    const Case cases[] = {
        {ClipEvent::KeyUp, 5, "80 00"},
        {ClipEvent::Load, 5, "01 00"},
        {ClipEvent::DragOver, 5, "00 80"},
        {ClipEvent::Data, 5, "00 01"},
        {ClipEvent::Construct | ClipEvent::DragOut, 5, "00 00"},  // not in the 16-bit form
        {ClipEvent::Construct, 6, "00 00 04 00"},
        {ClipEvent::KeyPress, 6, "00 00 02 00"},
        {ClipEvent::DragOut | ClipEvent::MouseMove, 6, "08 00 01 00"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        TBitsEngine be = TBitsEngine::Writer(out);
        WriteClipEventFlags(be, c.flags, c.version);
        EXPECT_EQ(ToHex(out), ToHex(Hex(c.bytes))) << c.flags;
        TBitsEngine in{std::span<const uint8_t>(out)};
        const uint32_t wire = c.version >= 6 ? c.flags : c.flags & 0xFFFF;
        EXPECT_EQ(ReadClipEventFlags(in, c.version), wire);
    }
}

TEST(TagPlaceObject, ParsedClipActionsAreWrittenBackUnchanged) {
    // The SWF 6 key press record holds Stop and an ActionEnd: parsed, the ActionEnd is dropped
    // and added again on writing.
    const auto bytes =
        Hex("A3 06 82 01 00 01 00 00 00 00 0C 02 00 00 0C 00 00 02 00 00 00 07 00"
            "00 00 02 00 02 00 00 00 63 00 00 00 00 00");
    TSWFPlaceObject2 tag;
    tag.SetReadOptions(6, true);
    test::ReadTag(bytes, tag);
    ASSERT_NE(tag.ClipActionsIfAny(), nullptr);
    const auto& records = tag.ClipActionsIfAny()->Records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]->KeyCode(), 'c');
    EXPECT_EQ(records[1]->EventFlags, ClipEvent::KeyPress);
    EXPECT_TRUE(records[1]->Actions.empty());
    EXPECT_EQ(tag.ActionLists().size(), 2u);
    EXPECT_EQ(ToHex(test::WriteTag(tag)), ToHex(bytes));
}

TEST(TagPlaceObject, PlaceAsPlaceObject2GivesThePlaceObject2Body) {
    auto fill = [](TSWFPlaceObject2& t) {
        t.SWFVersion = 6;
        t.SetCharacterID(4);
        t.Depth = 9;
        t.Matrix().SetScale(0.5, 2);
        t.ColorTransform().SetAddR(-128);
        t.SetName("box");
        t.ClipActions().AddRecord(ClipEvent::Load).Actions = Raw({0x06});
    };
    TSWFPlaceObject2 two;
    fill(two);
    TSWFPlaceObject3 three;
    fill(three);
    three.CacheAsBitmap = true;
    three.SetBlendMode(5);
    FillDropShadow(three.Filters().Add<TSWFDropShadowFilter>());
    three.PlaceAsPlaceObject2 = true;
    three.TagID = 26;
    const auto expected = test::WriteTag(two);
    EXPECT_EQ(ToHex(test::WriteTag(three)), ToHex(expected));
    EXPECT_EQ(three.MinVersion(), two.MinVersion());
    // Copies through the factory take the PlaceObject2 class for code 26 and keep the bytes.
    EXPECT_EQ(ToHex(test::WriteTag(*three.Clone())), ToHex(expected));
}

TEST(TagPlaceObject, ColorTransformWithoutAlphaLeavesAlphaAlone) {
    // Multiply (128, 128, 128) without alpha terms: the record's alpha multiplier is 256.
    // 0 1, n = 10 (1010), 0010000000 x3, 0100000000, padded:
    // 01101000 10000000 00100000 00001000 00000100 00000000
    TSWFPlaceObject2 tag;
    tag.Depth = 1;
    auto& cx = tag.ColorTransform();
    cx.SetMultR(128);
    cx.SetMultG(128);
    cx.SetMultB(128);
    EXPECT_EQ(ToHex(test::WriteTag(tag)), ToHex(Hex("89 06 08 01 00 68 80 20 08 04 00")));
}

TEST(TagPlaceObject, LaterPlaceObject3PartsAreReadInStepAndKept) {
    // Second flags: opaque background 0x40 | visible 0x20 | class name 0x08 | cache 0x04;
    // depth 1; class "C" 0; cache byte 1; visible 0; background FF 00 00 FF.
    const auto bytes = Hex("8C 11 00 6C 01 00 43 00 01 00 FF 00 00 FF");
    TSWFPlaceObject3 tag;
    test::ReadTag(bytes, tag);
    EXPECT_EQ(tag.ClassName, "C");
    EXPECT_TRUE(tag.CacheAsBitmap);
    EXPECT_EQ(tag.BitmapCache, 1);
    EXPECT_EQ(tag.Visible, 0);
    EXPECT_EQ(tag.BackgroundColor, SWFRGBA(255, 0, 0, 255));
    EXPECT_EQ(ToHex(test::WriteTag(tag)), ToHex(bytes));
}

TEST(TagPlaceObject, CacheByteBeforeClipActionsIsToldApartFromTheReservedWord) {
    // Cache flag with a cache byte 1, then clip actions (Load, one ActionEnd): the byte is kept.
    const auto withByte =
        Hex("98 11 80 04 01 00 01 00 00 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00");
    // The same without the cache byte: the reserved 0 word follows the depth directly.
    const auto withoutByte =
        Hex("97 11 80 04 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00");
    for (const auto& bytes : {withByte, withoutByte}) {
        TSWFPlaceObject3 tag;
        test::ReadTag(bytes, tag);
        ASSERT_NE(tag.ClipActionsIfAny(), nullptr) << ToHex(bytes);
        EXPECT_EQ(tag.ClipActionsIfAny()->Records.size(), 1u);
        EXPECT_EQ(ToHex(test::WriteTag(tag)), ToHex(bytes));
    }
}

TEST(TagPlaceObject, ANameIsFlaggedExactlyWhenItIsThere) {
    // Flags name 0x20; depth 1; an empty name "" 0: a file may name a placement so.
    const auto emptyName = Hex("84 06 20 01 00 00");
    TSWFPlaceObject2 read;
    test::ReadTag(emptyName, read);
    EXPECT_EQ(read.Name, "");
    EXPECT_EQ(ToHex(test::WriteTag(read)), ToHex(emptyName));
    // A name given and taken away again leaves no flag behind.
    TSWFPlaceObject2 built;
    built.Depth = 1;
    built.SetName("mc");
    built.SetName("");
    EXPECT_EQ(ToHex(test::WriteTag(built)), ToHex(Hex("83 06 00 01 00")));
}

TEST(TagPlaceObject, CopiesAreDeep) {
    auto tag = EnterFrameStop<TSWFPlaceObject3>(8);
    tag->Matrix().SetTranslate(20, 20);
    FillDropShadow(tag->Filters().Add<TSWFDropShadowFilter>());
    const auto before = test::WriteTag(*tag);
    auto copy = tag->Clone();
    tag->Matrix().SetTranslate(40, 40);
    static_cast<TSWFDropShadowFilter*>(tag->Filters().Filters[0].get())->Distance = 9;
    tag->ClipActions().Records[0]->Actions.clear();
    EXPECT_EQ(ToHex(test::WriteTag(*copy)), ToHex(before));
}

TEST(FilterList, ListsAreEqualWithTheSameFiltersOfTheSameClassesInTheSameOrder) {
    TSWFFilterList list;
    list.Add<TSWFBlurFilter>().BlurX = 2;
    list.Add<TSWFGradientGlowFilter>();
    auto blurX = [](TSWFFilterList& l) -> double& {
        return static_cast<TSWFBlurFilter&>(*l.Filters[0]).BlurX;
    };
    struct Case {
        const char* name;
        std::function<void(TSWFFilterList&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"a copy", [](TSWFFilterList&) {}, true},
        {"another field", [&](TSWFFilterList& l) { blurX(l) = 3; }, false},
        {"one filter less", [](TSWFFilterList& l) { l.Filters.pop_back(); }, false},
        {"one filter more", [](TSWFFilterList& l) { l.Add<TSWFBlurFilter>(); }, false},
        {"the other order", [](TSWFFilterList& l) { std::swap(l.Filters[0], l.Filters[1]); },
         false},
        // The same gradient record under the other gradient class.
        {"another class",
         [](TSWFFilterList& l) { l.Filters[1] = std::make_unique<TSWFGradientBevelFilter>(); },
         false},
    };
    for (const Case& c : cases) {
        TSWFFilterList other = list;
        c.change(other);
        EXPECT_EQ(other == list, c.equal) << c.name;
        EXPECT_EQ(list == other, c.equal) << c.name;
    }
}

}  // namespace
}  // namespace brv
