// Jumps, blocks and function bodies whose offsets come from markers: writing, parsing (markers
// placed at the targets), copying.
#include <gtest/gtest.h>

#include "ActionTestHelpers.h"
#include "SwfBytes.h"

namespace brv {
namespace {

using test::ActionAt;
using test::Append;
using test::Hex;
using test::ToHex;

// ---------------------------------------------------------------- writing

TEST(ActionMarkerWriteTest, ForwardIfOverThreeStopsWritesOffsetThree) {
    // The list owns the actions and markers in order. A marker writes no bytes of its own; it only
    // stands for the position between its neighbours.
    TSWFActionList list;
    auto& jump = Append<TSWFActionIf>(list);
    for (int i = 0; i < 3; ++i) {
        Append<TSWFActionStop>(list);
    }
    // Moves the marker that the If held to the end of the list. The If ends at byte 5 and the
    // marker stands at byte 8, so the offset is 8 - 5 = 3.
    PlaceMarker(list, &jump.Marker(), false);
    // If (9D, length 2, offset 3 from the end of the If), then three Stops.
    EXPECT_EQ(ToHex(test::WriteActions(list)), "9D 02 00 03 00 07 07 07");
}

// A backward target has to be in the list before its jump is appended. Given nullptr, PlaceMarker
// makes the marker itself and returns it for SetMarker.
TEST(ActionMarkerWriteTest, BackwardJumpToAMarkerJustBeforeItWritesMinusFive) {
    TSWFActionList list;
    TSWFOffsetMarker& marker = PlaceMarker(list, nullptr, true);
    Append<TSWFActionJump>(list).SetMarker(&marker);
    // -5 = FB FF: from the end of the jump back over its own 5 bytes.
    EXPECT_EQ(ToHex(test::WriteActions(list)), "99 02 00 FB FF");
}

TEST(ActionMarkerWriteTest, OneBackwardMarkerServesSeveralJumps) {
    TSWFActionList list;
    Append<TSWFActionStop>(list);
    // The marker stands at byte 1, behind the Stop. Both branches only refer to it, and each
    // measures from its own end.
    TSWFOffsetMarker& loop = PlaceMarker(list, nullptr, true);
    Append<TSWFActionPlay>(list);
    Append<TSWFActionIf>(list).SetMarker(&loop);
    Append<TSWFActionJump>(list).SetMarker(&loop);
    // If ends at 7: 1 - 7 = -6 (FA FF); Jump ends at 12: 1 - 12 = -11 (F5 FF).
    EXPECT_EQ(ToHex(test::WriteActions(list)), "07 06 9D 02 00 FA FF 99 02 00 F5 FF");
}

// The placed marker alone would give an offset of 1, the length of the Stop. SetBranchOffset sets
// StaticOffset, and the 9 is then written although it points past the block.
TEST(ActionMarkerWriteTest, ExplicitOffsetWinsOverTheMarker) {
    TSWFActionList list;
    auto& jump = Append<TSWFActionIf>(list);
    Append<TSWFActionStop>(list);
    PlaceMarker(list, &jump.Marker(), false);
    jump.SetBranchOffset(9);
    EXPECT_TRUE(jump.StaticOffset);
    EXPECT_EQ(ToHex(test::WriteActions(list)), "9D 02 00 09 00 07");
}

TEST(ActionMarkerWriteTest, MarkerThatIsNeverWrittenLeavesTheFieldZero) {
    TSWFActionList list;
    // Calling Marker() gives the jump a marker of its own, but nothing puts it in the list, so no
    // position is known when the jump is written.
    auto& jump = Append<TSWFActionJump>(list);
    jump.Marker().JumpToBack = false;
    Append<TSWFActionStop>(list);
    EXPECT_EQ(ToHex(test::WriteActions(list)), "99 02 00 00 00 07");
}

// Markers must not carry positions over from an earlier write. The second pass starts at byte 2,
// so a position left from the first would shift the offsets; as distances they stay 6 - 5 = 1 and
// 6 - 11 = -5.
TEST(ActionMarkerWriteTest, WritingTwiceGivesTheSameBytes) {
    TSWFActionList list;
    auto& jump = Append<TSWFActionIf>(list);
    Append<TSWFActionStop>(list);
    PlaceMarker(list, &jump.Marker(), false);
    TSWFOffsetMarker& back = PlaceMarker(list, nullptr, true);
    Append<TSWFActionJump>(list).SetMarker(&back);
    const auto first = test::WriteActions(list);
    std::vector<uint8_t> second = Hex("AA BB");  // written after other bytes this time
    TBitsEngine be = TBitsEngine::Writer(second);
    WriteActionList(be, list);
    EXPECT_EQ(ToHex(first), "9D 02 00 01 00 07 99 02 00 FB FF");
    EXPECT_EQ(ToHex(second), "AA BB " + ToHex(first));
}

// CodeSize runs from the end of the function action to its marker. The first action ends at 9 with
// its marker at 11, giving 2; the second ends at 22 with its marker at 23, giving 1. The marker
// therefore has to be placed before the next function is appended.
TEST(ActionMarkerWriteTest, FunctionBodiesAreMeasuredByTheirMarkers) {
    TSWFActionList list;
    auto& function = Append<TSWFActionDefineFunction>(list);
    function.FunctionName = "f";
    Append<TSWFActionStop>(list);
    Append<TSWFActionStop>(list);
    PlaceMarker(list, &function.Marker(), false);
    auto& function2 = Append<TSWFActionDefineFunction2>(list);
    function2.RegisterCount = 2;
    function2.PreloadThis = true;
    Append<TSWFActionPlay>(list);
    PlaceMarker(list, &function2.Marker(), false);
    // DefineFunction: "f" 0 | 0 params | CodeSize 2; body 6. Two Stops.
    // DefineFunction2: "" 0 | 0 params | RegisterCount 2 | flags 01 (PreloadThis) | 00 |
    // CodeSize 1; body 8. One Play.
    EXPECT_EQ(ToHex(test::WriteActions(list)), ToHex(Hex("9B 06 00 66 00 00 00 02 00  07 07"
                                                         "8E 08 00 00 00 00 02 01 00 01 00  06")));
}

// The 12 does not reach the output: the last two bytes, CodeSize, are zero because no marker was
// placed to measure a body.
TEST(ActionMarkerWriteTest, FunctionWithoutMarkerOrExplicitSizeWritesCodeSizeZero) {
    TSWFActionDefineFunction function;
    function.CodeSize = 12;  // set directly: not explicit
    EXPECT_EQ(ToHex(test::WriteAction(function)), "9B 05 00 00 00 00 00 00");
}

// The With ends at byte 5 and its marker stands at byte 7, so the block size is 2.
TEST(ActionMarkerWriteTest, WithBlockIsMeasuredByItsMarker) {
    TSWFActionList list;
    auto& with = Append<TSWFActionWith>(list);
    Append<TSWFActionStop>(list);
    Append<TSWFActionPlay>(list);
    PlaceMarker(list, &with.Marker(), false);
    EXPECT_EQ(ToHex(test::WriteActions(list)), "94 02 00 02 00 07 06");
}

// Try { Stop } catch (e) { Play Play } finally { NextFrame x3 }.
TSWFActionList TryCatchFinally() {
    // Each marker closes its block, and the next block is measured from it, so the order of the
    // calls matters. The Try action takes 12 bytes and the markers stand at 13, 15 and 18, which
    // gives the sizes 1, 2 and 3. In the list they have the indexes 2, 5 and 9, which the copy
    // test relies on.
    TSWFActionList list;
    auto& block = Append<TSWFActionTry>(list);
    block.CatchBlock = block.FinallyBlock = true;
    block.CatchName = "e";
    Append<TSWFActionStop>(list);
    PlaceMarker(list, &block.TryMarker(), false);
    Append<TSWFActionPlay>(list);
    Append<TSWFActionPlay>(list);
    PlaceMarker(list, &block.CatchMarker(), false);
    for (int i = 0; i < 3; ++i) {
        Append<TSWFActionNextFrame>(list);
    }
    PlaceMarker(list, &block.FinallyMarker(), false);
    return list;
}

// Flags 03 | TrySize 1, CatchSize 2, FinallySize 3 | "e" 0 ; the blocks.
constexpr const char* kTryCatchFinally = "8F 09 00 03 01 00 02 00 03 00 65 00  07  06 06  04 04 04";

TEST(ActionMarkerWriteTest, TryBlocksAreMeasuredByTheirMarkers) {
    auto list = TryCatchFinally();
    EXPECT_EQ(ToHex(test::WriteActions(list)), ToHex(Hex(kTryCatchFinally)));
}

// With no catch block, the finally block starts at the try marker: the Try ends at 11, the markers
// stand at 12 and 14, so the sizes are 1 and 2 and the catch size stays 0. The register byte is
// written although CatchBlock is off.
TEST(ActionMarkerWriteTest, TryWithoutCatchMeasuresFinallyFromTheTryBlock) {
    TSWFActionList list;
    auto& block = Append<TSWFActionTry>(list);
    block.FinallyBlock = true;
    block.CatchInRegister = true;
    block.CatchRegister = 1;
    Append<TSWFActionStop>(list);
    PlaceMarker(list, &block.TryMarker(), false);
    Append<TSWFActionPlay>(list);
    Append<TSWFActionPlay>(list);
    PlaceMarker(list, &block.FinallyMarker(), false);
    // Flags 06 (CatchInRegister, FinallyBlock) | 1, 0, 2 | register 1.
    EXPECT_EQ(ToHex(test::WriteActions(list)), "8F 08 00 06 01 00 00 00 02 00 01 07 06 06");
}

// ---------------------------------------------------------------- parsing

struct TPlacementCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    const char* Bytes;
    // The parsed list: the class of each action, markers as "M:<label>".
    std::vector<std::string> Expected;
};

// Markers are recognised by their class and shown with their label, so comparing two lists checks
// the order, the places and the numbering at once.
std::string Describe(const TSWFAction& action) {
    if (const auto* marker = dynamic_cast<const TSWFOffsetMarker*>(&action)) {
        return "M:" + marker->Label;
    }
    return ActionName(action.ActionCode);
}

// Every row goes through all tests of ActionMarkerPlacementTest, so its bytes must also come out
// unchanged when written again. Labels are numbered in the order of the jumps, not of the places:
// in TwoForwardOnOnePlace the first If ends at 5 and skips 6, the second ends at 10 and skips 1,
// so both land on 11, and label 2 stands before label 1.
const TPlacementCase kPlacements[] = {
    {"ForwardAfterOneShortAction", "99 02 00 01 00  07", {"ActionJump", "ActionStop", "M:label 1"}},
    {"ForwardOverThreeStops",
     "9D 02 00 03 00  07 07 07  06",
     {"ActionIf", "ActionStop", "ActionStop", "ActionStop", "M:label 1", "ActionPlay"}},
    {"BackwardToItself", "99 02 00 FB FF", {"M:label 1", "ActionJump"}},
    // -6 from the end of the jump at 7 lands on the second Stop, at 1.
    {"BackwardOverOneAction",
     "07 07 99 02 00 FA FF",
     {"ActionStop", "M:label 1", "ActionStop", "ActionJump"}},
    {"ZeroOffsetPlacesNothing", "9D 02 00 00 00 07", {"ActionIf", "ActionStop"}},
    // Both land on 6: the forward marker is placed first, the backward one after it.
    {"ForwardAndBackwardOnOnePlace",
     "9D 02 00 01 00  07  99 02 00 FB FF",
     {"ActionIf", "ActionStop", "M:label 1", "M:label 2", "ActionJump"}},
    // Two forward markers on one place: the later jump's marker comes first.
    {"TwoForwardOnOnePlace",
     "9D 02 00 06 00  9D 02 00 01 00  07",
     {"ActionIf", "ActionIf", "ActionStop", "M:label 2", "M:label 1"}},
    {"WithBlock", "94 02 00 01 00 07 06", {"ActionWith", "ActionStop", "M:label 1", "ActionPlay"}},
    {"DefineFunction",
     "9B 06 00 66 00 00 00 02 00  07 07  06",
     {"ActionDefineFunction", "ActionStop", "ActionStop", "M:label 1", "ActionPlay"}},
    {"DefineFunction2",
     "8E 08 00 00 00 00 02 01 00 01 00  06",
     {"ActionDefineFunction2", "ActionPlay", "M:label 1"}},
    {"TryCatchFinally",
     kTryCatchFinally,
     {"ActionTry", "ActionStop", "M:Try 1", "ActionPlay", "ActionPlay", "M:Catch 1",
      "ActionNextFrame", "ActionNextFrame", "ActionNextFrame", "M:Finally 1"}},
    // Try numbers count the Try actions; plain labels count on their own.
    {"TwoTriesAndAJump",
     "8F 08 00 04 01 00 00 00 00 00 01  07  99 02 00 01 00  07"
     "8F 08 00 04 01 00 00 00 00 00 01  06",
     {"ActionTry", "ActionStop", "M:Try 1", "ActionJump", "ActionStop", "M:label 1", "ActionTry",
      "ActionPlay", "M:Try 2"}},
    // An empty catch block ends where the try block ends; its marker follows the try block's.
    {"TryWithEmptyCatch",
     "8F 09 00 03 01 00 00 00 02 00 65 00  07  06 06",
     {"ActionTry", "ActionStop", "M:Try 1", "M:Catch 1", "ActionPlay", "ActionPlay",
      "M:Finally 1"}},
    {"TryWithEmptyCatchAndFinally",
     "8F 09 00 03 02 00 00 00 00 00 65 00  07 07",
     {"ActionTry", "ActionStop", "ActionStop", "M:Try 1", "M:Catch 1", "M:Finally 1"}},
    // No catch or finally block: their size fields have no marker and keep what was read.
    {"TryKeepsTheSizesOfAbsentBlocks",
     "8F 08 00 04 01 00 03 00 61 00 07  06",
     {"ActionTry", "ActionPlay", "M:Try 1"}},
};

// Carries no state; it ties the parameterised tests below to the one table.
class ActionMarkerPlacementTest : public testing::TestWithParam<TPlacementCase> {};

TEST_P(ActionMarkerPlacementTest, PlacesMarkersAtTheTargets) {
    const TPlacementCase& c = GetParam();
    auto list = test::ReadActions(Hex(c.Bytes));
    std::vector<std::string> described;
    for (const auto& action : list) {
        described.push_back(Describe(*action));
    }
    EXPECT_EQ(described, c.Expected);
}

// Checks the links in both directions. Each placed marker found through a slot must be in the list
// as the same object, and a marker in the list that no slot refers to would make `placed` the
// larger count.
TEST_P(ActionMarkerPlacementTest, EveryPlacedMarkerIsTheOneItsActionRefersTo) {
    auto list = test::ReadActions(Hex(GetParam().Bytes));
    size_t referenced = 0, placed = 0;
    for (const auto& action : list) {
        for (const TSWFMarkerSlot* slot : std::as_const(*action).MarkerSlots()) {
            // A slot can be empty, as with a jump of offset 0, so the pointer is tested before
            // Placed is read.
            if (const TSWFOffsetMarker* marker = slot->Get(); marker && marker->Placed) {
                ++referenced;
                // Once placed, a marker belongs to the list, and the slot merely refers to it.
                EXPECT_FALSE(slot->OwnsMarker());
                EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                                        [&](const auto& a) { return a.get() == marker; }));
            }
        }
        placed += dynamic_cast<const TSWFOffsetMarker*>(action.get()) ? 1 : 0;
    }
    EXPECT_EQ(referenced, placed);
}

