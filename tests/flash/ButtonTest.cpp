// Buttons: state records, the condition lists and the one action builder that is pointed at them,
// the roll-over sound, and the tags a button writes.
#include <gtest/gtest.h>

#include "BuilderTestSupport.h"
#include "SwfBytes.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashButton.h"
#include "flash/FlashMovie.h"
#include "flash/FlashSprite.h"
#include "swf/SwfError.h"
#include "swf/chars/buttons/SWFDefineButton2.h"

namespace brv {
namespace {

using test::ToHex;
using test::TPlainCharacter;
using test::WriteObject;

struct ButtonMovie {
    TFlashMovie movie{0, 0, 2000, 2000, 12};
    TPlainCharacter* shape = movie.AddCharacter<TPlainCharacter>();  // ID 1
    TFlashButton* button = movie.AddButton(false, true);             // ID 2

    std::vector<TSWFButtonCondAction>& Lists() {
        return static_cast<TSWFDefineButton2&>(button->ButtonTag()).CondActions;
    }
};

TEST(Button, ReleaseActionOnAHitArea) {
    ButtonMovie m;
    EXPECT_EQ(m.movie.Buttons, std::vector<TFlashButton*>{m.button});
    m.button->AddShapeRecord(*m.shape, ButtonState::HitTest, 1);
    m.button->OnRelease().Stop();
    EXPECT_EQ(m.button->MinVersion(), 3);
    // DefineButton2 (19 bytes): ID 2, TrackAsMenu 0, ActionOffset 10; record HitTest, character
    // 1, depth 1, identity MATRIX, empty CXFORM; end of records; the last condition record:
    // size 0, OverDownToOverUp, Stop, ActionEnd. No DefineButtonSound follows.
    EXPECT_EQ(ToHex(WriteObject(*m.button)),
              "93 08 02 00 00 0A 00 08 01 00 01 00 00 00 00 00 00 08 00 07 00");
}

TEST(Button, RecordsCarryStatesDepthAndAColourTransform) {
    ButtonMovie m;
    TFlashSprite* face = m.movie.AddSprite();
    TSWFButtonRecord& hit = m.button->AddShapeRecord(*m.shape, ButtonState::HitTest, 1);
    EXPECT_TRUE(hit.HasColorTransform());
    TSWFButtonRecord& over =
        m.button->AddSpriteRecord(*face, ButtonState::Down | ButtonState::Over, 2);
    EXPECT_EQ(over.CharacterID, face->CharacterID());
    EXPECT_EQ(over.States, ButtonState::Down | ButtonState::Over);
    EXPECT_EQ(over.PlaceDepth, 2);
    EXPECT_EQ(over.Matrix, TSWFMatrix());
    EXPECT_EQ(m.button->ButtonTag().ButtonRecords.size(), 2u);

    TFlashButton* basic = m.movie.AddButton(false, false);
    EXPECT_FALSE(basic->AddShapeRecord(*m.shape, ButtonState::Up, 1).HasColorTransform());
}

TEST(Button, EachConditionGetsOneListInTheOrderFirstAskedFor) {
    ButtonMovie m;
    TFlashActionScript& release = m.button->OnRelease();
    EXPECT_EQ(&m.button->OnRollOver(), &release);  // one builder, re-pointed
    m.button->OnRelease();
    m.button->OnRollOut();
    ASSERT_EQ(m.Lists().size(), 3u);
    EXPECT_EQ(m.Lists()[0].Conditions, ButtonCondition::OverDownToOverUp);
    EXPECT_EQ(m.Lists()[1].Conditions, ButtonCondition::IdleToOverUp);
    EXPECT_EQ(m.Lists()[2].Conditions, ButtonCondition::OverUpToIdle);
    EXPECT_EQ(m.Lists()[0].KeyCode, 0);

    EXPECT_EQ(m.button->CondActions(ButtonCondition::OverDownToOverUp, false), &m.Lists()[0]);
    EXPECT_EQ(m.button->CondActions(ButtonCondition::OverUpToOverDown, false), nullptr);
    ASSERT_EQ(m.Lists().size(), 3u);
    // A list for several conditions answers for each of them.
    m.button->AddCondAction(ButtonCondition::OutDownToIdle | ButtonCondition::OverDownToIdle);
    EXPECT_EQ(m.button->CondActions(ButtonCondition::OverDownToIdle, true), &m.Lists()[3]);
    EXPECT_EQ(m.Lists().size(), 4u);
}

TEST(Button, TheBuilderAppendsToTheListAskedForLast) {
    ButtonMovie m;
    TFlashActionScript& release = m.button->OnRelease();
    release.Stop();
    m.button->OnRollOver();
    release.Push("appended");  // goes to the roll-over list
    EXPECT_EQ(m.Lists()[0].Actions.size(), 1u);
    EXPECT_EQ(m.Lists()[1].Actions.size(), 1u);
    EXPECT_EQ(m.Lists()[1].Actions[0]->ActionCode, 0x96);

    // The builder keeps to its list when more lists are added (the lists may move in memory).
    for (int i = 0; i < 20; ++i) {
        m.button->AddCondAction(ButtonCondition::IdleToOverDown);
    }
    release.Stop();
    EXPECT_EQ(m.Lists()[1].Actions.size(), 2u);
}

TEST(Button, RollOverSoundAddsADefineButtonSound) {
    ButtonMovie m;
    m.button->AddShapeRecord(*m.shape, ButtonState::HitTest, 1);
    EXPECT_EQ(test::TagCodes(WriteObject(*m.button)), std::vector<uint16_t>{34});

    m.button->RollOverSound().SoundID = 7;
    EXPECT_EQ(&m.button->RollOverSound(), &m.button->RollOverSound());
    const auto bytes = WriteObject(*m.button);
    EXPECT_EQ(test::TagCodes(bytes), (std::vector<uint16_t>{34, 17}));
    // DefineButtonSound (17, 11 bytes): button 2; no roll-out sound; the roll-over sound 7 with
    // empty sound info; no press or release sound.
    const std::vector<uint8_t> sound(bytes.end() - 13, bytes.end());
    EXPECT_EQ(ToHex(sound), "4B 04 02 00 00 00 07 00 00 00 00 00 00");
}

TEST(Button, BasicButtonHasOnlyReleaseActions) {
    TFlashMovie movie(0, 0, 2000, 2000, 12);
    auto* shape = movie.AddCharacter<TPlainCharacter>();
    TFlashButton* button = movie.AddButton(false, false);
    EXPECT_FALSE(button->Advanced());
    EXPECT_EQ(button->MinVersion(), 1);
    button->AddShapeRecord(*shape, ButtonState::Up | ButtonState::HitTest, 1);
    button->OnRelease().Stop();
    EXPECT_EQ(button->CondActions(ButtonCondition::IdleToOverUp, true), nullptr);
    try {
        button->OnRollOver();
        FAIL() << "a basic button has no roll-over actions";
    } catch (const SwfError& e) {
        EXPECT_NE(std::string(e.what()).find("button 2"), std::string::npos) << e.what();
    }
    // DefineButton (7, 11 bytes): ID 2; record Up and HitTest, character 1, depth 1, identity
    // MATRIX; end of records; Stop; ActionEnd.
    EXPECT_EQ(ToHex(WriteObject(*button)), "CB 01 02 00 09 01 00 01 00 00 00 07 00");
}

TEST(Button, TrackAsMenuAndAssign) {
    TFlashMovie movie(0, 0, 2000, 2000, 12);
    TFlashButton* menu = movie.AddButton(true, true);
    EXPECT_TRUE(static_cast<TSWFDefineButton2&>(menu->ButtonTag()).TrackAsMenu);
    menu->OnRollOver().Stop();
    menu->RollOverSound().SoundID = 3;

    TFlashButton copy(false, false);
    copy.Assign(*menu);
    EXPECT_TRUE(copy.Advanced());
    EXPECT_EQ(copy.CharacterID(), menu->CharacterID());
    EXPECT_EQ(WriteObject(copy), WriteObject(*menu));
}

}  // namespace
}  // namespace brv
