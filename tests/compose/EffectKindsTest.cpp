// The table of effect kinds held against the tables of the selectable effects, the resize
// controls, the Edit and Edit Selected rules and the Remove resets, written out here by hand.
#include <gtest/gtest.h>

#include "ControlEditPrinter.h"
#include "compose/EffectKinds.h"
#include "compose/editing/EffectEdits.h"
#include "project/ControlTable.h"
#include "project/Project.h"

namespace brv {
namespace {

// ---- the selectable effects, in hit-test order

struct TSelectable {
    // X and Y are the names of the project controls that hold the effect's position, not
    // coordinates. Dialog is the form that both of them must belong to in the control table.
    std::string_view Name, X, Y, Dialog;
    std::optional<TEffectRow> Row;  // none: the fixed 100 x 40 box
    bool Resizable;
};
// The order of the lines is part of the test, because line i is compared with EffectKinds()[i].
// Static texts run from 5 down to 1 and memos from 1 up to 5, so sorting this list breaks the
// test. "Button Image" and "Button Memo" must stand before "Button", whose layer-line rule also
// accepts longer lines beginning with that word.
const TSelectable kSelectable[] = {
    {"Animated Text", "TextPosX", "TextPosY", "Tdynamictextform", TEffectRow::AnimatedText, false},
    {"Static Text5", "Description5PosX", "Description5PosY", "Tstatictextform",
     TEffectRow::StaticText5, false},
    {"Static Text4", "Description4PosX", "Description4PosY", "Tstatictextform",
     TEffectRow::StaticText4, false},
    {"Static Text3", "Description3PosX", "Description3PosY", "Tstatictextform",
     TEffectRow::StaticText3, false},
    {"Static Text2", "Description2PosX", "Description2PosY", "Tstatictextform",
     TEffectRow::StaticText2, false},
    {"Static Text1", "Description1PosX", "Description1PosY", "Tstatictextform",
     TEffectRow::StaticText1, false},
    {"Static Memo1", "staticmemoposx1", "staticmemoposy1", "Tstaticmemoform",
     TEffectRow::StaticMemo1, true},
    {"Static Memo2", "staticmemoposx2", "staticmemoposy2", "Tstaticmemoform",
     TEffectRow::StaticMemo2, true},
    {"Static Memo3", "staticmemoposx3", "staticmemoposy3", "Tstaticmemoform",
     TEffectRow::StaticMemo3, true},
    {"Static Memo4", "staticmemoposx4", "staticmemoposy4", "Tstaticmemoform",
     TEffectRow::StaticMemo4, true},
    {"Static Memo5", "staticmemoposx5", "staticmemoposy5", "Tstaticmemoform",
     TEffectRow::StaticMemo5, true},
    {"Button Image", "buttonimagex", "buttonimagey", "Tbuttonform", TEffectRow::ButtonImage, true},
    {"Button Memo", "buttonmemoposx", "buttonmemoposy", "Tbuttonmemoform", TEffectRow::ButtonMemo,
     true},
    {"Album Thumb", "galleryx", "galleryy", "Tslideshowform", TEffectRow::AlbumThumb, false},
    {"SlideShow", "photox", "photoy", "Tslideshowform", TEffectRow::SlideShow, true},
    {"Sound", "bgsoundcontrolx", "bgsoundcontroly", "TSWFOptionForm", std::nullopt, false},
    {"Button", "buttonx1", "buttony1", "Tbuttonform", TEffectRow::Button, false},
    {"Static Image", "staticimagex", "staticimagey", "TSWFOptionForm", TEffectRow::StaticImage,
     false},
    {"MovieClip1", "PageBackGroundPosX", "PageBackGroundPosY", "TMovieClipform",
     TEffectRow::MovieClip1, false},
    {"MovieClip2", "PageBackGroundPosX2", "PageBackGroundPosY2", "TMovieClipform",
     TEffectRow::MovieClip2, false},
    {"MovieClip3", "PageBackGroundPosX3", "PageBackGroundPosY3", "TMovieClipform",
     TEffectRow::MovieClip3, false},
};

// Goes from control name to index to table row. The index is used without a check here, so the
// name has to be one that the control table knows.
const std::string& DialogOf(std::string_view control) {
    return ProjectControls()[ProjectControls().IndexOf(control)].Dialog;
}

TEST(EffectKindsTest, SelectableEffectsInHitTestOrder) {
    // Has to be an ASSERT: the loop below indexes kSelectable up to kEffectKindsWithBox, so a
    // shorter list here would be read past its end.
    ASSERT_EQ(std::size(kSelectable), kEffectKindsWithBox);
    for (size_t i = 0; i < kEffectKindsWithBox; ++i) {
        const TSelectable& want = kSelectable[i];
        const TEffectKindRow& row = EffectKinds()[i];
        SCOPED_TRACE(want.Name);
        EXPECT_EQ(row.Name, want.Name);
        EXPECT_EQ(row.Position.X, want.X);
        EXPECT_EQ(row.Position.Y, want.Y);
        // Both coordinates are looked up separately, so an X control paired with a Y control from
        // another dialog is caught.
        EXPECT_EQ(DialogOf(row.Position.X), want.Dialog);
        EXPECT_EQ(DialogOf(row.Position.Y), want.Dialog);
        EXPECT_EQ(row.BoundsRow, want.Row);
        EXPECT_EQ(row.Resizable(), want.Resizable);
        EXPECT_TRUE(row.HasBox());
        // An effect takes its box from one source: a bounds row filled from outside, or a fixed
        // box in the table. Sound is the one line here without a bounds row, so it must have the
        // fixed box and the others must not.
        EXPECT_EQ(row.FixedBox.has_value(), !want.Row.has_value());
        // Sound's frame is drawn 10 pixels above its position: with the control at y = 200 the
        // frame starts at 190. For the others the frame starts at the position itself.
        EXPECT_EQ(row.FrameOffsetY, want.Row ? 0 : -10);
        // Looking the name up must lead back to the same row, which also fails if two rows share a
        // name or if the lookup finds nothing.
        EXPECT_EQ(FindEffectKind(want.Name), row.Kind);
    }
    // The expected list has no column for the size of a fixed box, so the single one is checked by
    // itself.
    const TEffectKindRow& sound = EffectKind(TEffectKind::Sound);
    EXPECT_EQ(*sound.FixedBox, (TEffectBox{100, 40}));
}

TEST(EffectKindsTest, RowsStandInTheOrderOfTheirKinds) {
    // Runs over the whole table, also the rows without a box. Since a kind's number equals its row
    // index, a kind can serve as an index. Since the rows with a box come first,
    // first<kEffectKindsWithBox>() yields exactly the effects that can be hit.
    for (size_t i = 0; i < kEffectKindCount; ++i) {
        EXPECT_EQ(static_cast<size_t>(EffectKinds()[i].Kind), i);
        EXPECT_EQ(EffectKinds()[i].HasBox(), i < kEffectKindsWithBox);
    }
}

TEST(EffectKindsTest, NumberedKindsByTheirNumber) {
    // The numbers count from 1, but the rows do not all ascend with them: Static Text1 is at index
    // 5 and Static Text5 at index 1, while Static Memo1 to Static Memo5 are at 6 to 10. A
    // conversion by adding a common offset would therefore mix up the texts.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(EffectKind(StaticTextKind(n)).Name, "Static Text" + std::to_string(n));
        EXPECT_EQ(EffectKind(StaticMemoKind(n)).Name, "Static Memo" + std::to_string(n));
    }
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(EffectKind(MovieClipKind(slot)).Name, "MovieClip" + std::to_string(slot));
        // The first slot's control has no number in its name: slot 1 gives "PageEffectID", slot 2
        // gives "PageEffectID2".
        EXPECT_EQ(EffectKind(MovieClipKind(slot)).ChosenBy,
                  slot == 1 ? "PageEffectID" : "PageEffectID" + std::to_string(slot));
    }
}

