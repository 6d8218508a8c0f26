// Control and display-list tags: golden bytes in both directions, worked out by hand from the
// published tag layouts.
#include <gtest/gtest.h>

#include <functional>

#include "SwfBytes.h"
#include "TagTestTable.h"
#include "swf/TagFactory.h"
#include "swf/tags/SWFDefineScalingGrid.h"
#include "swf/tags/SWFExportAssets.h"
#include "swf/tags/SWFFrameLabel.h"
#include "swf/tags/SWFFrameTags.h"
#include "swf/tags/SWFMetadata.h"
#include "swf/tags/SWFPlaceObject.h"
#include "swf/tags/SWFPlayerSettings.h"
#include "swf/tags/SWFProtect.h"
#include "swf/tags/SWFRemoveObject.h"
#include "swf/tags/SWFSetBackgroundColor.h"

namespace brv {
namespace {

using test::Hex;

// The name goes in through the constructor and the anchor through its field. For "abc" the body is
// 4 bytes with the terminator, and an anchor adds a fifth.
std::unique_ptr<TSWFObject> Label(std::string name, bool anchor) {
    auto tag = std::make_unique<TSWFFrameLabel>(std::move(name));
    tag->NamedAnchor = anchor;
    return tag;
}

// T can't be deduced from the argument, so each row names it. It needs a Hash member and a class
// derived from TSWFObject, since the pointer converts on return. The rows using it share one
// 12-byte body: 2 reserved bytes, the 9 characters of "$1$ab$xyz" and the terminator; only the
// header tells them apart.
template <class T>
std::unique_ptr<TSWFObject> WithHash(std::string hash) {
    auto tag = std::make_unique<T>();
    tag->Hash = std::move(hash);
    return tag;
}

// The PlaceObject matrix "10 C9 D8": no scale (0), no rotate (0), n = 8 (01000), 100 = 01100100,
// -20 = 11101100, one pad bit: 00010000 11001001 11011000.
std::unique_ptr<TSWFObject> Place(bool withColor) {
    auto tag = std::make_unique<TSWFPlaceObject>();
    tag->CharacterID = 1;
    tag->Depth = 2;
    // The larger value sets the shared bit width: 100 needs 7 bits plus a sign, so -20 is also
    // stored in 8 bits.
    tag->Matrix.SetTranslate(100, -20);
    if (withColor) {
        // The transform is optional, and its presence alone makes the tag write one after the
        // matrix, growing the body from 7 to 10 bytes. Only add terms are set, so the add flag is
        // 1 and the multiply flag 0. 10 and -10 fit in 5 signed bits, and the zero blue term takes
        // 5 bits as well.
        TSWFColorTransform& transform = tag->ColorTransform.emplace();
        transform.SetAddR(10);
        transform.SetAddG(-10);
        transform.SetAddB(0);
    }
    return tag;
}

// Each row holds a name, a version, a builder and the expected bytes. The version can depend on
// content: a plain FrameLabel has 3, one with an anchor 6. The short header is code << 6 | length,
// stored low byte first, so 0x0243 appears as 43 02. It holds lengths up to 62, which every row
// here stays under.
const std::vector<TTagCase> kControlCases = {
    {"End", 1, [] { return std::make_unique<TSWFEnd>(); }, "00 00"},
    {"ShowFrame", 1, [] { return std::make_unique<TSWFShowFrame>(); }, "40 00"},
    // 9 << 6 | 3 = 0x0243; R, G, B
    {"SetBackgroundColor", 1,
     [] { return std::make_unique<TSWFSetBackgroundColor>(SWFRGBA(0x11, 0x22, 0x33, 0)); },
     "43 02 11 22 33"},
    // 43 << 6 | 4 = 0x0AC4; "abc" 0
    {"FrameLabel", 3, [] { return Label("abc", false); }, "C4 0A 61 62 63 00"},
    // 43 << 6 | 5; "abc" 0, anchor byte 1
    {"FrameLabel anchor", 6, [] { return Label("abc", true); }, "C5 0A 61 62 63 00 01"},
    // 24 << 6 | 0: no password, no hash
    {"Protect empty", 2, [] { return std::make_unique<TSWFProtect>(); }, "00 06"},
    // 24 << 6 | 12; reserved 16 bits, "$1$ab$xyz" 0
    {"Protect hash", 5, [] { return WithHash<TSWFProtect>("$1$ab$xyz"); },
     "0C 06 00 00 24 31 24 61 62 24 78 79 7A 00"},
    // 58 << 6 | 12 = 0x0E8C
    {"EnableDebugger", 5, [] { return WithHash<TSWFEnableDebugger>("$1$ab$xyz"); },
     "8C 0E 00 00 24 31 24 61 62 24 78 79 7A 00"},
    // 64 << 6 | 12 = 0x100C
    {"EnableDebugger2", 6, [] { return WithHash<TSWFEnableDebugger2>("$1$ab$xyz"); },
     "0C 10 00 00 24 31 24 61 62 24 78 79 7A 00"},
    // 56 << 6 | 11 = 0x0E0B; count 2; id 1 "a" 0; id 0x0203 "bc" 0
    {"ExportAssets", 5, Make<TSWFExportAssets>([](auto& t) {
         // Assets are written in the order they are added. The second ID has two different bytes,
         // so a swapped byte order would show: 0x0203 must come out as 03 02.
         t.AddAsset(1, "a");
         t.AddAsset(0x0203, "bc");
     }),
     "0B 0E 02 00 01 00 61 00 03 02 62 63 00"},
    // 57 << 6 | 12 = 0x0E4C; "u.swf" 0; count 1; id 7 "x" 0
    {"ImportAssets", 5, Make<TSWFImportAssets>([](auto& t) {
         t.URL = "u.swf";
         t.AddAsset(7, "x");
     }),
     "4C 0E 75 2E 73 77 66 00 01 00 07 00 78 00"},
    // 71 << 6 | 14 = 0x11CE; "u.swf" 0; reserved 1, 0; count 1; id 7 "x" 0
    {"ImportAssets2", 8, Make<TSWFImportAssets2>([](auto& t) {
         // Same content as the ImportAssets row; the two reserved bytes between URL and count
         // raise the length from 12 to 14.
         t.URL = "u.swf";
         t.AddAsset(7, "x");
     }),
     "CE 11 75 2E 73 77 66 00 01 00 01 00 07 00 78 00"},
    // 65 << 6 | 4 = 0x1044; recursion 256, timeout 15
    {"ScriptLimits", 7, Make<TSWFScriptLimits>([](auto& t) {
         t.MaxRecursionDepth = 256;
         t.ScriptTimeoutSeconds = 15;
     }),
     "44 10 00 01 0F 00"},
    // 66 << 6 | 4 = 0x1084; depth 3, tab index 0x0102
    {"SetTabIndex", 7, Make<TSWFSetTabIndex>([](auto& t) {
         t.Depth = 3;
         t.TabIndex = 0x0102;
     }),
     "84 10 03 00 02 01"},
    // 69 << 6 | 4 = 0x1144; HasMetadata 0x10 | UseNetwork 0x01, three 0 bytes
    {"FileAttributes", 8, Make<TSWFFileAttributes>([](auto& t) {
         t.HasMetadata = true;
         t.UseNetwork = true;
     }),
     "44 11 11 00 00 00"},
    {"FileAttributes none", 8, Make<TSWFFileAttributes>([](auto&) {}), "44 11 00 00 00 00"},
    // 77 << 6 | 5 = 0x1345; "<x/>" 0
    {"Metadata", 8, Make<TSWFMetadata>([](auto& t) { t.Metadata = "<x/>"; }),
     "45 13 3C 78 2F 3E 00"},
    // 78 << 6 | 7 = 0x1387; id 5; RECT n = 8 (01000), 0, 100 = 01100100, 0, 60 = 00111100:
    // 01000000 00000011 00100000 00000001 11100000
    {"DefineScalingGrid", 8, Make<TSWFDefineScalingGrid>([](auto& t) {
         // The arguments run left, right, top, bottom, the order in which the RECT stores them. 5
         // + 4 * 8 = 37 bits, padded to 5 bytes; with the ID that makes 7.
         t.CharacterID = 5;
         t.Splitter = TSWFRect(0, 100, 0, 60);
     }),
     "87 13 05 00 40 03 20 01 E0"},
    // 5 << 6 | 4 = 0x0144; id 7, depth 16
    {"RemoveObject", 1, Make<TSWFRemoveObject>([](auto& t) {
         t.CharacterID = 7;
         t.Depth = 16;
     }),
     "44 01 07 00 10 00"},
    // 28 << 6 | 2 = 0x0702; depth 0x0102
    {"RemoveObject2", 3, Make<TSWFRemoveObject2>([](auto& t) { t.Depth = 0x0102; }), "02 07 02 01"},
    // 4 << 6 | 7; id 1, depth 2, matrix 10 C9 D8 (see Place)
    {"PlaceObject", 1, [] { return Place(false); }, "07 01 01 00 02 00 10 C9 D8"},
    // 4 << 6 | 10; then CXFORM add (10, -10, 0): 1 0, n = 5 (0101), 01010 10110 00000, padded:
    // 10010101 01010110 00000000
    {"PlaceObject color", 1, [] { return Place(true); }, "0A 01 01 00 02 00 10 C9 D8 95 56 00"},
};

// googletest needs distinct test names within an instantiation, so CaseName must give a different
// result for each row.
INSTANTIATE_TEST_SUITE_P(Control, TagGolden, ::testing::ValuesIn(kControlCases), CaseName);

// "abc" and its terminator use 4 bytes, so lengths 5, 6 and 4 leave 1, 2 and 0 bytes over. Only
// exactly one leftover byte is taken as the anchor.
TEST(TagControl, FrameLabelTakesTheAnchorByteOnlyWhenItIsTheLastByte) {
    struct Case {
        const char* bytes;
        bool anchor;
    };
    const Case cases[] = {
        {"C5 0A 61 62 63 00 01", true},
        {"C6 0A 61 62 63 00 07 07", false},  // two spare bytes
        {"C4 0A 61 62 63 00", false},
    };
    for (const Case& c : cases) {
        // A fresh label for each case, so an anchor set by the first row can't carry over to the
        // next.
        TSWFFrameLabel label;
        test::ReadTag(Hex(c.bytes), label);
        EXPECT_EQ(label.Name, "abc") << c.bytes;
        EXPECT_EQ(label.NamedAnchor, c.anchor) << c.bytes;
    }
}

TEST(TagControl, FileAttributesKeepOnlyItsTwoFlags) {
    TSWFFileAttributes attributes;
    // 0x19 is 0x10 | 0x08 | 0x01; after the round trip only 0x11 remains.
    test::ReadTag(Hex("44 11 19 00 00 00"), attributes);  // 0x08 is not kept
    EXPECT_TRUE(attributes.HasMetadata);
    EXPECT_TRUE(attributes.UseNetwork);
    EXPECT_EQ(test::WriteTag(attributes), Hex("44 11 11 00 00 00"));
}

TEST(TagControl, PlaceObjectReadsAColorTransformOnlyWhenBytesFollowTheMatrix) {
    TSWFPlaceObject place;
    test::ReadTag(Hex("07 01 01 00 02 00 10 C9 D8"), place);
    EXPECT_FALSE(place.ColorTransform.has_value());
    EXPECT_EQ(place.Matrix.TranslateX, 100);
    EXPECT_EQ(place.Matrix.TranslateY, -20);
    // With length 10 the matrix ends after 7 bytes, and the 3 left over hold the transform. The
    // -10 below also checks that the 5-bit term 10110 is sign-extended.
    test::ReadTag(Hex("0A 01 01 00 02 00 10 C9 D8 95 56 00"), place);
    ASSERT_TRUE(place.ColorTransform.has_value());
    EXPECT_EQ(place.ColorTransform->AddG(), -10);
    // A transform without terms is still written: the two 0 flag bits.
    TSWFPlaceObject flagged;
    // An empty transform still counts as present. Body of 6: ID 2, depth 2, a default matrix in 1
    // byte (two 0 flags and a 5-bit zero width), and 1 byte for the transform.
    flagged.ColorTransform.emplace();
    EXPECT_EQ(test::WriteTag(flagged), Hex("06 01 00 00 00 00 00 00"));
}

TEST(TagControl, ScalingGridIsWrittenNormalised) {
    TSWFDefineScalingGrid grid;
    grid.CharacterID = 5;
    // Left 100, top 60, right 0, bottom 0. Writing must order each pair, giving 0..100 by 0..60
    // and the same bytes as the DefineScalingGrid row.
    grid.Splitter.SetRect(TRectLTRB{100, 60, 0, 0});  // left/right and top/bottom swapped
    EXPECT_EQ(test::WriteTag(grid), Hex("87 13 05 00 40 03 20 01 E0"));
}

}  // namespace
}  // namespace brv
