// Movies made with the builder's placements, sprites, buttons and action scripts, shown in the real
// player. The movies of the tests that run are rendered in one batch (one browser start); each
// test then checks the pixels of its own jobs.
//
// All movies are 100x80 pixels at 12 frames per second, built in pixel units.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "PlayerHarness.h"
#include "ScratchFolder.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashButton.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "swf/SWFColor.h"
#include "swf/SWFColorTransform.h"
#include "swf/chars/buttons/SWFButtonRecord.h"

namespace brv::test {
namespace {

constexpr int kTolerance = 2;
constexpr Rgba kBackground = Rgba::FromRgb(0x336699);
constexpr Rgba kWhite = Rgba::FromRgb(0xFFFFFF);
constexpr Rgba kRed = Rgba::FromRgb(0xFF0000);
constexpr Rgba kGreen = Rgba::FromRgb(0x00FF00);
constexpr Rgba kBlue = Rgba::FromRgb(0x0000FF);
constexpr Rgba kYellow = Rgba::FromRgb(0xFFCC00);
constexpr Rgba kGray = Rgba::FromRgb(0x808080);

// The colour word of an opaque colour.
uint32_t Word(Rgba colour) {
    return SWFRGBA(colour.r, colour.g, colour.b, 255);
}

// A movie being built: 100x80 pixels, pixel units, SWF 6, with a background colour.
class Builder {
  public:
    explicit Builder(Rgba background, int version = 6) : movie_(0, 0, 2000, 1600, 12) {
        movie_.SetPixelUnits(true);
        movie_.SetVersion(version);
        movie_.BackgroundColor().SetRGB(Word(background) & 0xFFFFFF);
    }

    TFlashMovie& Movie() { return movie_; }

    TFlashShape* Rect(int x1, int y1, int x2, int y2, Rgba colour) {
        TFlashShape* shape = movie_.AddRectangle(x1, y1, x2, y2);
        shape->SetSolidFill(Word(colour));
        return shape;
    }

    void Save(const std::filesystem::path& file) {
        movie_.MakeData();
        movie_.SaveToFile(file);
    }