// ---- the resize controls

struct TResize {
    std::string_view Name, Width, Height, Dialog;
};
// Found by name, so unlike kSelectable this list may be in a different order from the table.
const TResize kResize[] = {
    {"SlideShow", "photowidth", "photoheight", "Tslideshowform"},
    {"Button Image", "buttonimagewidth", "buttonimageheight", "Tbuttonform"},
    {"Static Memo1", "staticmemowidth1", "staticmemoheight1", "Tstaticmemoform"},
    {"Static Memo2", "staticmemowidth2", "staticmemoheight2", "Tstaticmemoform"},
    {"Static Memo3", "staticmemowidth3", "staticmemoheight3", "Tstaticmemoform"},
    {"Static Memo4", "staticmemowidth4", "staticmemoheight4", "Tstaticmemoform"},
    {"Static Memo5", "staticmemowidth5", "staticmemoheight5", "Tstaticmemoform"},
    {"Button Memo", "buttonmemopanelwidth", "buttonmemopanelheight", "Tbuttonmemoform"},
};

TEST(EffectKindsTest, ResizeControlsOfExactlyTheResizableEffects) {
    // The count closes the gap that the loop over kResize leaves. That loop proves that these
    // eight effects have size controls; an equal count proves that no ninth row has them,
    // including rows without a box.
    size_t resizable = 0;
    for (const TEffectKindRow& row : EffectKinds()) {
        resizable += row.Resizable() ? 1 : 0;
    }
    EXPECT_EQ(resizable, std::size(kResize));
    for (const TResize& want : kResize) {
        SCOPED_TRACE(want.Name);
        const TEffectKindRow& row = EffectKind(*FindEffectKind(want.Name));
        // Stops the test before the lines below dereference an empty Size.
        ASSERT_TRUE(row.Size);
        EXPECT_EQ(row.Size->Width, want.Width);
        EXPECT_EQ(row.Size->Height, want.Height);
        EXPECT_EQ(DialogOf(row.Size->Width), want.Dialog);
        EXPECT_EQ(DialogOf(row.Size->Height), want.Dialog);
    }
}

