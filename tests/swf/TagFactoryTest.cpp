// The tag factory: every class by its code, names, minimum versions of fresh objects, and codes
// without a class.
#include <gtest/gtest.h>

#include <set>

#include "swf/TagFactory.h"
#include "swf/tags/SWFByteCodeTag.h"

namespace brv {
namespace {

TEST(TagFactory, CreatesEveryControlTagClassWithItsCodeAndVersion) {
    // code, name, MinVersion of a fresh object
    struct Case {
        uint16_t code;
        const char* name;
        int minVersion;
    };
    const Case cases[] = {
        {0, "End", 1},
        {1, "ShowFrame", 1},
        {4, "PlaceObject", 1},
        {5, "RemoveObject", 1},
        {9, "SetBackgroundColor", 1},
        {12, "DoAction", 3},
        {24, "Protect", 2},
        {26, "PlaceObject2", 3},
        {28, "RemoveObject2", 3},
        {39, "DefineSprite", 3},
        {43, "FrameLabel", 3},
        {56, "ExportAssets", 5},
        {57, "ImportAssets", 5},
        {58, "EnableDebugger", 5},
        {59, "DoInitAction", 6},
        {64, "EnableDebugger2", 6},
        {65, "ScriptLimits", 7},
        {66, "SetTabIndex", 7},
        {69, "FileAttributes", 8},
        {70, "PlaceObject3", 8},
        {71, "ImportAssets2", 8},
        {77, "Metadata", 8},
        {78, "DefineScalingGrid", 8},
    };
    // Ties the table to the factory: a control tag class added without a row here fails at this
    // line, before any row is checked.
    ASSERT_EQ(ControlTagClasses().size(), std::size(cases));
    for (const Case& c : cases) {
        const auto tag = CreateTagByCode(c.code);
        EXPECT_EQ(tag->TagID, c.code) << c.name;
        // For a tag with its own class both codes agree. They part only for the byte code
        // fallback, tested below.
        EXPECT_EQ(tag->HeaderCode(), c.code) << c.name;
        EXPECT_EQ(tag->LibraryLevel(), 0) << c.name;
        EXPECT_EQ(tag->MinVersion(), c.minVersion) << c.name;
        EXPECT_EQ(TagName(c.code), c.name);
        // Makes sure that the code gave a class of its own and not the raw fallback.
        EXPECT_EQ(dynamic_cast<TSWFByteCodeTag*>(tag.get()), nullptr) << c.name;
    }
}

TEST(TagFactory, CodesWithoutAClassGiveByteCodeTags) {
    // 240 is the fallback's own TagID, used here as a header code too; 1023 is the largest code
    // the ten bits of a header can hold.
    for (uint16_t code : {3, 63, 76, 240, 1023}) {
        const auto tag = CreateTagByCode(code);
        const auto* raw = dynamic_cast<const TSWFByteCodeTag*>(tag.get());
        // Has to stop the test on null, because raw is dereferenced in the lines after it.
        ASSERT_NE(raw, nullptr) << code;
        // TagID names the fallback class and stays 240, while HeaderCode keeps the code asked for:
        // for 76 they are 240 and 76.
        EXPECT_EQ(raw->TagID, 240);
        EXPECT_EQ(raw->HeaderCode(), code);
        EXPECT_EQ(raw->Description, "Uniknow tag");
        EXPECT_EQ(raw->BodySize, 0);
        EXPECT_EQ(FindTagClass(code), nullptr);
        EXPECT_EQ(TagName(code), "Unknown tag " + std::to_string(code));
    }
}

TEST(TagFactory, FamiliesListEveryCodeOnce) {
    // Shared by the three families, so a code listed in two different families is caught as well
    // as one repeated within a family.
    std::set<uint16_t> codes;
    for (auto family : {ControlTagClasses(), ShapeTagClasses(), CharacterTagClasses()}) {
        for (const TTagClassInfo& info : family) {
            EXPECT_TRUE(codes.insert(info.Code).second) << "code " << info.Code << " twice";
            // Compares addresses, not contents: FindTagClass must return the very entry seen here.
            // Each family therefore has to be a view of one lasting table, as a copied list would
            // have entries at other addresses.
            EXPECT_EQ(FindTagClass(info.Code), &info);
            EXPECT_EQ(CreateTagByCode(info.Code)->HeaderCode(), info.Code) << info.Name;
        }
    }
}

}  // namespace
}  // namespace brv