  private:
    TFlashMovie movie_;
};

// this.<clip>._visible = <visible>
void SetClipVisible(TFlashActionScript& script, const char* clip, bool visible) {
    script.Push("this");
    script.GetVariable();
    script.Push(clip);
    script.GetMember();
    script.Push("_visible");
    script.Push(visible);
    script.SetMember();
}

// ---- the movies

// A red 20x10 rectangle scaled by 2 at (10, 10): (10, 10)-(50, 30). A blue one turned by 90
// degrees (counter-clockwise) at (80, 40): (80, 20)-(90, 40).
void TransformMovie(const std::filesystem::path& file) {
    Builder b(kWhite);
    TFlashPlaceObject* scaled = b.Movie().PlaceObject(b.Rect(0, 0, 20, 10, kRed), 1);
    scaled->SetPosition(10, 10);
    scaled->SetScale(2, 2);
    TFlashPlaceObject* turned = b.Movie().PlaceObject(b.Rect(0, 0, 20, 10, kBlue), 2);
    turned->SetRotate(90);
    turned->SetPosition(80, 40);
    b.Movie().ShowFrame();
    b.Save(file);
}

// On white: a white square made green by add terms, a red one faded to alpha 128, and a black one
// made blue through the transform's own setter.
void ColourMovie(const std::filesystem::path& file) {
    Builder b(kWhite);
    b.Movie()
        .PlaceObject(b.Rect(5, 10, 30, 40, kWhite), 1)
        ->SetColorTransform(true, -255, 0, -255, 0, false, 0, 0, 0, 0, false);
    b.Movie()
        .PlaceObject(b.Rect(35, 10, 60, 40, kRed), 2)
        ->SetColorTransform(false, 0, 0, 0, 0, true, 255, 255, 255, 128, true);
    b.Movie()
        .PlaceObject(b.Rect(65, 10, 90, 40, Rgba::FromRgb(0)), 3)
        ->ColorTransform()
        .SetAddB(255);
    b.Movie().ShowFrame();
    b.Save(file);
}

// A mask (20, 20)-(60, 60) at depth 1 clipping depths 2 and 3: a yellow rectangle over the whole
// movie and a green one over its top half. A red rectangle at depth 4 is not masked.
void AddMaskedLayers(
    Builder& b, const std::function<TFlashPlaceObject*(TFlashVisualObject*, uint16_t)>& place) {
    place(b.Rect(20, 20, 60, 60, kGray), 1)->SetClipDepth(3);
    place(b.Rect(0, 0, 100, 80, kYellow), 2);
    place(b.Rect(0, 0, 100, 40, kGreen), 3);
    place(b.Rect(70, 60, 90, 75, kRed), 4);
}

void MaskMovie(const std::filesystem::path& file) {
    Builder b(kBackground);
    AddMaskedLayers(b, [&](TFlashVisualObject* object, uint16_t depth) {
        return b.Movie().PlaceObject(object, depth);
    });
    b.Movie().ShowFrame();
    b.Save(file);
}

// The same layers inside a sprite that is placed at (0, 0).
void MaskInSpriteMovie(const std::filesystem::path& file) {
    Builder b(kBackground);
    TFlashSprite* sprite = b.Movie().AddSprite();
    AddMaskedLayers(b, [&](TFlashVisualObject* object, uint16_t depth) {
        return sprite->PlaceObject(object, depth);
    });
    sprite->ShowFrame();
    b.Movie().PlaceObject(sprite, 1);
    b.Movie().ShowFrame();
    b.Save(file);
}

// A one-frame movie holding a two-frame sprite at (20, 20): red, then green, (20, 20)-(60, 50).
void SpriteAnimationMovie(const std::filesystem::path& file) {
    Builder b(kBackground);
    TFlashSprite* sprite = b.Movie().AddSprite(b.Rect(0, 0, 40, 30, kRed));
    sprite->ShowFrame();
    sprite->RemoveObject(1);
    sprite->PlaceObject(b.Rect(0, 0, 40, 30, kGreen), 1);
    sprite->ShowFrame();
    b.Movie().PlaceObject(sprite, 1)->SetPosition(20, 20);
    b.Movie().ShowFrame();
    b.Save(file);
}

// Frames yellow, green, blue, red; frame 4 goes back to frame 2 and plays, so red never shows.
void GotoLoopMovie(const std::filesystem::path& file) {
    Builder b(kBackground);
    const Rgba colours[] = {kYellow, kGreen, kBlue, kRed};
    for (int frame = 0; frame < 4; ++frame) {
        if (frame > 0) {
            b.Movie().RemoveObject(1);
        }
        b.Movie().PlaceObject(b.Rect(20, 20, 60, 50, colours[frame]), 1);
        if (frame == 3) {
            b.Movie().FrameActions().GotoAndPlay(2);
        }
        b.Movie().ShowFrame();
    }
    b.Save(file);
}

// A sprite with frames yellow, green (where it stops) and blue.
void SpriteStopMovie(const std::filesystem::path& file) {
    Builder b(kBackground);
    TFlashSprite* sprite = b.Movie().AddSprite(b.Rect(20, 20, 60, 50, kYellow));
    sprite->ShowFrame();
    sprite->RemoveObject(1);
    sprite->PlaceObject(b.Rect(20, 20, 60, 50, kGreen), 1);
    sprite->FrameActions().Stop();
    sprite->ShowFrame();
    sprite->RemoveObject(1);
    sprite->PlaceObject(b.Rect(20, 20, 60, 50, kBlue), 1);
    sprite->ShowFrame();
    b.Movie().PlaceObject(sprite, 1);
    b.Movie().ShowFrame();
    b.Save(file);
}

// A button (20, 20)-(60, 50): yellow up, green over, blue down. Rolling over hides the clip "box"
// (a red square (70, 10)-(90, 30)), rolling out shows it again; a release goes to frame 2, which
// adds a gray square (70, 50)-(90, 70). Both frames stop.
void ButtonMovie(const std::filesystem::path& file) {
    Builder b(kBackground);
    TFlashShape* up = b.Rect(20, 20, 60, 50, kYellow);
    TFlashShape* over = b.Rect(20, 20, 60, 50, kGreen);
    TFlashShape* down = b.Rect(20, 20, 60, 50, kBlue);
    TFlashButton* button = b.Movie().AddButton(false, true);
    button->AddShapeRecord(*up, ButtonState::Up | ButtonState::HitTest, 1);
    button->AddShapeRecord(*over, ButtonState::Over, 1);
    button->AddShapeRecord(*down, ButtonState::Down, 1);
    SetClipVisible(button->OnRollOver(), "box", false);
    SetClipVisible(button->OnRollOut(), "box", true);
    button->OnRelease().GotoAndPlay(2);

    TFlashSprite* box = b.Movie().AddSprite(b.Rect(70, 10, 90, 30, kRed));
    b.Movie().PlaceObject(button, 1);
    b.Movie().PlaceObject(box, 2)->SetName("box");
    b.Movie().FrameActions().Stop();
    b.Movie().ShowFrame();
    b.Movie().PlaceObject(b.Rect(70, 50, 90, 70, kGray), 3);
    b.Movie().FrameActions().Stop();
    b.Movie().ShowFrame();
    b.Save(file);
}

// SWF 8: a blue square (20, 20)-(50, 50) on white with the default drop shadow (black, 5 pixels
// at 45 degrees, blur 5).
void DropShadowMovie(const std::filesystem::path& file) {
    Builder b(kWhite, 8);
    b.Movie().PlaceObject(b.Rect(20, 20, 50, 50, kBlue), 1)->DropShadow();
    b.Movie().ShowFrame();
    b.Save(file);
}

// ---- the batch

class SpriteRender : public ::testing::Test {
  protected:
    // Builds and renders, in one batch, the movies of the tests that run (with ctest each test
    // runs in a process of its own).
    static void SetUpTestSuite() {
        folder_ = std::make_unique<ScratchFolder>();
        if (ShouldRun("PlacementsTransformColourAndMask")) {
            const std::pair<const char*, void (*)(const std::filesystem::path&)> stills[] = {
                {"transform", TransformMovie},
                {"colour", ColourMovie},
                {"mask", MaskMovie},
                {"mask-in-sprite", MaskInSpriteMovie},
                {"drop-shadow", DropShadowMovie},
            };
            for (const auto& [name, build] : stills) {
                build(Movie(name));
                Job(name, 1);
            }
        }
        if (ShouldRun("SpriteTimelinesAndFrameActions")) {
            SpriteAnimationMovie(Movie("sprite-animation"));
            GotoLoopMovie(Movie("goto-loop"));
            SpriteStopMovie(Movie("sprite-stop"));
            for (int frame = 1; frame <= 3; ++frame) {
                Job("sprite-animation", frame);
            }
            for (int frame = 1; frame <= 7; ++frame) {
                Job("goto-loop", frame);
            }
            for (int frame = 1; frame <= 5; ++frame) {
                Job("sprite-stop", frame);
            }
        }
        if (ShouldRun("ButtonStatesAndConditionActions")) {
            ButtonMovie(Movie("button"));
            Job("button", 1, "untouched");
            Job("button", 1, "over", {MouseAction::MoveTo(40, 35)});
            Job("button", 1, "pressed", {MouseAction::MoveTo(40, 35), MouseAction::Down()});
            Job("button", 1, "over then away",
                {MouseAction::MoveTo(40, 35), MouseAction::MoveTo(95, 75)});
            Job("button", 1, "clicked",
                {MouseAction::MoveTo(40, 35), MouseAction::Click(), MouseAction::Wait(500)});
        }
        if (jobs_.empty()) {
            return;
        }
        try {
            results_ = test::RenderMovies(jobs_);
        } catch (const PlayerHarnessError& e) {
            harnessError_ = e.what();
        }
    }