// Branch offsets and block sizes with a placed marker are worked out anew from its position, so a
// marker put in the wrong place would show up as changed bytes.
TEST_P(ActionMarkerPlacementTest, WritingTheParsedListGivesTheSameBytes) {
    const auto bytes = Hex(GetParam().Bytes);
    auto list = test::ReadActions(bytes);
    EXPECT_EQ(ToHex(test::WriteActions(list)), ToHex(bytes));
}

INSTANTIATE_TEST_SUITE_P(Parsed, ActionMarkerPlacementTest, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ActionMarkerParseTest, JumpDirectionIsTakenFromTheOffset) {
    auto list = test::ReadActions(Hex("99 02 00 00 00  9D 02 00 F6 FF  99 02 00 01 00  07"));
    // The If (at 5..10) jumps back 10 to the start; the last jump forward over the Stop.
    ASSERT_EQ(list.size(), 6u);
    // The backward marker goes in front of everything, which moves the first Jump to index 1, the
    // If to 2 and the last Jump to 3.
    const auto& back = ActionAt<TSWFOffsetMarker>(list, 0);
    EXPECT_TRUE(back.JumpToBack);
    EXPECT_TRUE(back.Placed);
    EXPECT_EQ(ActionAt<TSWFActionIf>(list, 2).FindMarker(), &back);
    // A parsed offset stays tied to its marker, unlike one given through SetBranchOffset.
    EXPECT_FALSE(ActionAt<TSWFActionIf>(list, 2).StaticOffset);
    EXPECT_EQ(ActionAt<TSWFActionJump>(list, 1).FindMarker(), nullptr);  // offset 0
    const auto& forward = ActionAt<TSWFOffsetMarker>(list, 5);
    EXPECT_FALSE(forward.JumpToBack);
    EXPECT_EQ(ActionAt<TSWFActionJump>(list, 3).FindMarker(), &forward);
}

