// The action script builder: one action per operation, typing and merging of pushed values, jump
// offsets through markers, and the lists of the movie's frames.
#include <gtest/gtest.h>

#include <functional>

#include "BuilderTestSupport.h"
#include "SwfBytes.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "swf/actions/SWFActions.h"

namespace brv {
namespace {

using test::ToHex;
using test::WriteObject;

// The action bytes of a builder: its DoAction tag without header and ActionEnd.
std::string ActionHex(TFlashActionScript& script) {
    // The tag header is little-endian with the length in its low six bits. The value 63 there says
    // that a 32-bit length follows, so the header takes 2 + 4 = 6 bytes instead of 2. The helper
    // expects the script to write a single tag.
    std::vector<uint8_t> tag = WriteObject(script);
    const size_t header = (tag[0] & 63) == 63 ? 6 : 2;
    EXPECT_EQ(tag.back(), 0) << "ActionEnd";
    return ToHex(std::vector<uint8_t>(tag.begin() + header, tag.end() - 1));
}

// Reads the list itself, not the written bytes. Jump markers therefore show up here as 0xFF,
// although they write nothing.
std::vector<uint8_t> Codes(const TFlashActionScript& script) {
    std::vector<uint8_t> codes;
    for (const auto& action : script.ActionList()) {
        codes.push_back(action->ActionCode);
    }
    return codes;
}

TEST(ActionScript, PushedValuesAreTypedByTheirKind) {
    struct Case {
        const char* name;
        TPushValue value;
        const char* bytes;  // the complete ActionPush
        int minVersion;
    };
    // After the code 0x96 and a 16-bit length come a type byte and the value. Integers of each
    // width become type 7 with four bytes, so int8 -1 is sign-extended to FF FF FF FF. A double
    // has its high half first: 1.5 is 3FF80000 00000000, written 00 00 F8 3F and then four zero
    // bytes. Strings and singles need version 4, the other push types version 5. The two sentinel
    // strings are matched by exact case.
    const std::vector<Case> cases = {
        {"empty", TPushValue(), "96 01 00 03", 5},
        {"null", TPushValue(nullptr), "96 01 00 02", 5},
        {"int8", TPushValue(int8_t{-1}), "96 05 00 07 FF FF FF FF", 5},
        {"uint16", TPushValue(uint16_t{2}), "96 05 00 07 02 00 00 00", 5},
        {"int32", TPushValue(int32_t{35}), "96 05 00 07 23 00 00 00", 5},
        {"uint64", TPushValue(uint64_t{7}), "96 05 00 07 07 00 00 00", 5},
        {"single", TPushValue(1.5f), "96 05 00 01 00 00 C0 3F", 4},
        {"double", TPushValue(1.5), "96 09 00 06 00 00 F8 3F 00 00 00 00", 5},
        {"true", TPushValue(true), "96 02 00 05 FF", 5},
        {"false", TPushValue(false), "96 02 00 05 00", 5},
        {"string", TPushValue(std::string("abc")), "96 05 00 00 61 62 63 00", 4},
        {"undefined sentinel", TPushValue(std::string("FlashVar_undefined")), "96 01 00 03", 5},
        {"null sentinel", TPushValue(std::string("FlashVar_null")), "96 01 00 02", 5},
        {"sentinel in another case", TPushValue(std::string("flashvar_null")),
         "96 0F 00 00 66 6C 61 73 68 76 61 72 5F 6E 75 6C 6C 00", 4},
        {"kind without a push type", TPushValue(TPushRawValue{{1, 2}}), "96 00 00", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script for each case: in a shared one the pushes would merge into one action and
        // the version of an earlier case would remain.
        TFlashActionScript script;
        script.Push(c.value);
        EXPECT_EQ(ActionHex(script), c.bytes);
        EXPECT_EQ(script.MinVersion(), c.minVersion);
    }
}

TEST(ActionScript, PushesMergeIntoADirectlyPrecedingPush) {
    TFlashActionScript script;
    script.Push("this");
    // Push returns the action that holds the value, here the one already made for "this". The
    // reference is read again after more actions are added, so an action must stay in place while
    // the list grows.
    TSWFActionPush& first = script.Push(5);
    script.GetVariable();
    // GetVariable stands between, so a new push begins; both values of this call share it.
    TSWFActionPush& second = script.PushValues({std::string("c"), nullptr});
    EXPECT_NE(&first, &second);
    EXPECT_EQ(Codes(script), (std::vector<uint8_t>{0x96, 0x1C, 0x96}));
    ASSERT_EQ(first.Values.size(), 2u);
    EXPECT_EQ(first.Values[0].ValueType, kPushString);
    EXPECT_EQ(first.Values[1].ValueType, kPushInteger);
    EXPECT_EQ(second.Values.size(), 2u);
    EXPECT_EQ(script.MinVersion(), 5);

    // A jump target between two pushes keeps them apart.
    script.PlaceMarker();
    // Merged into the push before the marker, the value 1 would be skipped by a jump to that
    // marker.
    script.Push(1);
    EXPECT_EQ(Codes(script), (std::vector<uint8_t>{0x96, 0x1C, 0x96, 0xFF, 0x96}));
    EXPECT_EQ(script.Count(), 5u);
    EXPECT_EQ(script.Action(4)->ActionCode, 0x96);
    // An index past the end gives null.
    EXPECT_EQ(script.Action(5), nullptr);
}

TEST(ActionScript, SettingAPropertyOfANamedClip) {
    // this.butbox3._visible = false
    TFlashActionScript script;
    script.Push("this");
    script.GetVariable();
    script.Push("butbox3");
    script.GetMember();
    // The name and the value merge into one push of 12 bytes: 10 for the type, "_visible" and its
    // zero, 2 for the boolean. SetMember then finds object, name and value on the stack in that
    // order.
    script.Push("_visible");
    script.Push(false);
    script.SetMember();
    EXPECT_EQ(ActionHex(script),
              "96 06 00 00 74 68 69 73 00 1C 96 09 00 00 62 75 74 62 6F 78 33 00 4E "
              "96 0C 00 00 5F 76 69 73 69 62 6C 65 00 05 00 4F");
}

TEST(ActionScript, OperationsAppendTheirActionWithItsVersion) {
    struct Case {
        const char* name;
        std::function<void(TFlashActionScript&)> add;
        uint8_t code;
        int minVersion;
    };
    const std::vector<Case> cases = {
        {"Add2", [](TFlashActionScript& s) { s.Add2(); }, 0x47, 5},
        {"CallMethod", [](TFlashActionScript& s) { s.CallMethod(); }, 0x52, 5},
        {"GetMember", [](TFlashActionScript& s) { s.GetMember(); }, 0x4E, 5},
        {"GetUrl", [](TFlashActionScript& s) { s.GetUrl("a", "b"); }, 0x83, 3},
        {"GetVariable", [](TFlashActionScript& s) { s.GetVariable(); }, 0x1C, 4},
        {"GotoFrame2", [](TFlashActionScript& s) { s.GotoFrame2(false, 0); }, 0x9F, 4},
        {"Greater", [](TFlashActionScript& s) { s.Greater(); }, 0x67, 6},
        {"Less2", [](TFlashActionScript& s) { s.Less2(); }, 0x48, 5},
        {"Multiply", [](TFlashActionScript& s) { s.Multiply(); }, 0x0C, 4},
        {"Not", [](TFlashActionScript& s) { s.Not(); }, 0x12, 4},
        {"Pop", [](TFlashActionScript& s) { s.Pop(); }, 0x17, 4},
        {"SetMember", [](TFlashActionScript& s) { s.SetMember(); }, 0x4F, 5},
        {"SetVariable", [](TFlashActionScript& s) { s.SetVariable(); }, 0x1D, 4},
        {"Stop", [](TFlashActionScript& s) { s.Stop(); }, 0x07, 3},
        {"Subtract", [](TFlashActionScript& s) { s.Subtract(); }, 0x0B, 4},
        {"If", [](TFlashActionScript& s) { s.If(); }, 0x9D, 4},
    };
    // Version 1 is the floor, so each version in the table comes from the added action alone.
    TFlashActionScript empty;
    EXPECT_EQ(empty.MinVersion(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFlashActionScript script;
        c.add(script);
        EXPECT_EQ(Codes(script), std::vector<uint8_t>{c.code});
        EXPECT_EQ(script.MinVersion(), c.minVersion);
    }
}

TEST(ActionScript, GotoUrlAndStop) {
    TFlashActionScript scene;
    // A scene bias of 0 is left out: one flag byte, 1 for play. With bias 3 the flags are 3 (play
    // and bias present) and the 16-bit bias follows, so the length grows from 1 to 3.
    scene.GotoFrame2(true, 0);
    scene.GotoFrame2(true, 3);
    EXPECT_EQ(ActionHex(scene), "9F 01 00 01 9F 03 00 03 03 00");

    TFlashActionScript timeline;
    timeline.Stop();
    // Becomes two actions: a push of the frame number as an integer, then GotoFrame2 with the play
    // flag and no bias.
    timeline.GotoAndPlay(2);
    timeline.GetUrl("a.htm", "_blank");
    EXPECT_EQ(ActionHex(timeline),
              "07 96 05 00 07 02 00 00 00 9F 01 00 01 "
              "83 0D 00 61 2E 68 74 6D 00 5F 62 6C 61 6E 6B 00");
}

TEST(ActionScript, GuardedUpdateJumpsOverItsBody) {
    // if (currscroll > 0) currscroll = currscroll - 1
    TFlashActionScript script;
    script.Push("currscroll");
    script.GetVariable();
    script.Push(0);
    script.Greater();
    // If jumps when the value on the stack is true, so the condition is inverted to skip the body
    // when currscroll is not above 0.
    script.Not();
    TSWFActionIf& skip = script.If();
    // The first name stays on the stack for SetVariable at the end; GetVariable uses up the
    // second.
    script.Push("currscroll");
    script.Push("currscroll");
    script.GetVariable();
    script.Push(1);
    script.Subtract();
    script.SetVariable();
    // The marker belongs to the If and has to be placed after the last action of the body, since
    // its place in the list decides how far the jump goes.
    script.PlaceMarker(&skip.Marker(), false);
    // The If skips 38 bytes: the push of two names (27), GetVariable, the push of 1 (8),
    // Subtract and SetVariable.
    EXPECT_EQ(ActionHex(script),
              "96 0C 00 00 63 75 72 72 73 63 72 6F 6C 6C 00 1C 96 05 00 07 00 00 00 00 67 12 "
              "9D 02 00 26 00 "
              "96 18 00 00 63 75 72 72 73 63 72 6F 6C 6C 00 00 63 75 72 72 73 63 72 6F 6C 6C 00 "
              "1C 96 05 00 07 01 00 00 00 0B 1D");
    // The script needs the highest version among its actions: Greater asks for 6, the integer
    // pushes for 5, the rest for 4.
    EXPECT_EQ(script.MinVersion(), 6);
    // Written again, the same bytes.
    EXPECT_EQ(WriteObject(script), WriteObject(script));
}

TEST(ActionScript, MarkersRightAfterAndBeforeTheirJump) {
    TFlashActionScript nothingSkipped;
    // Offsets count from the end of the If, so a marker directly behind it gives 0.
    TSWFActionIf& branch = nothingSkipped.If();
    nothingSkipped.PlaceMarker(&branch.Marker(), false);
    EXPECT_EQ(ActionHex(nothingSkipped), "9D 02 00 00 00");

    TFlashActionScript loop;
    // Called without a marker, PlaceMarker makes one and marks it for a backward jump. It has to
    // be placed before the Stop to be the top of the loop.
    TSWFOffsetMarker& top = loop.PlaceMarker();
    EXPECT_TRUE(top.JumpToBack);
    loop.Stop();
    // The If takes 5 bytes and the Stop 1; -6 as a little-endian 16-bit number is FA FF.
    loop.If().SetMarker(&top);
    // Back over the Stop and the If itself: -6.
    EXPECT_EQ(ActionHex(loop), "07 9D 02 00 FA FF");
}

TEST(ActionScript, WrapsAForeignListAndCopiesWithItsMarkers) {
    TSWFActionList list;
    {
        // The builder only borrows the list here, so its end must not destroy the actions in it.
        TFlashActionScript wrapper(nullptr, list);
        EXPECT_FALSE(wrapper.OwnsList());
        wrapper.Stop();
    }
    EXPECT_EQ(list.size(), 1u);  // the list outlives its builder

    TFlashActionScript source;
    TSWFActionIf& branch = source.If();
    source.Stop();
    source.PlaceMarker(&branch.Marker(), false);
    TFlashActionScript copy(nullptr, list);
    // The copy began on the foreign list. Assign moves it to a list of its own, so the Stop
    // already in the foreign one stays there alone.
    copy.Assign(source);
    EXPECT_TRUE(copy.OwnsList());  // the source owns its list: so does the copy
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(WriteObject(copy), WriteObject(source));
    // The copied jump still skips exactly the one-byte Stop, so its marker came along at the same
    // place.
    EXPECT_EQ(ActionHex(copy), "9D 02 00 01 00 07");
}

TEST(ActionScript, MovieFrameActionsBelongToTheFrameTheyAreClosedWith) {
    TFlashMovie movie(0, 0, 2000, 2000, 12);
    TFlashActionScript& first = movie.FrameActions();
    // Until the frame is closed, each call returns the same builder, so actions from several
    // places gather in one DoAction.
    EXPECT_EQ(&movie.FrameActions(), &first);
    EXPECT_EQ(first.Owner(), &movie);
    first.Push(1);
    first.Greater();
    movie.SetFrameLabel("top");
    // Closes two frames. The actions go before the first ShowFrame, and the second frame gets
    // none.
    movie.ShowFrame(2);
    EXPECT_TRUE(movie.FrameActions().ActionList().empty());  // a new frame, new actions
    movie.FrameActions().Stop();
    movie.ShowFrame();
    // The body and the raised version are read only after this call, which builds them from the
    // objects.
    movie.MakeData();
    // FrameLabel, DoAction, ShowFrame, ShowFrame, DoAction, ShowFrame, End.
    EXPECT_EQ(test::TagCodes(movie.Body()), (std::vector<uint16_t>{43, 12, 1, 1, 12, 1, 0}));
    EXPECT_EQ(movie.Version(), 6);  // ActionGreater
}

}  // namespace
}  // namespace brv