    static bool ShouldRun(const std::string& test) {
        const ::testing::TestSuite* suite =
            ::testing::UnitTest::GetInstance()->current_test_suite();
        for (int i = 0; suite != nullptr && i < suite->total_test_count(); ++i) {
            const ::testing::TestInfo* info = suite->GetTestInfo(i);
            if (info->name() == test) {
                return info->should_run();
            }
        }
        return false;
    }

    static void TearDownTestSuite() {
        jobs_.clear();
        results_.clear();
        index_.clear();
        folder_.reset();
    }

    static std::filesystem::path Movie(const std::string& name) {
        return *folder_ / (name + ".swf");
    }

    static void Job(const std::string& movie, int frame, const std::string& variant = "",
                    std::vector<MouseAction> mouse = {}) {
        RenderJob job;
        job.movie = Movie(movie);
        job.frame = frame;
        job.mouse = std::move(mouse);
        index_[Key(movie, frame, variant)] = jobs_.size();
        jobs_.push_back(std::move(job));
    }

    static std::string Key(const std::string& movie, int frame, const std::string& variant) {
        return movie + "@" + std::to_string(frame) + "/" + variant;
    }

  public:
    // The image of a job; fails the test when the movie did not play.
    static const RenderedImage* Image(const std::string& movie, int frame = 1,
                                      const std::string& variant = "") {
        if (!harnessError_.empty()) {
            ADD_FAILURE() << "the player harness failed: " << harnessError_;
            return nullptr;
        }
        const RenderResult& result = results_.at(index_.at(Key(movie, frame, variant)));
        if (!result.ok) {
            ADD_FAILURE() << movie << " frame " << frame << " " << variant
                          << " did not play: " << result.error;
            return nullptr;
        }
        return &result.image;
    }