// The action keeps the offset it was read with, so writing the list gives the same bytes.
TEST(ActionMarkerParseTest, OffsetsOffTheActionBoundariesGiveTheErrorLabel) {
    struct TBadTarget {
        const char* Bytes;
        const char* Label;
    };
    // In each case the target is the end of the action plus the offset. The first jump ends at 5
    // and aims at 7 in a block of 6 bytes; the third also aims at 7, but an action covers bytes 5
    // to 7. In the last case the label shows 6, the distance from the end of the Try, and not the
    // stored catch size of 5.
    const TBadTarget cases[] = {
        {"99 02 00 02 00  07", "Error Size offset: 2"},           // past the end of the block
        {"99 02 00 F0 FF  07", "Error Size offset: -16"},         // before the start
        {"99 02 00 02 00  96 00 00", "Error Size offset: 2"},     // into the middle of an action
        {"9B 05 00 00 00 00 09 00  07", "Error Size offset: 9"},  // function body too long
        // Try 1, catch 1 + 5 = 6: past the end.
        {"8F 08 00 05 01 00 05 00 00 00 01  07  06", "Error Size offset: 6"},
    };
    for (const TBadTarget& c : cases) {
        const auto bytes = Hex(c.Bytes);
        auto list = test::ReadActions(bytes);
        std::vector<std::string> labels;
        for (const auto& action : list) {
            // The labels are gathered through the slots because a marker without a valid place is
            // not in the list.
            for (const TSWFMarkerSlot* slot : std::as_const(*action).MarkerSlots()) {
                if (const TSWFOffsetMarker* marker = slot->Get()) {
                    labels.push_back(marker->Label);
                    if (marker->Label == c.Label) {
                        EXPECT_FALSE(marker->Placed);
                        // An unplaced marker stays with its slot, which keeps it alive.
                        EXPECT_TRUE(slot->OwnsMarker());
                    }
                }
            }
            EXPECT_NE(Describe(*action), std::string("M:") + c.Label) << "placed in the list";
        }
        // Without this check the expectations inside the loop could be skipped unnoticed when no
        // marker carries the label.
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.Label), labels.end()) << c.Bytes;
        EXPECT_EQ(ToHex(test::WriteActions(list)), ToHex(bytes));
    }
}

