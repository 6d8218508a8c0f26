// Action blocks from outside files that are damaged: each gives a clear SwfError, never a read
// outside the block or an allocation sized by a declared count.
#include <gtest/gtest.h>

#include "ActionTestHelpers.h"
#include "SwfBytes.h"

namespace brv {
namespace {

struct TBadBlock {
    const char* Name;
    const char* Bytes;
    const char* Message;  // a part of the error message
};

const TBadBlock kBadBlocks[] = {
    // The Push declares 5 body bytes; 2 follow.
    {"BodyPastTheBlock", "96 05 00 00 61", "ActionPush at byte 0: declares a body of 5 bytes"},
    {"AbsurdLength", "07 96 FF FF 00", "ActionPush at byte 1: declares a body of 65535 bytes"},
    {"UnknownCodePastTheBlock", "A5 10 00 01", "Action 0xA5 at byte 0: declares a body of 16"},
    {"LengthWordCutOff", "96 05", "ActionPush at byte 0: unexpected end of data"},
    // An integer (type 7) needs 4 bytes, 2 are in the body.
    {"PushIntegerCutOff", "96 03 00 07 01 00", "ActionPush at byte 0"},
    {"PushDoubleCutOff", "96 05 00 06 00 00 F8 3F", "ActionPush at byte 0"},
    {"PushTextWithoutEnd", "96 02 00 00 61  07", "ActionPush at byte 0: string without"},
    {"PushTypeWithoutValue", "96 01 00 05", "ActionPush at byte 0"},
    // 65535 constants declared, one present.
    {"ConstantPoolCountTooHigh", "88 04 00 FF FF 61 00", "ActionConstantPool at byte 0"},
    {"FunctionParamCountTooHigh", "9B 05 00 00 FF FF 00 00", "ActionDefineFunction at byte 0"},
    {"Function2Truncated", "8E 04 00 00 01 00 00", "ActionDefineFunction2 at byte 0"},
    {"TryTruncated", "8F 03 00 03 01 00", "ActionTry at byte 0"},
    {"GetUrlWithoutTarget", "83 02 00 61 00", "ActionGetURL at byte 0"},
    {"GotoFrame2BiasMissing", "9F 01 00 02", "ActionGotoFrame2 at byte 0"},
};

class ActionBadInputTest : public testing::TestWithParam<TBadBlock> {};

TEST_P(ActionBadInputTest, ThrowsAClearError) {
    const TBadBlock& c = GetParam();
    try {
        test::ReadActions(test::Hex(c.Bytes));
        FAIL() << "no error for " << c.Bytes;
    } catch (const SwfError& error) {
        EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Damaged, ActionBadInputTest, testing::ValuesIn(kBadBlocks),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ActionBadInputTest, ErrorNamesThePositionInTheFile) {
    // The block starts at byte 100 of the file; the Push at its byte 1.
    const auto bytes = test::Hex("07 96 09 00 07");
    TBitsEngine be(bytes, 100);
    TSWFActionList list;
    try {
        ReadActionList(be, list, bytes.size());
        FAIL();
    } catch (const SwfError& error) {
        EXPECT_NE(std::string(error.what()).find("ActionPush at byte 101"), std::string::npos)
            << error.what();
    }
}

TEST(ActionBadInputTest, BlockSizeBeyondTheDataIsCutToTheData) {
    const auto bytes = test::Hex("07 06");
    TBitsEngine be(bytes);
    TSWFActionList list;
    ReadActionList(be, list, 1000);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(be.AtEnd());
}

TEST(ActionBadInputTest, ActionsDoNotReadPastTheirDeclaredLength) {
    // The GotoFrame2 declares 1 byte but flags a scene bias: the bias is not taken from the next
    // action.
    EXPECT_THROW(test::ReadActions(test::Hex("9F 01 00 02 07 07")), SwfError);
    // A GotoFrame declaring a byte more than it reads: the next action still starts after the
    // declared length.
    auto list = test::ReadActions(test::Hex("81 03 00 05 00 AA  07"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(test::ActionAt<TSWFActionGotoFrame>(list, 0).Frame, 5);
    test::ActionAt<TSWFActionStop>(list, 1);
}

// Damaged blocks that once came out different after a second parse and write. The list parsed
// from what was written, and a copy of the first list, write exactly what the first list wrote.
struct TRewrittenBlock {
    const char* Name;
    const char* Bytes;
};

const TRewrittenBlock kRewrittenBlocks[] = {
    // A Try whose try block ends at an If target, with an empty catch block and Jumps past
    // the block's boundaries (tests/fuzz/seeds/action_list/try-if-jump-finding.bin).
    {"TryWithIfAndJumpBranches",
     "07 9D 02 00 51 71 71 14 8F 0A 00 4B 11 00 00 00 00 00 00 00 00 8F 09 00 "
     "03 01 00 02 00 24 04 00 71 13 99 02 00 FA FF 9D 02 00 01 00 07 02 0D 01 "
     "9D 02 00 02 03 00 65 00 07 8F 09 00 03 01 00 02 00 24 04 00 71 00 71 13 "
     "99 02 00 FA FF 9D 02 00 01 00 07 02 0D 01 9D 02 00 02 03 00 65 00 07 00 "
     "65 00 07 06"},
};

class ActionRewriteTest : public testing::TestWithParam<TRewrittenBlock> {};

TEST_P(ActionRewriteTest, WrittenBytesAreStable) {
    auto list = test::ReadActions(test::Hex(GetParam().Bytes));
    const auto written = test::WriteActions(list);
    TSWFActionList copy;
    CopyActionList(list, copy);
    list.clear();
    EXPECT_EQ(test::ToHex(test::WriteActions(copy)), test::ToHex(written));
    auto again = test::ReadActions(written);
    EXPECT_EQ(test::ToHex(test::WriteActions(again)), test::ToHex(written));
}

INSTANTIATE_TEST_SUITE_P(Found, ActionRewriteTest, testing::ValuesIn(kRewrittenBlocks),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brv