// ---- Edit (the frame's button, by the name tag's caption) and Edit Selected (by the line)

struct TOpens {
    // The caption or layer line handed to the edit function. It also has to reappear unchanged in
    // the label of the edit.
    std::string_view Text;
    std::string_view Dialog;  // empty: nothing opens
    // Pages count from 0, so "Static Memo1" opens page 0 and "Static Memo5" page 4. A page of -1
    // goes with an empty PageCaption, for dialogs opened without naming a page.
    int Page;
    std::string_view PageCaption;
};
// Holds all 21 selectable effects, then texts that are not effect names. "Button Memo" opens
// Tbuttonform although its position and size controls belong to Tbuttonmemoform, so the dialog to
// open cannot be derived from the controls.
const TOpens kEdit[] = {
    {"Sound", "TSWFOptionForm", 4, "Sound"},
    {"Static Image", "TSWFOptionForm", 5, "Static Image"},
    {"Animated Text", "Tdynamictextform", -1, ""},
    {"Album Thumb", "Tslideshowform", 3, "Thumbs"},
    {"Button Memo", "Tbuttonform", -1, ""},
    {"Button Image", "Tbuttonform", 8, "Image Box"},
    {"Static Memo1", "Tstaticmemoform", 0, "Memo1"},
    {"Static Memo2", "Tstaticmemoform", 1, "Memo2"},
    {"Static Memo3", "Tstaticmemoform", 2, "Memo3"},
    {"Static Memo4", "Tstaticmemoform", 3, "Memo4"},
    {"Static Memo5", "Tstaticmemoform", 4, "Memo5"},
    {"Button", "Tbuttonform", -1, ""},
    {"MovieClip1", "TMovieClipform", 0, "MovieClip1"},
    {"MovieClip2", "TMovieClipform", 1, "MovieClip2"},
    {"MovieClip3", "TMovieClipform", 2, "MovieClip3"},
    {"Static Text1", "Tstatictextform", -1, ""},
    {"Static Text2", "Tstatictextform", -1, ""},
    {"Static Text3", "Tstatictextform", -1, ""},
    {"Static Text4", "Tstatictextform", -1, ""},
    {"Static Text5", "Tstatictextform", -1, ""},
    {"SlideShow", "Tslideshowform", 0, "Photo Files"},
    {"[MC1] Snow", "", 0, ""},  // a layer line, not an effect name
    {"MouseAS", "", 0, ""},
    {"Back Ground", "", 0, ""},
    {"", "", 0, ""},
};

// Shared by the tests of both edit functions. A failed ASSERT leaves this helper but not the
// calling test, which goes on to its own check and to the next line.
void ExpectOpens(const TProjectEdit& edit, const TOpens& want) {
    SCOPED_TRACE(want.Text);
    // For a text that opens nothing, Page and PageCaption are not compared, so their values in
    // such a row have no effect.
    if (want.Dialog.empty()) {
        EXPECT_FALSE(edit.Open);
        return;
    }
    ASSERT_TRUE(edit.Open);
    EXPECT_EQ(*edit.Open, (TDialogPage{want.Dialog, want.Page, want.PageCaption}));
    EXPECT_TRUE(edit.Changes.empty());
    EXPECT_FALSE(edit.Rebuild);  // the dialog rebuilds when closed with OK
    // The label carries the full line and not the effect's name: "[MC1] Falling Snow" gives "Edit
    // [MC1] Falling Snow".
    EXPECT_EQ(edit.Label, "Edit " + std::string(want.Text));
}