// ---------------------------------------------------------------- copying and lifetime

TEST(ActionMarkerCopyTest, CopiedJumpRefersToTheCopiedMarkerAtTheSameIndex) {
    // Declared outside the inner block so that it outlives the source. A reference left pointing
    // into the source would show in the write at the end.
    TSWFActionList copy;
    {
        TSWFActionList source;
        auto& jump = Append<TSWFActionIf>(source);
        Append<TSWFActionStop>(source);
        Append<TSWFActionStop>(source);
        PlaceMarker(source, &jump.Marker(), false);
        // Marker() still returns the placed marker, so the label is set on the object in the list.
        jump.Marker().Label = "skip";
        CopyActionList(source, copy);
        ASSERT_EQ(copy.size(), 4u);
        // The copied If must be linked to the marker at index 3 of its own list, not to the
        // source's.
        EXPECT_EQ(ActionAt<TSWFActionIf>(copy, 0).FindMarker(), copy[3].get());
        EXPECT_NE(copy[3].get(), source[3].get());
        EXPECT_EQ(ActionAt<TSWFOffsetMarker>(copy, 3).Label, "skip");
    }
    // The source is gone; the copy writes on its own.
    EXPECT_EQ(ToHex(test::WriteActions(copy)), "9D 02 00 02 00 07 07");
}

