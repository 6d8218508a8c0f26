// Golden bytes of single action records, written and read back.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "ActionTestHelpers.h"
#include "GoldenCase.h"
#include "SwfBytes.h"

namespace brv {
namespace {

using test::Hex;
using test::ToHex;

// Single action records; the size an action reports is the size it writes.
struct TActionKind {
    using Object = TSWFAction;
    struct Context {};

    static std::vector<uint8_t> Write(Object& action, const Context&) {
        auto bytes = test::WriteAction(action);
        EXPECT_EQ(action.FullSize(), bytes.size());
        return bytes;
    }
    // The bytes parsed as an action block that must hold one record.
    static std::unique_ptr<Object> Read(const std::vector<uint8_t>& bytes, const Object&,
                                        const Context&) {
        auto list = test::ReadActions(bytes);
        if (list.size() != 1) {
            ADD_FAILURE() << list.size() << " actions read";
            return nullptr;
        }
        return std::move(list[0]);
    }
    static std::unique_ptr<Object> Copy(const Object& action) { return action.Clone(); }
    static int Version(const Object& action) { return action.MinVersion(); }
};

// (name, MinVersion of the record, record, bytes)
using TRecordCase = test::TGoldenCase<TActionKind>;
using ActionRecordGolden = test::TGolden<TActionKind>;

template <class T>
auto Make(std::function<void(T&)> fill = nullptr) {
    return test::Made<TSWFAction, T>(std::move(fill));
}

// Layout of each record: code byte; for codes of 0x80 and above a 16-bit little-endian body
// length, then the body.
const TRecordCase kRecords[] = {
    {"Stop", 3, Make<TSWFActionStop>(), "07"},
    {"NextFrame", 3, Make<TSWFActionNextFrame>(), "04"},
    {"Add2", 5, Make<TSWFActionAdd2>(), "47"},
    {"Greater", 6, Make<TSWFActionGreater>(), "67"},
    {"Extends", 7, Make<TSWFActionExtends>(), "69"},
    // Call has the long form with an empty body.
    {"Call", 4, Make<TSWFActionCall>(), "9E 00 00"},
    {"EmptyPush", 4, Make<TSWFActionPush>(), "96 00 00"},
    // 07 + int32 1 | 00 "abc" 0 | 05 FF (true) | 06 + double 1.5 = 0x3FF8000000000000, high
    // dword 3FF80000 first (00 00 F8 3F), then the low dword 0. Body 5 + 5 + 2 + 9 = 21 = 0x15.
    {"PushIntTextBoolDouble", 5, Make<TSWFActionPush>([](auto& push) {
         push.AddValue(1);
         push.AddValue("abc");
         push.AddValue(true);
         push.AddValue(1.5);
     }),
     "96 15 00  07 01 00 00 00  00 61 62 63 00  05 FF  06 00 00 F8 3F 00 00 00 00"},
    // 00 "a" 0 | 01 + float 1.0 = 3F800000 little-endian. Body 3 + 5 = 8.
    {"PushTextFloat", 4, Make<TSWFActionPush>([](auto& push) {
         push.AddValue("a");
         push.AddValue(1.0f);
     }),
     "96 08 00  00 61 00  01 00 00 80 3F"},
    // 02 (null) | 03 (undefined) | 02 ("FlashVar_null") | 03 ("FlashVar_undefined") | 05 00
    // (false) | 04 03 (register 3) | 08 02 (constant 2) | 09 02 01 (constant 0x0102) |
    // 07 FE FF FF FF (-2). Body 1 + 1 + 1 + 1 + 2 + 2 + 2 + 3 + 5 = 18 = 0x12.
    {"PushSpecialTypes", 5, Make<TSWFActionPush>([](auto& push) {
         push.AddValue(nullptr);
         push.AddValue(std::monostate{});
         push.AddValue("FlashVar_null");
         push.AddValue("FlashVar_undefined");
         push.AddValue(false);
         push.AddValue(uint8_t{3}, kPushRegister);
         push.AddValue(uint8_t{2}, kPushConstant8);
         push.AddValue(uint16_t{0x0102}, kPushConstant16);
         push.AddValue(int64_t{-2});
     }),
     "96 12 00  02  03  02  03  05 00  04 03  08 02  09 02 01  07 FE FF FF FF"},
    // Frame 5 as a 16-bit word.
    {"GotoFrame", 3, Make<TSWFActionGotoFrame>([](auto& a) { a.Frame = 5; }), "81 02 00 05 00"},
    // "a.htm" 0 (6 bytes), "_blank" 0 (7 bytes): body 13 = 0x0D.
    {"GetUrl", 3, Make<TSWFActionGetUrl>([](auto& a) {
         a.URL = "a.htm";
         a.Target = "_blank";
     }),
     "83 0D 00  61 2E 68 74 6D 00  5F 62 6C 61 6E 6B 00"},
    // Frame 4 (word), skip count 2 (byte).
    {"WaitForFrame", 3, Make<TSWFActionWaitForFrame>([](auto& a) {
         a.Frame = 4;
         a.SkipCount = 2;
     }),
     "8A 03 00 04 00 02"},
    {"WaitForFrame2", 4, Make<TSWFActionWaitForFrame2>([](auto& a) { a.SkipCount = 1; }),
     "8D 01 00 01"},
    {"SetTarget", 3, Make<TSWFActionSetTarget>([](auto& a) { a.TargetName = "m"; }),
     "8B 02 00 6D 00"},
    {"GoToLabel", 3, Make<TSWFActionGoToLabel>([](auto& a) { a.Label = "go"; }),
     "8C 03 00 67 6F 00"},
    {"StoreRegister", 5, Make<TSWFActionStoreRegister>([](auto& a) { a.RegisterNumber = 1; }),
     "87 01 00 01"},
    // Count 2 (word), "x" 0, "yz" 0: body 2 + 2 + 3 = 7.
    {"ConstantPool", 5, Make<TSWFActionConstantPool>([](auto& a) {
         a.Constants = {"x", "yz"};
     }),
     "88 07 00 02 00 78 00 79 7A 00"},
    // Flag byte: LoadVariables 0x80, LoadTarget 0x40, SendVarsMethod in bits 1-0.
    {"GetURL2Post", 4, Make<TSWFActionGetURL2>([](auto& a) {
         a.SendVarsMethod = 2;
         a.LoadTargetFlag = true;
     }),
     "9A 01 00 42"},
    {"GetURL2LoadVariables", 4, Make<TSWFActionGetURL2>([](auto& a) {
         a.SendVarsMethod = 1;
         a.LoadVariablesFlag = true;
     }),
     "9A 01 00 81"},
    // Flag byte: SceneBiasFlag 0x02, PlayFlag 0x01; the bias word only with its flag.
    {"GotoFrame2Play", 4, Make<TSWFActionGotoFrame2>([](auto& a) { a.PlayFlag = true; }),
     "9F 01 00 01"},
    {"GotoFrame2SceneBias", 4, Make<TSWFActionGotoFrame2>([](auto& a) {
         a.PlayFlag = true;
         a.SceneBiasFlag = true;
         a.SceneBias = 3;
     }),
     "9F 03 00 03 03 00"},
    // Explicit offsets and sizes (StaticOffset): -3 = FD FF.
    {"JumpStatic", 4, Make<TSWFActionJump>([](auto& a) { a.SetBranchOffset(-3); }),
     "99 02 00 FD FF"},
    {"IfStatic", 4, Make<TSWFActionIf>([](auto& a) { a.SetBranchOffset(7); }), "9D 02 00 07 00"},
    {"WithStatic", 5, Make<TSWFActionWith>([](auto& a) { a.SetSize(4); }), "94 02 00 04 00"},
    // "f" 0 | 2 params (word) | "a" 0 | "b" 0 | CodeSize 10: body 2 + 2 + 2 + 2 + 2 = 10.
    {"DefineFunctionStatic", 5, Make<TSWFActionDefineFunction>([](auto& a) {
         a.FunctionName = "f";
         a.Params = {"a", "b"};
         a.SetCodeSize(10);
     }),
     "9B 0A 00  66 00  02 00  61 00  62 00  0A 00"},
    // "g" 0 | 1 param | RegisterCount 3 | flags PreloadParent 0x80 + SuppressSuper 0x20 +
    // PreloadThis 0x01 = A1 | PreloadGlobal 01 | register 1, "p" 0 | CodeSize 0x0102.
    // Body 2 + 2 + 1 + 1 + 1 + 3 + 2 = 12.
    {"DefineFunction2Static", 7, Make<TSWFActionDefineFunction2>([](auto& a) {
         a.FunctionName = "g";
         a.RegisterCount = 3;
         a.PreloadParent = true;
         a.SuppressSuper = true;
         a.PreloadThis = true;
         a.PreloadGlobal = true;
         a.Params = {{1, "p"}};
         a.SetCodeSize(0x0102);
     }),
     "8E 0C 00  67 00  01 00  03  A1  01  01 70 00  02 01"},
    // Flags: CatchInRegister 0x04, FinallyBlock 0x02, CatchBlock 0x01 | TrySize 1, CatchSize 2,
    // FinallySize 3 | then the catch name "e" 0, or the register byte.
    {"TryCatchName", 7, Make<TSWFActionTry>([](auto& a) {
         a.CatchBlock = a.FinallyBlock = true;
         a.CatchName = "e";
         a.SetTrySize(1);
         a.SetCatchSize(2);
         a.SetFinallySize(3);
     }),
     "8F 09 00  03  01 00 02 00 03 00  65 00"},
    {"TryCatchRegister", 7, Make<TSWFActionTry>([](auto& a) {
         a.CatchBlock = a.FinallyBlock = a.CatchInRegister = true;
         a.CatchRegister = 2;
         a.SetTrySize(1);
         a.SetCatchSize(2);
         a.SetFinallySize(3);
     }),
     "8F 08 00  07  01 00 02 00 03 00  02"},
};

BRV_GOLDEN_TESTS(ActionRecordGolden)
INSTANTIATE_TEST_SUITE_P(Golden, ActionRecordGolden, testing::ValuesIn(kRecords),
                         test::GoldenCaseName);

// ---------------------------------------------------------------- push value typing

TEST(ActionPushTest, TypesValuesByTheirKind) {
    struct TKindCase {
        TPushValue Value;
        uint8_t Type;
        bool Valid;
    };
    const TKindCase cases[] = {
        {std::monostate{}, kPushUndefined, true},
        {nullptr, kPushNull, true},
        {int8_t{-1}, kPushInteger, true},
        {uint16_t{7}, kPushInteger, true},
        {uint64_t{7}, kPushInteger, true},
        {2.5f, kPushFloat, true},
        {2.5, kPushDouble, true},
        {false, kPushBoolean, true},
        {std::string("flashvar_null"), kPushString, true},  // the sentinels compare exactly
        {TPushRawValue{{1, 2}}, kPushUndefined, false},     // a kind without a push type
    };
    for (const TKindCase& c : cases) {
        TSWFActionPush push;
        const TPushValueInfo& info = push.AddValue(c.Value);
        EXPECT_EQ(info.ValueType, c.Type) << "kind " << c.Value.index();
        EXPECT_EQ(info.IsValid, c.Valid) << "kind " << c.Value.index();
    }
}

TEST(ActionPushTest, SentinelTextsBecomeNullAndUndefined) {
    TSWFActionPush push;
    EXPECT_EQ(push.AddValue("FlashVar_null").Value, TPushValue(std::string("null")));
    EXPECT_EQ(push.AddValue("FlashVar_undefined").Value, TPushValue(std::string("undefined")));
    EXPECT_EQ(push.Values[0].ValueType, kPushNull);
    EXPECT_EQ(push.Values[1].ValueType, kPushUndefined);
}

TEST(ActionPushTest, InvalidValuesAreKeptButNotWritten) {
    TSWFActionPush push;
    push.AddValue(TPushRawValue{{0xAA}});
    push.AddValue(1);
    EXPECT_EQ(push.Values.size(), 2u);
    EXPECT_EQ(ToHex(test::WriteAction(push)), "96 05 00 07 01 00 00 00");
}

TEST(ActionPushTest, ReadingKeepsTheTypesAndValues) {
    // 07 int32 -2 | 06 double -0.5 = BFE0000000000000 (high dword first) | 02 | 00 "" 0.
    auto list =
        test::ReadActions(Hex("96 11 00 07 FE FF FF FF 06 00 00 E0 BF 00 00 00 00 02 00 00"));
    auto& push = test::ActionAt<TSWFActionPush>(list, 0);
    ASSERT_EQ(push.Values.size(), 4u);
    EXPECT_EQ(push.Values[0].Value, TPushValue(int32_t{-2}));
    EXPECT_EQ(push.Values[1].Value, TPushValue(-0.5));
    EXPECT_EQ(push.Values[2].ValueType, kPushNull);
    EXPECT_EQ(push.Values[2].Value, TPushValue(std::string("null")));
    EXPECT_EQ(push.Values[3].Value, TPushValue(std::string()));
    EXPECT_EQ(push.MinVersion(), 5);
}

TEST(ActionPushTest, UnknownTypeKeepsTheRestOfTheBodyAsItStood) {
    // Type 0x0B has no layout: its value is the rest of the body.
    const auto bytes = Hex("96 05 00 07 01 00 00 00 96 04 00 0B AA BB CC");
    auto list = test::ReadActions(bytes);
    ASSERT_EQ(list.size(), 2u);
    auto& push = test::ActionAt<TSWFActionPush>(list, 1);
    ASSERT_EQ(push.Values.size(), 1u);
    EXPECT_EQ(push.Values[0].ValueType, 0x0B);
    EXPECT_EQ(push.Values[0].Value, TPushValue(TPushRawValue{{0xAA, 0xBB, 0xCC}}));
    EXPECT_EQ(ToHex(test::WriteActions(list)), ToHex(bytes));
}

// ---------------------------------------------------------------- factory and lists

TEST(ActionFactoryTest, GivesTheClassOfEachCodeAndNothingForOthers) {
    EXPECT_NE(dynamic_cast<TSWFActionIf*>(CreateActionByCode(0x9D).get()), nullptr);
    EXPECT_NE(dynamic_cast<TSWFActionPush*>(CreateActionByCode(0x96).get()), nullptr);
    EXPECT_NE(dynamic_cast<TSWFOffsetMarker*>(CreateActionByCode(0xFF).get()), nullptr);
    EXPECT_NE(dynamic_cast<TSWFActionByteCode*>(CreateActionByCode(0xFE).get()), nullptr);
    int classes = 0;
    for (int code = 0; code < 256; ++code) {
        if (auto action = CreateActionByCode(static_cast<uint8_t>(code))) {
            EXPECT_EQ(action->ActionCode, code) << ActionName(static_cast<uint8_t>(code));
            ++classes;
        }
    }
    EXPECT_EQ(classes, 102);
    EXPECT_EQ(CreateActionByCode(0x00), nullptr);
    EXPECT_EQ(CreateActionByCode(0x16), nullptr);
    EXPECT_EQ(ActionName(0x16), "Action 0x16");
}

TEST(ActionListTest, MinVersionIsTheHighestOfItsActions) {
    TSWFActionList list;
    EXPECT_EQ(ActionListMinVersion(list), 0);
    test::Append<TSWFActionStop>(list);
    EXPECT_EQ(ActionListMinVersion(list), 3);
    test::Append<TSWFActionPush>(list).AddValue("x");
    EXPECT_EQ(ActionListMinVersion(list), 4);
    test::Append<TSWFActionGreater>(list);
    EXPECT_EQ(ActionListMinVersion(list), 6);
    test::Append<TSWFActionTry>(list);
    EXPECT_EQ(ActionListMinVersion(list), 7);
}

TEST(ActionListTest, EndsWithEndSeesAnEndActionOrARawBlockEndingInZero) {
    TSWFActionList list;
    EXPECT_FALSE(ActionListEndsWithEnd(list));
    list.push_back(std::make_unique<TSWFActionByteCode>(Hex("07 00")));
    EXPECT_TRUE(ActionListEndsWithEnd(list));
    list.push_back(std::make_unique<TSWFActionByteCode>(Hex("00 07")));
    EXPECT_FALSE(ActionListEndsWithEnd(list));
    list.push_back(std::make_unique<TSWFAction>(0));
    EXPECT_TRUE(ActionListEndsWithEnd(list));
}

TEST(ActionListTest, UnknownCodesAndPseudoCodesAreKeptAsRawBlocks) {
    // 2E: a short code without a class; A5 02 00 AA BB: a long one; FE and FF stand for the
    // library's pseudo-actions and are never parsed as such.
    const auto bytes = Hex("2E  A5 02 00 AA BB  FF 01 00 07  FE 00 00  07");
    auto list = test::ReadActions(bytes);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(ToHex(test::ActionAt<TSWFActionByteCode>(list, 0).Data), "2E");
    EXPECT_EQ(ToHex(test::ActionAt<TSWFActionByteCode>(list, 1).Data), "A5 02 00 AA BB");
    EXPECT_EQ(ToHex(test::ActionAt<TSWFActionByteCode>(list, 2).Data), "FF 01 00 07");
    EXPECT_EQ(ToHex(test::ActionAt<TSWFActionByteCode>(list, 3).Data), "FE 00 00");
    test::ActionAt<TSWFActionStop>(list, 4);
    EXPECT_EQ(ToHex(test::WriteActions(list)), ToHex(bytes));
}

TEST(ActionListTest, ReadingStopsAtTheEndActionOrTheSizeAndAdvancesOverWhatItRead) {
    const auto bytes = Hex("07 06 00 04  07 07 07");
    TBitsEngine be(bytes);
    TSWFActionList list;
    ReadActionList(be, list, bytes.size());
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(be.Position(), 3u);  // the ActionEnd is consumed, not stored

    TSWFActionList bounded;
    ReadActionList(be, bounded, 2);
    EXPECT_EQ(bounded.size(), 2u);
    EXPECT_EQ(be.Position(), 5u);
}

}  // namespace
}  // namespace brv
