// What a drag, a nudge and a resize write: displacements and sizes converted by the zoom,
// truncating toward zero, kept in the controls' ranges; a move of 0 movie pixels does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ControlEditPrinter.h"
#include "compose/LayerList.h"
#include "compose/editing/EffectEdits.h"
#include "compose/editing/SelectionFrame.h"
#include "project/Project.h"

namespace brv {
namespace {

using Edits = std::vector<TControlEdit>;

TEST(EffectEditsTest, DragDisplacementInMoviePixelsAtEveryZoom) {
    struct TCase {
        int Item;
        int32_t Dx, Dy;            // control pixels
        int32_t MovieDx, MovieDy;  // what is added; 0, 0: nothing, no rebuild
    };
    const TCase cases[] = {
        {0, 1, 1, 0, 0},    {0, 3, -3, 1, -1}, {0, -1, 0, 0, 0},    {0, 1, 2, 0, 1},
        {1, 0, 0, 0, 0},    {1, 7, -2, 7, -2}, {2, 3, -3, 4, -4},   {2, 1, 0, 1, 0},
        {3, -5, 2, -10, 4}, {4, 1, 0, 4, 0},   {4, -1, -1, -4, -4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Item) + ": " + std::to_string(c.Dx) + "," +
                     std::to_string(c.Dy));
        TProject project;
        project.SetNumber("staticmemoposx1", 100);
        project.SetNumber("staticmemoposy1", 100);
        const TProjectEdit edit =
            MoveEffect(TEffectKind::StaticMemo1, project, c.Dx, c.Dy, ZoomScale(c.Item));
        EXPECT_EQ(edit.Label, "Move Static Memo1");
        const bool moves = c.MovieDx != 0 || c.MovieDy != 0;
        EXPECT_EQ(edit.Rebuild, moves);
        EXPECT_EQ(edit.KeepScroll, moves);
        EXPECT_FALSE(edit.Open);
        if (moves) {
            EXPECT_EQ(edit.Changes, (Edits{{"staticmemoposx1", 100 + c.MovieDx},
                                           {"staticmemoposy1", 100 + c.MovieDy}}));
        } else {
            EXPECT_TRUE(edit.Changes.empty());
        }
    }
}

TEST(EffectEditsTest, MovesWriteThePositionControlsInsideTheirRange) {
    TProject project;
    project.SetNumber("bgsoundcontrolx", 50);
    project.SetNumber("bgsoundcontroly", 60);
    // "Sound" moves its control's position, not the frame's 10 pixels higher.
    EXPECT_EQ(MoveEffect(TEffectKind::Sound, project, 4, -8, ZoomScale(3)).Changes,
              (Edits{{"bgsoundcontrolx", 58}, {"bgsoundcontroly", 44}}));
    project.SetNumber("staticmemoposx1", 5);
    project.SetNumber("staticmemoposy1", 990);
    EXPECT_EQ(MoveEffect(TEffectKind::StaticMemo1, project, -20, 20, ZoomScale(1)).Changes,
              (Edits{{"staticmemoposx1", 0}, {"staticmemoposy1", 1000}}));
    // Movie clips may stand partly outside the movie.
    EXPECT_EQ(MoveEffect(TEffectKind::MovieClip3, project, -20, -4, ZoomScale(4)).Changes,
              (Edits{{"PageBackGroundPosX3", -80}, {"PageBackGroundPosY3", -16}}));
    // A line without a box has nothing to move.
    EXPECT_FALSE(MoveEffect(TEffectKind::MouseAS, project, 20, 20, ZoomScale(1)).Rebuild);
}

TEST(EffectEditsTest, NudgeMovesByMoviePixels) {
    TProject project;
    project.SetNumber("photox", 30);
    project.SetNumber("photoy", 40);
    const TProjectEdit right = NudgeEffect(TEffectKind::SlideShow, project, kNudgeStep, 0);
    EXPECT_EQ(right.Changes, (Edits{{"photox", 31}, {"photoy", 40}}));
    EXPECT_EQ(right.Label, "Move SlideShow");
    EXPECT_TRUE(right.Rebuild && right.KeepScroll);
    EXPECT_EQ(NudgeEffect(TEffectKind::SlideShow, project, 0, -kLargeNudgeStep).Changes,
              (Edits{{"photox", 30}, {"photoy", 30}}));
    EXPECT_FALSE(NudgeEffect(TEffectKind::SlideShow, project, 0, 0).Rebuild);
}

// The frame drawn for a box, shrunk by a drag far past the floor, stored back.
TEST(EffectEditsTest, ResizeFloorAtEveryZoom) {
    const int32_t smallest[kDisplayZoomCount] = {10, 20, 26, 40, 80};
    for (int item = 0; item < kDisplayZoomCount; ++item) {
        const TZoomScale zoom = ZoomScale(item);
        const TSelectionFrame frame = FrameGeometry({10, 10, 300, 300}, true, zoom, {});
        const TPixelSize size = FrameSize(ResizedFrame(frame, -5000, -5000));
        TProject project;
        const TProjectEdit edit =
            ResizeEffect(TEffectKind::StaticMemo2, project, size.Width, size.Height, zoom);
        EXPECT_EQ(edit.Changes, (Edits{{"staticmemowidth2", smallest[item]},
                                       {"staticmemoheight2", smallest[item]}}))
            << kDisplayZooms[item].Caption;
        EXPECT_TRUE(edit.Rebuild);
        EXPECT_FALSE(edit.KeepScroll);
        EXPECT_EQ(edit.Label, "Resize Static Memo2");
    }
}

TEST(EffectEditsTest, PressAndReleaseOfTheResizeHandleStoresTheDrawnSize) {
    // 101 pixels drawn at 75% are 75, which come back as 100.
    const TSelectionFrame frame = FrameGeometry({0, 0, 101, 101}, true, ZoomScale(2), {});
    const TPixelSize size = FrameSize(frame);
    EXPECT_EQ(size, (TPixelSize{75, 75}));
    TProject project;
    const TProjectEdit edit =
        ResizeEffect(TEffectKind::SlideShow, project, size.Width, size.Height, ZoomScale(2));
    EXPECT_EQ(edit.Changes, (Edits{{"photowidth", 100}, {"photoheight", 100}}));
    EXPECT_TRUE(edit.Rebuild);
    EXPECT_EQ(edit.Label, "Resize SlideShow");
}

TEST(EffectEditsTest, ResizeKeepsItsRangeAndSkipsWhatCannotResize) {
    TProject project;
    // The picture box is at least 20 x 20: 10 at 200% becomes 20.
    EXPECT_EQ(ResizeEffect(TEffectKind::ButtonImage, project, 20, 60, ZoomScale(0)).Changes,
              (Edits{{"buttonimagewidth", 20}, {"buttonimageheight", 30}}));
    EXPECT_EQ(ResizeEffect(TEffectKind::ButtonMemo, project, 40, 50, ZoomScale(3)).Changes,
              (Edits{{"buttonmemopanelwidth", 80}, {"buttonmemopanelheight", 100}}));
    const TProjectEdit button = ResizeEffect(TEffectKind::Button, project, 40, 40, ZoomScale(1));
    EXPECT_TRUE(button.Changes.empty());
    EXPECT_FALSE(button.Rebuild);
    // An empty box, pressed and released, converts to 0 x 0: no rebuild.
    EXPECT_FALSE(ResizeEffect(TEffectKind::SlideShow, project, 1, 1, ZoomScale(0)).Rebuild);
}

TEST(EffectEditsTest, ApplySetsTheValuesAndRemoveTakesTheEffectOut) {
    TProject project;
    project.SetIndex("buttonindex3", 2);
    project.SetIndex("buttonindex8", 5);
    project.SetItems("photogallerygrid", {"a.jpg", "b.jpg"});
    project.SetNumber("photox", 4);
    ApplyEdit(project, RemoveSelected("Button"));
    ApplyEdit(project, RemoveSelected("SlideShow"));
    ApplyEdit(project, MoveEffect(TEffectKind::SlideShow, project, 6, 0, ZoomScale(1)));
    EXPECT_EQ(project.GetIndex("buttonindex3"), 0);
    EXPECT_EQ(project.GetIndex("buttonindex8"), 0);
    EXPECT_TRUE(project.GetItems("photogallerygrid").empty());
    EXPECT_EQ(project.GetNumber("photox"), 10);
}

}  // namespace
}  // namespace brv