TEST(ActionMarkerCopyTest, CopiedTryKeepsItsThreeBlocks) {
    const auto source = TryCatchFinally();
    TSWFActionList copy;
    CopyActionList(source, copy);
    auto& block = ActionAt<TSWFActionTry>(copy, 0);
    // All three slots of one action have to be linked again, each to its own marker and not just
    // to the first.
    EXPECT_EQ(&block.TryMarker(), copy[2].get());
    EXPECT_EQ(&block.CatchMarker(), copy[5].get());
    EXPECT_EQ(&block.FinallyMarker(), copy[9].get());
    EXPECT_EQ(ToHex(test::WriteActions(copy)), ToHex(Hex(kTryCatchFinally)));
}

TEST(ActionMarkerCopyTest, ParsedListCopiesAndWritesTheSameBytes) {
    // Covers both directions. The marker of the backward Jump stands before it, at byte 1, while
    // that of the If comes after it, at byte 13, so copying must link markers that precede their
    // action as well as those that follow.
    const auto bytes = Hex("07 07 99 02 00 FA FF  9D 02 00 01 00  07");
    const auto source = test::ReadActions(bytes);
    TSWFActionList copy;
    CopyActionList(source, copy);
    EXPECT_EQ(ToHex(test::WriteActions(copy)), ToHex(bytes));
}