TEST(EffectKindsTest, EditButtonOpensTheDialogPageOfTheCaption) {
    for (const TOpens& want : kEdit) {
        const TProjectEdit edit = EditEffect(want.Text);
        ExpectOpens(edit, want);
        // Holds for the texts that open nothing too. That is the difference from EditSelected,
        // which hides the selection when it does not know the line.
        EXPECT_FALSE(edit.HideSelection);
    }
}

// These are layer lines, so movie clips appear by their "[MC1]" prefix with free text behind it,
// which may be missing as in "[MC2] ". Lines such as "MouseAS" or "Back Ground" open a page here,
// though the Edit button does nothing for them.
const TOpens kEditSelected[] = {
    {"MouseAS", "TSWFOptionForm", 2, "Mouse AS"},
    {"MouseAS3", "TSWFOptionForm", 2, "Mouse AS"},
    {"[Layout] 550x400", "TSWFOptionForm", 0, "SWF Option"},
    {"Static Image", "TSWFOptionForm", 5, "Static Image"},
    {"Percent Loader", "TSWFOptionForm", 3, "Percent Loader"},
    {"Sound", "TSWFOptionForm", 4, "Sound"},
    {"Back Ground", "TSWFOptionForm", 1, "Back Ground"},
    {"Animated Text", "Tdynamictextform", -1, ""},
    {"Static Text1", "Tstatictextform", -1, ""},
    {"Static Text5", "Tstatictextform", -1, ""},
    {"Button Memo", "Tbuttonform", -1, ""},
    {"Button Image", "Tbuttonform", 8, "Image Box"},
    {"Album Thumb", "Tslideshowform", 3, "Thumbs"},
    {"SlideShow", "Tslideshowform", 0, "Photo Files"},
    {"Button", "Tbuttonform", -1, ""},
    {"Button Memo2", "Tbuttonform", -1, ""},  // not "Button Memo": the "Button" prefix
    {"[MC1] Falling Snow", "TMovieClipform", 0, "MovieClip1"},
    {"[MC2] ", "TMovieClipform", 1, "MovieClip2"},
    {"[MC3]x", "TMovieClipform", 2, "MovieClip3"},
    {"Static Memo1", "Tstaticmemoform", 0, "Memo1"},
    {"Static Memo5", "Tstaticmemoform", 4, "Memo5"},
};

TEST(EffectKindsTest, EditSelectedOpensTheDialogPageOfTheLine) {
    for (const TOpens& want : kEditSelected) {
        const TProjectEdit edit = EditSelected(want.Text);
        ExpectOpens(edit, want);
        EXPECT_FALSE(edit.HideSelection);
    }
}

TEST(EffectKindsTest, EditSelectedHidesTheFrameForAnUnknownLineAndIgnoresNoLine) {
    // Near misses: a memo number above 5, an effect name in place of its "[MC1]" line, a wrong
    // case, and an empty line.
    for (std::string_view line : {"Static Memo6", "MovieClip1", "sound", ""}) {
        const TProjectEdit edit = EditSelected(line);
        EXPECT_FALSE(edit.Open) << line;
        EXPECT_TRUE(edit.HideSelection) << line;
    }
    // No selected line is different from an empty one: it yields a default edit, while "" hides
    // the selection.
    EXPECT_EQ(EditSelected(std::nullopt), TProjectEdit{});
}

// ---- Remove

using Edits = std::vector<TControlEdit>;

// Appends the numbers 1 to last to the stem, giving each control the same value: ("buttonindex",
// 8, 0) gives buttonindex1 to buttonindex8. The ascending order matters, as the result is compared
// with the edit's changes element by element.
Edits Numbered(std::string_view stem, int last, const TControlValue& value) {
    Edits edits;
    for (int n = 1; n <= last; ++n) {
        edits.push_back({std::string(stem) + std::to_string(n), value});
    }
    return edits;
}

struct TRemove {
    std::string_view Line;
    // Empty where removing the line changes no control, as for "Back Ground", the layout line and
    // unknown lines.
    Edits Resets;
};

