// Button tags: DefineButton, DefineButton2 with its conditional actions, DefineButtonSound and
// DefineButtonCxform.
#include <gtest/gtest.h>

#include "CharCases.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/chars/buttons/SWFDefineButton.h"
#include "swf/chars/buttons/SWFDefineButton2.h"
#include "swf/chars/buttons/SWFDefineButtonCxform.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"
#include "swf/tags/SWFFilters.h"

namespace brv {

using test::Hex;
using test::ToHex;

namespace {

TSWFButtonRecord Record(uint8_t states, uint16_t id, uint16_t depth) {
    TSWFButtonRecord record;
    record.States = states;
    record.CharacterID = id;
    record.PlaceDepth = depth;
    return record;
}

TSWFActionList Raw(const std::string& hex) {
    TSWFActionList list;
    list.push_back(std::make_unique<TSWFActionByteCode>(Hex(hex)));
    return list;
}

TSWFButtonCondAction CondAction(uint16_t conditions, uint8_t key, const std::string& actions) {
    TSWFButtonCondAction condAction;
    condAction.Conditions = conditions;
    condAction.KeyCode = key;
    condAction.Actions = Raw(actions);
    return condAction;
}

std::unique_ptr<TSWFDefineButton2> TwoConditionButton() {
    auto button = std::make_unique<TSWFDefineButton2>();
    button->ButtonID = 5;
    button->TrackAsMenu = true;
    TSWFButtonRecord record = Record(ButtonState::Over | ButtonState::Up, 2, 1);
    record.ColorTransform().SetAddR(255);
    button->ButtonRecords.push_back(record);
    button->CondActions.push_back(
        CondAction(ButtonCondition::OverDownToOverUp | ButtonCondition::OverDownToIdle, 0, "07"));
    button->CondActions.push_back(
        CondAction(ButtonCondition::IdleToOverUp | ButtonCondition::OutDownToOverDown, 13, "06"));
    return button;
}

}  // namespace

std::vector<TTagCase> CharButtonCases() {
    return {
        // 7 * 64 + 17 = 0x1D1. ID 3; record Over (file bit 0x02), character 1, depth 1, identity
        // matrix; record Down | HitTest (0x04 | 0x08); 0 byte; the raw action 07; ActionEnd.
        // MinVersion 4: a raw block's.
        {"DefineButton", 4,
         [] {
             auto button = std::make_unique<TSWFDefineButton>();
             button->ButtonID = 3;
             button->ButtonRecords = {Record(ButtonState::Over, 1, 1),
                                      Record(ButtonState::Down | ButtonState::HitTest, 2, 2)};
             button->Actions = Raw("07");
             return button;
         },
         "D1 01  03 00  02 01 00 01 00 00  0C 02 00 02 00 00  00  07  00"},
        // 7 * 64 + 10: no records; a push whose payload holds a 0 byte, then a stop: the raw
        // block runs to the ActionEnd after them.
        {"DefineButton with a push", 4,
         [] {
             auto button = std::make_unique<TSWFDefineButton>();
             button->ButtonID = 5;
             button->Actions = Raw("96 02 00 04 00 07");
             return button;
         },
         "CA 01  05 00  00  96 02 00 04 00 07  00"},
        // 34 * 64 + 13 = 0x88D. ID 4; TrackAsMenu 0; ActionOffset 0 (no conditional actions);
        // record Up, character 1, depth 1, identity matrix, empty CXFORM 00; 0 byte.
        {"DefineButton2 without actions", 3,
         [] {
             auto button = std::make_unique<TSWFDefineButton2>();
             button->ButtonID = 4;
             button->ButtonRecords = {Record(ButtonState::Up, 1, 1)};
             return button;
         },
         "8D 08  04 00  00  00 00  01 01 00 01 00 00 00  00"},
        // 34 * 64 + 30 = 0x89E. ID 5; TrackAsMenu 1; ActionOffset 15 (2 + record 12 + 1);
        // record Over | Up = 03, character 2, depth 1, identity matrix, CXFORM with alpha:
        // 1 0 1001 (add, 9 bits) 255 0 0 0 -> A5 FE 00 00 00 00; 0 byte.
        // Condition record 1: size 6; release + OverDownToIdle = 08 01; 07; ActionEnd.
        // Condition record 2 (last): size 0; OutDownToOverDown (0x20 in the first byte) +
        // IdleToOverUp (0x01), key 13 in bits 7..1 (1A); 06; ActionEnd.
        {"DefineButton2 with two conditions", 3, [] { return TwoConditionButton(); },
         "9E 08  05 00  01  0F 00  03 02 00 01 00 00 A5 FE 00 00 00 00  00"
         "  06 00 08 01 07 00  00 00 21 1A 06 00"},
        // 34 * 64 + 25 = 0x899. ID 6; record with a filter list (0x10) and a blend mode (0x20):
        // Up; empty CXFORM; one blur filter (ID 1): BlurX 2.0, BlurY 2.0, 1 pass (00001 000);
        // blend mode 3.
        {"DefineButton2 with filters and blend mode", 3,
         [] {
             auto button = std::make_unique<TSWFDefineButton2>();
             button->ButtonID = 6;
             TSWFButtonRecord record = Record(ButtonState::Up, 1, 1);
             record.BlendMode = 3;
             auto& blur = record.Filters.emplace().Add<TSWFBlurFilter>();
             blur.BlurX = blur.BlurY = 2.0;
             blur.Passes = 1;
             button->ButtonRecords.push_back(record);
             return button;
         },
         "99 08  06 00  00  00 00  31 01 00 01 00 00 00  01 01 00 00 02 00 00 00 02 00 08  03"
         "  00"},
        // 17 * 64 + 11 = 0x44B. ID 3; no sound on roll out; sound 2 with no options on roll
        // over; none on press and release.
        {"DefineButtonSound roll over only", 2,
         [] {
             auto sounds = std::make_unique<TSWFDefineButtonSound>();
             sounds->ButtonID = 3;
             sounds->Sound(TButtonSoundEvent::IdleToOverUp).SoundID = 2;
             return sounds;
         },
         "4B 04  03 00  00 00  02 00 00  00 00  00 00"},
        // 23 * 64 + 7 = 0x5C7. ID 3; CXFORM without alpha: 0 1 1010 (multiply, 10 bits)
        // 128 256 0 -> 68 80 40 00 00.
        {"DefineButtonCxform", 2,
         [] {
             auto cxform = std::make_unique<TSWFDefineButtonCxform>();
             cxform->ButtonID = 3;
             cxform->ColorTransform.SetMultR(128);
             cxform->ColorTransform.SetMultG(256);
             cxform->ColorTransform.SetMultB(0);
             return cxform;
         },
         "C7 05  03 00  68 80 40 00 00"},
    };
}

INSTANTIATE_TEST_SUITE_P(CharButtons, TagGolden, ::testing::ValuesIn(CharButtonCases()), CaseName);

namespace {

TEST(CharButton, Button2ReadsItsRecordsAndConditionsBack) {
    auto original = TwoConditionButton();
    const auto bytes = test::WriteTag(*original);
    EXPECT_EQ(original->ActionOffset, 15);
    TSWFDefineButton2 button;
    test::ReadTag(bytes, button);
    EXPECT_TRUE(button.TrackAsMenu);
    ASSERT_EQ(button.ButtonRecords.size(), 1u);
    const TSWFButtonRecord& record = button.ButtonRecords[0];
    EXPECT_EQ(record.States, ButtonState::Over | ButtonState::Up);
    ASSERT_NE(record.FindColorTransform(), nullptr);
    EXPECT_EQ(record.FindColorTransform()->AddR(), 255);
    ASSERT_EQ(button.CondActions.size(), 2u);
    EXPECT_EQ(button.CondActions[0].Conditions,
              ButtonCondition::OverDownToOverUp | ButtonCondition::OverDownToIdle);
    EXPECT_EQ(button.CondActions[1].Conditions,
              ButtonCondition::IdleToOverUp | ButtonCondition::OutDownToOverDown);
    EXPECT_EQ(button.CondActions[1].KeyCode, 13);
    ASSERT_EQ(button.ActionLists().size(), 2u);
    EXPECT_EQ(button.ActionLists()[1]->size(), 1u);
}

TEST(CharButton, EveryConditionHasItsOwnBit) {
    // Each condition alone, as the 16 bits of the record (first byte high).
    const std::pair<uint16_t, uint16_t> cases[] = {
        {ButtonCondition::IdleToOverDown, 0x8000},    {ButtonCondition::OutDownToIdle, 0x4000},
        {ButtonCondition::OutDownToOverDown, 0x2000}, {ButtonCondition::OverDownToOutDown, 0x1000},
        {ButtonCondition::OverDownToOverUp, 0x0800},  {ButtonCondition::OverUpToOverDown, 0x0400},
        {ButtonCondition::OverUpToIdle, 0x0200},      {ButtonCondition::IdleToOverUp, 0x0100},
        {ButtonCondition::OverDownToIdle, 0x0001},
    };
    for (const auto& [condition, wire] : cases) {
        TSWFButtonCondAction condAction;
        condAction.Conditions = condition;
        std::vector<uint8_t> out;
        TBitsEngine be = TBitsEngine::Writer(out);
        condAction.WriteToStream(be, true);
        EXPECT_EQ(ToHex(out),
                  ToHex({0, 0, static_cast<uint8_t>(wire >> 8), static_cast<uint8_t>(wire), 0}))
            << condition;
        TBitsEngine in{std::span<const uint8_t>(out)};
        TSWFButtonCondAction read;
        EXPECT_EQ(read.ReadFromStream(in, false), 0);
        EXPECT_EQ(read.Conditions, condition);
    }
}

TEST(CharButton, ButtonRecordsOfDefineButtonCarryNoColourTransform) {
    TSWFDefineButton button;
    button.ButtonID = 1;
    TSWFButtonRecord record = Record(ButtonState::Up, 1, 1);
    record.ColorTransform().SetMultR(10);
    record.BlendMode = 0;
    button.ButtonRecords.push_back(record);
    // 7 * 64 + 10: flags 01 only; character, depth, matrix; 0; no actions; ActionEnd.
    EXPECT_EQ(ToHex(test::WriteTag(button)), ToHex(Hex("CA 01  01 00  01 01 00 01 00 00  00  00")));
}

TEST(CharButton, ParsedActionsAreReadUpToTheirEnd) {
    TSWFDefineButton button;
    button.SetReadOptions(6, true);
    test::ReadTag(Hex(CharButtonCases()[0].Bytes), button);
    ASSERT_EQ(button.Actions.size(), 1u);
    EXPECT_EQ(button.Actions[0]->ActionCode, 0x07);
}

TEST(CharButton, ButtonSoundWithAZeroSoundIdWritesNoSound) {
    TSWFDefineButtonSound sounds;
    sounds.ButtonID = 1;
    sounds.Sound(TButtonSoundEvent::OverUpToIdle);  // created, but sound ID 0
    TSWFStartSound& press = sounds.Sound(TButtonSoundEvent::OverUpToOverDown);
    press.SoundID = 7;
    press.SetLoopCount(2);
    // 17 * 64 + 13: none; none; sound 7 with 2 loops (flags 04); none.
    const auto bytes = test::WriteTag(sounds);
    EXPECT_EQ(ToHex(bytes), ToHex(Hex("4D 04  01 00  00 00  00 00  07 00 04 02 00  00 00")));

    TSWFDefineButtonSound read;
    test::ReadTag(bytes, read);
    EXPECT_EQ(read.FindSound(TButtonSoundEvent::OverUpToIdle), nullptr);
    ASSERT_NE(read.FindSound(TButtonSoundEvent::OverUpToOverDown), nullptr);
    EXPECT_EQ(read.FindSound(TButtonSoundEvent::OverUpToOverDown)->LoopCount(), 2);
}

}  // namespace
}  // namespace brv