// A marker that is in no list has no index to be found by, so the copied jump gets a new one of
// its own with the same label.
TEST(ActionMarkerCopyTest, UnplacedMarkerIsCopiedWithItsJump) {
    TSWFActionList source;
    Append<TSWFActionJump>(source).Marker().Label = "pending";
    TSWFActionList copy;
    CopyActionList(source, copy);
    const TSWFOffsetMarker* copied = ActionAt<TSWFActionJump>(copy, 0).FindMarker();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, ActionAt<TSWFActionJump>(source, 0).FindMarker());
    EXPECT_EQ(copied->Label, "pending");
}

// The marker belongs to `targets`, and destroying that list must clear the reference in the jump.
// FindMarker then returns null instead of a dangling pointer, and the jump writes offset 0.
TEST(ActionMarkerLifetimeTest, JumpOutlivingItsMarkersListSeesNoMarker) {
    TSWFActionList jumps;
    {
        TSWFActionList targets;
        TSWFOffsetMarker& marker = PlaceMarker(targets, nullptr, true);
        Append<TSWFActionJump>(jumps).SetMarker(&marker);
        // Shows that the link existed, so the null found later comes from the list's destruction.
        EXPECT_EQ(ActionAt<TSWFActionJump>(jumps, 0).FindMarker(), &marker);
    }
    auto& jump = ActionAt<TSWFActionJump>(jumps, 0);
    EXPECT_EQ(jump.FindMarker(), nullptr);
    EXPECT_EQ(ToHex(test::WriteActions(jumps)), "99 02 00 00 00");
}

TEST(ActionMarkerLifetimeTest, PlacingMovesTheMarkerFromItsJumpIntoTheList) {
    TSWFActionList list;
    auto& jump = Append<TSWFActionIf>(list);
    TSWFOffsetMarker* marker = &jump.Marker();
    // Before placing, Holder names the slot that owns the marker; once the list owns it, Holder is
    // null.
    EXPECT_EQ(marker->Holder(), jump.MarkerSlots()[0]);
    // The same object moves into the list, so pointers taken earlier stay valid.
    EXPECT_EQ(&PlaceMarker(list, marker, false), marker);
    EXPECT_EQ(marker->Holder(), nullptr);
    EXPECT_FALSE(jump.MarkerSlots()[0]->OwnsMarker());
    EXPECT_TRUE(marker->Placed);
    EXPECT_EQ(&jump.Marker(), marker);  // asking again gives the same marker
    // A marker can stand in one place only, so placing it a second time is refused.
    EXPECT_THROW(PlaceMarker(list, marker, false), SwfError);
}

}  // namespace
}  // namespace brv