const std::vector<TRemove>& RemoveTable() {
    static const std::vector<TRemove> table = {
        {"MouseAS", {{"MouseASindex", 0}}},
        {"Static Image", {{"StaticImageText", std::string("None")}}},
        {"[Layout] 550x400", {}},
        {"Percent Loader", {{"preloadindex", 0}}},
        {"Sound", {{"bgsoundcontrol", 0}, {"bgsound", std::string("None")}}},
        {"Back Ground", {}},
        {"Animated Text", {{"InputText", std::string()}}},
        {"Static Text1", {{"Description1edit", std::string()}}},
        {"Static Text4", {{"Description4edit", std::string()}}},
        {"Button Memo", Numbered("buttonmemocheckbox", 7, false)},
        {"Button Image", Numbered("buttonimage", 7, std::string("None"))},
        {"Album Thumb", {{"thumbenabled", false}}},
        {"SlideShow", {{"photogallerygrid", TItemList{}}}},
        {"Button", Numbered("buttonindex", 8, 0)},
        {"[MC1] Falling Snow", {{"PageEffectID", 0}}},
        {"[MC2] Clock", {{"PageEffectID2", 0}}},
        {"[MC3] ", {{"PageEffectID3", 0}}},
        {"Static Memo2", {{"staticmemoedit2", std::string()}}},
        {"Static Memo5", {{"staticmemoedit5", std::string()}}},
        {"something else", {}},
    };
    return table;
}

TEST(EffectKindsTest, RemoveResetsTheSettingsOfTheLineAndAlwaysRebuilds) {
    for (const TRemove& want : RemoveTable()) {
        SCOPED_TRACE(want.Line);
        const TProjectEdit edit = RemoveSelected(want.Line);
        EXPECT_EQ(edit.Changes, want.Resets);
        EXPECT_TRUE(edit.Rebuild);
        EXPECT_FALSE(edit.Open);
        EXPECT_EQ(edit.Label, "Remove " + std::string(want.Line));
    }
    // Without a line, Remove still asks for a rebuild, whereas EditSelected returns a default edit
    // in that case.
    const TProjectEdit none = RemoveSelected(std::nullopt);
    EXPECT_TRUE(none.Changes.empty());
    EXPECT_TRUE(none.Rebuild);
}

// Every control the table names exists, and every reset fits its control, so a reset applies.
TEST(EffectKindsTest, ResetsApplyToANewProject) {
    for (const TEffectKindRow& row : EffectKinds()) {
        SCOPED_TRACE(row.Name);
        // A new project for each row, so that no row's resets can hide or cause a failure in
        // another's.
        TProject project;
        TProjectEdit edit;
        edit.Changes = row.Remove;
        EXPECT_NO_THROW(ApplyEdit(project, edit));
        // Rows without a choosing control leave ChosenBy empty. For the others, reading it with
        // GetIndex checks that the name can be read as an index control.
        if (!row.ChosenBy.empty()) {
            EXPECT_NO_THROW(project.GetIndex(row.ChosenBy));
        }
    }
}

// ---- the layer lines

TEST(EffectKindsTest, LayerLinesMatchByTheFirstRuleInTableOrder) {
    struct TCase {
        std::string_view Line;
        std::optional<TEffectKind> Kind;
    };
    // Some rules compare the whole line and some its beginning. A trailing space makes "Static
    // Memo1 " and "Back Ground " match nothing, while "Buttons" still matches "Button" and "[MC2]
    // Snow" matches by its prefix. "Button Memo" satisfies the "Button" rule too, and gets its own
    // kind because its rule comes earlier.
    const TCase cases[] = {
        {"Button Memo", TEffectKind::ButtonMemo},
        {"Button Image", TEffectKind::ButtonImage},
        {"Button", TEffectKind::Button},
        {"Buttons", TEffectKind::Button},
        {"Static Text1", TEffectKind::StaticText1},
        {"Static Memo1", TEffectKind::StaticMemo1},
        {"Static Memo1 ", std::nullopt},
        {"[MC2] Snow", TEffectKind::MovieClip2},
        {"[Layout] 300x10", TEffectKind::Layout},
        {"Percent Loader", TEffectKind::PercentLoader},
        {"Back Ground", TEffectKind::BackGround},
        {"Back Ground ", std::nullopt},
        {"MovieClip1", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(MatchLayerLine(c.Line), c.Kind) << c.Line;
    }
}

}  // namespace
}  // namespace brv