namespace brv {
namespace {

std::string Caption(int slot, int32_t index) {
    return "effect" + std::to_string(slot) + "-" + std::to_string(index);
}

// A project that lists every line, with the boxes that list the button memo and picture.
void EveryLine(TProject& project, TEffectBoundsTable& bounds) {
    project.SetIndex("photoposition", 1);
    project.SetItems("photogallerygrid", {"a.jpg"});
    project.SetBool("thumbenabled", true);
    project.SetText("bgsound", "music.mp3");
    project.SetIndex("MouseASindex", 4);
    project.SetIndex("buttonindex2", 2);
    project.SetMemo("InputText", "Hello");
    project.SetText("StaticImageText", "photo.jpg");
    for (int n = 1; n <= 5; ++n) {
        project.SetText("Description" + std::to_string(n) + "edit", "Title");
        project.SetMemo("staticmemoedit" + std::to_string(n), "memo");
    }
    project.SetIndex("PageEffectID", 5);
    project.SetIndex("PageEffectID2", 6);
    project.SetIndex("PageEffectID3", 7);
    project.SetIndex("preloadindex", 3);
    bounds[TEffectRow::ButtonMemo] = {10, 10};
    bounds[TEffectRow::ButtonImage] = {10, 10};
}

// The resets are those with which the builders leave an effect out: its line leaves the layer
// list, with the lines that come only with it, and every other line stays.
TEST(EffectEditsTest, RemovingALineTakesItOutOfTheLayerList) {
    TProject full;
    TEffectBoundsTable bounds;
    EveryLine(full, bounds);
    const std::vector<std::string> all = MakeLayerList(full, bounds, Caption);
    ASSERT_EQ(all.size(), 25u);
    const std::map<std::string, std::vector<std::string>> comesWith = {
        {"SlideShow", {"Album Thumb"}}, {"Button", {"Button Memo", "Button Image"}}};
    for (const std::string& line : all) {
        if (line == "Button Memo" || line == "Button Image") {
            continue;  // listed by the boxes that the button builders measure
        }
        SCOPED_TRACE(line);
        TProject project = full;
        ApplyEdit(project, RemoveSelected(line));
        std::vector<std::string> expected;
        const bool kept = line.starts_with("[Layout]") || line == "Back Ground";
        for (const std::string& other : all) {
            const auto with = comesWith.find(line);
            const bool goes = other == line || (with != comesWith.end() &&
                                                std::ranges::count(with->second, other) > 0);
            if (kept || !goes) {
                expected.push_back(other);
            }
        }
        EXPECT_EQ(MakeLayerList(project, bounds, Caption), expected);
    }
}

}  // namespace
}  // namespace brv