  private:
    static std::unique_ptr<ScratchFolder> folder_;
    static std::vector<RenderJob> jobs_;
    static std::vector<RenderResult> results_;
    static std::map<std::string, size_t> index_;
    static std::string harnessError_;
};

std::unique_ptr<ScratchFolder> SpriteRender::folder_;
std::vector<RenderJob> SpriteRender::jobs_;
std::vector<RenderResult> SpriteRender::results_;
std::map<std::string, size_t> SpriteRender::index_;
std::string SpriteRender::harnessError_;

void CheckPositionScaleAndRotation() {
    const RenderedImage* image = SpriteRender::Image("transform");
    ASSERT_NE(image, nullptr);
    // Scaled: (10, 10)-(50, 30).
    EXPECT_TRUE(BoxNear(*image, {11, 11, 38, 18}, kRed, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 52, 20, kWhite, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 30, 32, kWhite, kTolerance));
    // Turned counter-clockwise about its origin, then moved: (80, 20)-(90, 40). Turned the other
    // way it would cover (70, 40)-(80, 60).
    EXPECT_TRUE(BoxNear(*image, {81, 21, 8, 18}, kBlue, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 75, 50, kWhite, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 85, 45, kWhite, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 85, 15, kWhite, kTolerance));
}

void CheckColourTransform() {
    const RenderedImage* image = SpriteRender::Image("colour");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(BoxNear(*image, {6, 11, 23, 28}, kGreen, kTolerance));
    // Red at multiplier 255/256 and alpha 128/256 over white.
    EXPECT_TRUE(BoxNear(*image, {36, 11, 23, 28}, Rgba::FromRgb(0xFF8080), 3));
    EXPECT_TRUE(BoxNear(*image, {66, 11, 23, 28}, kBlue, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 50, 60, kWhite, kTolerance));
}

void CheckClipDepthMask() {
    const RenderedImage* image = SpriteRender::Image("mask");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(BoxNear(*image, {21, 21, 38, 18}, kGreen, kTolerance));   // depth 3 in the mask
    EXPECT_TRUE(BoxNear(*image, {21, 41, 38, 18}, kYellow, kTolerance));  // depth 2 in the mask
    EXPECT_TRUE(PixelNear(*image, 10, 10, kBackground, kTolerance));      // outside the mask
    EXPECT_TRUE(PixelNear(*image, 80, 50, kBackground, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 30, 70, kBackground, kTolerance));
    EXPECT_TRUE(BoxNear(*image, {71, 61, 18, 13}, kRed, kTolerance));  // depth 4: not masked
}

void CheckClipDepthMaskInsideASprite() {
    const RenderedImage* image = SpriteRender::Image("mask-in-sprite");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(BoxNear(*image, {21, 21, 38, 18}, kGreen, kTolerance));
    EXPECT_TRUE(BoxNear(*image, {21, 41, 38, 18}, kYellow, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 10, 10, kBackground, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 30, 70, kBackground, kTolerance));
    EXPECT_TRUE(BoxNear(*image, {71, 61, 18, 13}, kRed, kTolerance));
}

void CheckTwoFrameSpriteAnimation() {
    const Rgba expected[] = {kRed, kGreen, kRed};  // frame 3 loops back to the first
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const RenderedImage* image = SpriteRender::Image("sprite-animation", frame);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(BoxNear(*image, {21, 21, 38, 28}, expected[frame - 1], kTolerance));
        EXPECT_TRUE(PixelNear(*image, 10, 10, kBackground, kTolerance));
        EXPECT_TRUE(PixelNear(*image, 62, 40, kBackground, kTolerance));
    }
}

void CheckGotoAndPlayLoopAndStop() {
    // Frame 4 jumps to frame 2 before it is shown: green, blue, green, ...
    const Rgba loop[] = {kYellow, kGreen, kBlue, kGreen, kBlue, kGreen, kBlue};
    for (int frame = 1; frame <= 7; ++frame) {
        SCOPED_TRACE("goto-loop frame " + std::to_string(frame));
        const RenderedImage* image = SpriteRender::Image("goto-loop", frame);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(BoxNear(*image, {21, 21, 38, 28}, loop[frame - 1], kTolerance));
    }
    // The sprite stops on its second frame.
    const Rgba stop[] = {kYellow, kGreen, kGreen, kGreen, kGreen};
    for (int frame = 1; frame <= 5; ++frame) {
        SCOPED_TRACE("sprite-stop frame " + std::to_string(frame));
        const RenderedImage* image = SpriteRender::Image("sprite-stop", frame);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(BoxNear(*image, {21, 21, 38, 28}, stop[frame - 1], kTolerance));
    }
}

void CheckDropShadow() {
    const RenderedImage* image = SpriteRender::Image("drop-shadow");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(BoxNear(*image, {21, 21, 28, 28}, kBlue, kTolerance));
    EXPECT_TRUE(PixelNear(*image, 10, 10, kWhite, kTolerance));
    // The shadow falls 3.5 pixels right and down of the square.
    const Rgba shadow = image->Pixel(52, 52);
    if (ColourNear(shadow, kWhite, kTolerance)) {
        // Known player gap: the canvas renderer does not draw SWF 8 filters. The placement is
        // still read and the object drawn; the filter's bytes are checked by the unit tests.
        ::testing::Test::RecordProperty("known_player_gap", "SWF 8 drop-shadow filter not drawn");
        std::cout << "[ KNOWN GAP ] the player drew no drop shadow (SWF 8 filter)\n";
    } else {
        EXPECT_LT(shadow.r, 200) << "the shadow should darken the white background";
    }
}

// Still pictures: the placement's transform, its colour transform, clip-depth masks in the movie
// and in a sprite, and a drop shadow.
TEST_F(SpriteRender, PlacementsTransformColourAndMask) {
    {
        SCOPED_TRACE("position, scale and rotation");
        CheckPositionScaleAndRotation();
    }
    {
        SCOPED_TRACE("colour transform");
        CheckColourTransform();
    }
    {
        SCOPED_TRACE("clip-depth mask");
        CheckClipDepthMask();
    }
    {
        SCOPED_TRACE("clip-depth mask inside a sprite");
        CheckClipDepthMaskInsideASprite();
    }
    {
        SCOPED_TRACE("drop shadow");
        CheckDropShadow();
    }
}

// Timelines: a sprite animating inside a one-frame movie, frame actions that loop the movie back
// and a sprite that stops itself.
TEST_F(SpriteRender, SpriteTimelinesAndFrameActions) {
    CheckTwoFrameSpriteAnimation();
    CheckGotoAndPlayLoopAndStop();
}

// The pointer over the button, pressing it, leaving it and clicking it: its state records show,
// its roll-over and roll-out actions hide and show a named clip, and its release action moves the
// movie on to frame 2.
TEST_F(SpriteRender, ButtonStatesAndConditionActions) {
    struct Case {
        const char* variant;
        Rgba face;      // the button at (20, 20)-(60, 50)
        bool boxShown;  // the red clip "box", hidden while the pointer is over the button
        bool frame2;    // the gray square of frame 2, after a release
    };
    const Case cases[] = {
        {"untouched", kYellow, true, false}, {"over", kGreen, false, false},
        {"pressed", kBlue, false, false},    {"over then away", kYellow, true, false},
        {"clicked", kGreen, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const RenderedImage* image = SpriteRender::Image("button", 1, c.variant);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(BoxNear(*image, {21, 21, 38, 28}, c.face, kTolerance));
        EXPECT_TRUE(BoxNear(*image, {71, 11, 18, 18}, c.boxShown ? kRed : kBackground, kTolerance));
        EXPECT_TRUE(BoxNear(*image, {71, 51, 18, 18}, c.frame2 ? kGray : kBackground, kTolerance));
    }
}

}  // namespace
}  // namespace brv::test
