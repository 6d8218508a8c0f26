// The hit test and the layer-list selection: which effect a mouse position or a layer line
// selects, in the order of the table, with the conditions of "Sound" and of the texts.
#include <gtest/gtest.h>

#include "compose/editing/EffectSelection.h"
#include "project/Project.h"

namespace brv {
namespace {

// Every effect at (0, 0) with a box of `side` x `side`, the background sound and its control
// chosen so that "Sound" takes part.
void EverythingAtTheOrigin(TProject& project, TEffectBoundsTable& bounds, int32_t side) {
    // Sound has no bounds row, so `side` does not reach it: it keeps its fixed 100 x 40 box even
    // when the other boxes are empty.
    for (const TEffectKindRow& row : EffectKinds().first<kEffectKindsWithBox>()) {
        project.SetNumber(row.Position.X, 0);
        project.SetNumber(row.Position.Y, 0);
        if (row.BoundsRow) {
            bounds[*row.BoundsRow] = {side, side};
        }
    }
    // Sound can be hit when its control is not 0 and a sound file is named, so both are set.
    project.SetIndex("bgsoundcontrol", 2);
    project.SetText("bgsound", "music.mp3");
}

TEST(EffectSelectionTest, OverlappingBoxesGoToTheEarliestInTheTable) {
    TProject project;
    TEffectBoundsTable bounds;
    EverythingAtTheOrigin(project, bounds, 40);
    // Take away the winner each time: the next one in the table wins.
    for (const TEffectKindRow& row : EffectKinds().first<kEffectKindsWithBox>()) {
        // The point lies inside the 40 x 40 boxes and inside Sound's 100 x 40 box, so every effect
        // not yet moved away competes for it.
        const std::optional<TSelection> hit = HitTest(project, bounds, {20, 20});
        ASSERT_TRUE(hit) << row.Name;
        EXPECT_EQ(hit->Name, row.Name);
        EXPECT_EQ(hit->Kind, row.Kind);
        EXPECT_EQ(hit->Resizable, row.Resizable());
        // Moving x is enough: the box now starts at 500, far right of the tested x = 20. The next
        // round must then find the following row.
        project.SetNumber(row.Position.X, 500);
    }
    EXPECT_FALSE(HitTest(project, bounds, {20, 20}));
}

TEST(EffectSelectionTest, EmptyBoxesMatchOnlyTheirPositionPoint) {
    TProject project;
    TEffectBoundsTable bounds;
    EverythingAtTheOrigin(project, bounds, 0);
    // Sound's fixed box would otherwise cover (1, 0) and spoil the check for a miss below.
    project.SetIndex("bgsoundcontrol", 0);
    const std::optional<TSelection> hit = HitTest(project, bounds, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Name, "Animated Text");
    EXPECT_EQ(hit->Frame, (TMovieRect{0, 0, 0, 0}));
    EXPECT_FALSE(HitTest(project, bounds, {1, 0}));
    EXPECT_FALSE(HitTest(project, bounds, {0, -1}));
}

TEST(EffectSelectionTest, BoxEdgesAreInside) {
    TProject project;
    TEffectBoundsTable bounds;
    EverythingAtTheOrigin(project, bounds, 0);
    project.SetIndex("bgsoundcontrol", 0);
    project.SetNumber("photox", 100);
    project.SetNumber("photoy", 200);
    // Both edges count as inside: x runs from 100 to 100 + 30 = 130 and y from 200 to 200 + 40 =
    // 240. So (130, 240) hits, while 131 or 241 misses. The other effects stay at the origin with
    // empty boxes and cannot catch these points.
    bounds[TEffectRow::SlideShow] = {30, 40};
    const TMoviePoint inside[] = {{100, 200}, {130, 240}, {100, 240}, {115, 220}};
    const TMoviePoint outside[] = {{99, 200}, {131, 240}, {100, 241}, {100, 199}};
    for (const TMoviePoint p : inside) {
        const std::optional<TSelection> hit = HitTest(project, bounds, p);
        ASSERT_TRUE(hit) << p.X << "," << p.Y;
        EXPECT_EQ(*hit,
                  (TSelection{TEffectKind::SlideShow, {100, 200, 30, 40}, true, "SlideShow"}));
    }
    for (const TMoviePoint p : outside) {
        EXPECT_FALSE(HitTest(project, bounds, p)) << p.X << "," << p.Y;
    }
}

TEST(EffectSelectionTest, SoundNeedsItsControlAndAFileAndIsFramedTenPixelsHigher) {
    struct TCase {
        int32_t Control;
        const char* Sound;
        bool Hit;
    };
    // A control of 0 switches Sound off whatever the file. With a control chosen, "None", a blank
    // and an empty text all count as no file.
    const TCase cases[] = {
        {1, "music.mp3", true}, {7, "a", true},  {0, "music.mp3", false},
        {1, "None", false},     {1, " ", false}, {1, "", false},
    };
    for (const TCase& c : cases) {
        TProject project;
        TEffectBoundsTable bounds;
        project.SetNumber("TextPosX", 900);  // nothing else at the sound's place
        project.SetNumber("bgsoundcontrolx", 300);
        project.SetNumber("bgsoundcontroly", 200);
        project.SetIndex("bgsoundcontrol", c.Control);
        project.SetText("bgsound", c.Sound);
        // The bottom right corner of the tested box: 300 + 100 and 200 + 40.
        const std::optional<TSelection> bottom = HitTest(project, bounds, {400, 240});
        EXPECT_EQ(bottom.has_value(), c.Hit) << c.Control << " " << c.Sound;
        if (bottom) {
            // The frame keeps the size of the box but starts at 200 - 10 = 190. It thus covers y
            // 190 to 230, while the hit test covers 200 to 240.
            EXPECT_EQ(*bottom,
                      (TSelection{TEffectKind::Sound, {300, 190, 100, 40}, false, "Sound"}));
        }
        // The frame's top 10 pixels are not part of the box that is tested.
        EXPECT_FALSE(HitTest(project, bounds, {300, 195}));
    }
}

TEST(EffectSelectionTest, LayerLineClickShowsTheFrameOfItsEffect) {
    TProject project;
    TEffectBoundsTable bounds;
    project.SetNumber("PageBackGroundPosX2", 40);
    // A position outside the movie must come through unchanged in the frame.
    project.SetNumber("PageBackGroundPosY2", -30);
    bounds[TEffectRow::MovieClip2] = {200, 200};
    // Sets x alone; the y of 10 expected for the button below is the value a new project starts
    // with.
    project.SetNumber("buttonx1", 5);
    bounds[TEffectRow::Button] = {80, 20};
    project.SetNumber("bgsoundcontrolx", 10);
    project.SetNumber("bgsoundcontroly", 10);
    struct TCase {
        const char* Line;
        std::optional<TSelection> Frame;
    };
    // The selection carries the effect's name, not the text of the line clicked.
    const TSelection clip = {TEffectKind::MovieClip2, {40, -30, 200, 200}, false, "MovieClip2"};
    const TSelection button = {TEffectKind::Button, {5, 10, 80, 20}, false, "Button"};
    const TCase cases[] = {
        {"[MC2] Falling Snow", clip},
        {"Button", button},
        {"Button Memo2", button},
        {"Static Text2", TSelection{TEffectKind::StaticText2,
                                    {10, 30, 0, 0},
                                    false,
                                    "Static Text2"}},  // no condition on text 2
        {"Static Text1", std::nullopt},                // blank text 1
        {"Animated Text", std::nullopt},               // empty animated text
        {"Sound", std::nullopt},                       // no sound control
        {"MouseAS", std::nullopt},
        {"[Layout] 550x400", std::nullopt},
        {"Percent Loader", std::nullopt},
        {"Back Ground", std::nullopt},
        {"MovieClip2", std::nullopt},
        {"", std::nullopt},
    };
    // Covers the two reasons for no frame: the line names no effect with a box, or the effect's
    // own condition is not met yet. The second group is tested again below with its conditions
    // fulfilled.
    for (const TCase& c : cases) {
        EXPECT_EQ(LayerLineSelection(project, bounds, c.Line), c.Frame) << c.Line;
    }
    project.SetText("Description1edit", "Title");
    project.SetMemo("InputText", "Hello");
    project.SetIndex("bgsoundcontrol", 1);  // the sound file does not matter here
    EXPECT_EQ(LayerLineSelection(project, bounds, "Static Text1")->Name, "Static Text1");
    EXPECT_EQ(LayerLineSelection(project, bounds, "Animated Text")->Name, "Animated Text");
    // The project names no sound file here, and the line still gives a frame; the hit test would
    // refuse Sound in this state. The frame's y is 10 - 10 = 0.
    EXPECT_EQ(*LayerLineSelection(project, bounds, "Sound"),
              (TSelection{TEffectKind::Sound, {10, 0, 100, 40}, false, "Sound"}));
}

TEST(EffectSelectionTest, SelectedEffectSelectsItsLayerLine) {
    const std::vector<std::string> lines = {"Sound",           "Button",      "Button Memo",
                                            "[MC1] Snow",      "[MC2] Clock", "Static Text1",
                                            "[Layout] 550x400"};
    struct TCase {
        const char* Name;
        std::optional<size_t> Line;
    };
    // The way back from an effect name to its line, counted from 0. A movie clip is found by its
    // prefix, so "MovieClip2" selects "[MC2] Clock" at index 4. An effect without a line in the
    // list gives no index.
    const TCase cases[] = {
        {"Sound", 0},
        {"Button", 1},
        {"Button Memo", 2},
        {"MovieClip1", 3},
        {"MovieClip2", 4},
        {"MovieClip3", std::nullopt},
        {"Static Text1", 5},
        {"Static Text2", std::nullopt},
        {"[Layout]", std::nullopt},  // lines are selected by effect names only
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(LayerLineOf(lines, c.Name), c.Line) << c.Name;
    }
    // "Button" selects only its own line, not one that begins like it.
    EXPECT_EQ(LayerLineOf(std::vector<std::string>{"Button Image"}, "Button"), std::nullopt);
}

TEST(EffectSelectionTest, PointerPositionsInMoviePixels) {
    // The argument of ZoomScale is not the factor itself: with 2, 75 becomes 100 and 3 becomes 4,
    // as division by 0.75 gives. With 0, a pointer position of 1 comes out as movie pixel 0.
    EXPECT_EQ(ToMovie(ZoomScale(2), 75, 3), (TMoviePoint{100, 4}));
    EXPECT_EQ(ToMovie(ZoomScale(0), 1, 0), (TMoviePoint{0, 0}));
    // Negative positions are shown as they are, not cut off at 0.
    EXPECT_EQ(MousePositionCaption({-3, 120}), "[-3,120]");
}

}  // namespace
}  // namespace brv
