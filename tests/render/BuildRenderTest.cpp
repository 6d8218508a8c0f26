// Whole builds of the driver shown in the real player: every page background kind shows its
// colours where they belong, the preloader fills frames 1 to 5 centred and the content starts in
// frame 6, the closing jump loops back past the preloader, and a movie with a background sound
// plays without a player error, plays its sound, and moves on with its texts where the browser
// keeps sound off until the first click. All movies are rendered in one batch.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "render/BuildRenderBatch.h"

namespace brv::test {
namespace {

constexpr int kTolerance = 3;
constexpr int kWidth = 200;
constexpr int kHeight = 100;
constexpr Rgba kPreloaderRed = Rgba::FromRgb(0xFF0000);
constexpr Rgba kSolid = Rgba::FromRgb(0x2040C0);
constexpr Rgba kGradientStart = Rgba::FromRgb(0xFF0000);
constexpr Rgba kGradientEnd = Rgba::FromRgb(0x0000FF);
constexpr Rgba kPictureGreen = Rgba::FromRgb(0x00FF00);
constexpr Rgba kPictureYellow = Rgba::FromRgb(0xFFFF00);

BmpPicture Picture(int width, int height) {
    BmpPicture picture;
    picture.width = width;
    picture.height = height;
    return picture;
}

// Builds every movie once, each into a program folder of its own, and renders them together.
class BuildRenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        batch_ = std::make_unique<TBuildRenderBatch>("build");
        AddMovies(*batch_);
        batch_->Render();
    }
    static void TearDownTestSuite() { batch_.reset(); }

    static const RenderResult& Result(const std::string& movie, size_t job = 0) {
        return batch_->Result(movie, job);
    }

  private:
    static TProject SmallProject() {
        TProject project;
        project.SetNumber("SWFWidth", kWidth);
        project.SetNumber("SWFHeight", kHeight);
        return project;
    }

    static void AddMovies(TBuildRenderBatch& batch) {
        batch.Add("solid", SmallProject(), [](TProject& p, const TProgramFolderFixture&) {
            p.SetBool("PageBackGroundSolidEnabled", true);
            p.SetColor("PageBackGroundSolidColor", WindowsColour(kSolid));
        });
        auto gradient = [](int type, int rotation) {
            return [type, rotation](TProject& p, const TProgramFolderFixture&) {
                p.SetBool("PageBackGroundGradientEnabled", true);
                p.SetColor("PageBackGroundGradientStartColor", WindowsColour(kGradientStart));
                p.SetColor("PageBackGroundGradientEndColor", WindowsColour(kGradientEnd));
                p.SetIndex("PageBackGroundGradientType", type);
                p.SetNumber("PageBackGroundGradientRotation", rotation);
            };
        };
        batch.Add("linear", SmallProject(), gradient(0, 0));
        batch.Add("radialTopLeft", SmallProject(), gradient(1, 0));
        batch.Add("radialCenter", SmallProject(), gradient(5, 0));
        batch.Add("backdrop", SmallProject(), [](TProject& p, const TProgramFolderFixture& home) {
            // The water wave imports its movie, which masks the backdrop's copy.
            WriteStandInMovie(home.Path("resources/waterwave.swf"), kWidth, kHeight, 0x0000FF);
            p.SetIndex("PageEffectID2", 4);
            p.SetNumber("FontFrontGradientColorRotation", 0);
        });
        batch.Add("image", SmallProject(), [](TProject& p, const TProgramFolderFixture& home) {
            // 8 x 4 pixels: the left half green, the right half yellow; shown shifted left
            // by 4.
            BmpPicture picture = Picture(8, 4);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 8; ++x) {
                    picture.pixels.push_back(x < 4 ? 0x00FF00 : 0xFFFF00);
                }
            }
            FixtureFolder scratch;
            std::filesystem::create_directories(home.Path("photos"));
            std::filesystem::copy_file(scratch.Write("p.bmp", MakeBmp(picture)),
                                       home.Path("photos/p.bmp"));
            p.SetBool("PageBackGroundImageEnabled", true);
            p.SetText("PageBackGroundImageEdit", "p.bmp");
            p.SetNumber("PageBackGroundImagePosX", 4);
        });
        batch.Add("preloader", SmallProject(),
                  [](TProject& p, const TProgramFolderFixture& home) {
                      WriteStandInMovie(home.Path("albumboader/now_loading1.swf"), 150, 60,
                                        0xFF0000);
                      p.SetIndex("preloadindex", 1);
                      p.SetBool("PageBackGroundSolidEnabled", true);
                      p.SetColor("PageBackGroundSolidColor", WindowsColour(kSolid));
                  },
                  // Frames 1 and 5 (preloader), 6 (content), and long after the end (looped back).
                  {AtFrame(1), AtFrame(5), AtFrame(6), AtTime(40 * 1000.0 / 12)});
        batch.Add("sound", SmallProject(),
                  [](TProject& p, const TProgramFolderFixture& home) {
                      WriteSilentWav(home.Path("sound/bg.wav"), 2);
                      WriteStandInMovie(home.Path("albumboader/sound_control1.swf"), 40, 20,
                                        0x00FF00);
                      p.SetText("bgsound", "bg.wav");
                      p.SetIndex("bgsoundcontrol", 1);
                      p.SetNumber("bgsoundcontrolx", 100);
                      p.SetNumber("bgsoundcontroly", 50);
                      p.SetIndex("bgsoundoption", 2);
                  },
                  {AtTime(500)});
        AddEnteringText(batch, "text", std::nullopt);
        for (const int32_t option : {kLoop, kPlayOnce, kRestart}) {
            AddEnteringText(batch, "text+sound" + std::to_string(option), option);
        }
    }

    // A text that slides in with its group's entrance, over a solid page; with a background
    // sound (`option` of the sound options) or without.
    static void AddEnteringText(TBuildRenderBatch& batch, const std::string& name,
                                std::optional<int32_t> option) {
        batch.Add(name, SmallProject(),
                  [option](TProject& p, const TProgramFolderFixture& home) {
                      p.SetBool("PageBackGroundSolidEnabled", true);
                      p.SetColor("PageBackGroundSolidColor", WindowsColour(kSolid));
                      p.SetText("Description1edit", "HHHH");
                      p.SetFont("Description1Font", {"Arial", 24, true, false});
                      p.SetColor("Description1color", WindowsColour(kPictureYellow));
                      p.SetNumber("Description1PosX", 20);
                      p.SetNumber("Description1PosY", 20);
                      if (option) {
                          WriteToneWav(home.Path("sound/tone.wav"), 1);
                          p.SetText("bgsound", "tone.wav");
                          p.SetIndex("bgsoundoption", *option);
                      }
                  },
                  {AtTime(kTextShownMs), BlockedAt(kTextShownMs), ClickedAt(kTextShownMs)});
    }

    // Blocked until the visitor clicks the movie at `ms`.
    static RenderJob ClickedAt(double ms) {
        RenderJob job = BlockedAt(ms);
        job.mouse = {MouseAction::MoveTo(kWidth / 2, kHeight / 2), MouseAction::Click(),
                     MouseAction::Wait(500)};
        return job;
    }

    static RenderJob BlockedAt(double ms) {
        RenderJob job = AtTime(ms);
        job.audio = RenderJob::Audio::Blocked;
        return job;
    }

    static inline std::unique_ptr<TBuildRenderBatch> batch_;

  protected:
    // The text's entrance waits 10 frames and slides for 21 (12 frames a second).
    static constexpr double kTextShownMs = 40 * 1000.0 / 12;
    static constexpr int32_t kLoop = 0, kPlayOnce = 1, kRestart = 2;
};

TEST_F(BuildRenderTest, SolidBackgroundCoversTheStage) {
    const RenderResult& r = Result("solid");
    EXPECT_TRUE(PixelNear(r.image, 2, 2, kSolid, kTolerance));
    EXPECT_TRUE(PixelNear(r.image, kWidth - 3, kHeight - 3, kSolid, kTolerance));
    EXPECT_EQ(r.frameCount, 7);
}

TEST_F(BuildRenderTest, LinearGradientRunsFromStartToEndColour) {
    const RenderResult& r = Result("linear");
    EXPECT_TRUE(PixelNear(r.image, 1, kHeight / 2, kGradientStart, 12));
    EXPECT_TRUE(PixelNear(r.image, kWidth - 2, kHeight / 2, kGradientEnd, 12));
}

TEST_F(BuildRenderTest, RadialGradientsAreCentredWhereTheirKindSays) {
    EXPECT_TRUE(
        PixelNear(Result("radialCenter").image, kWidth / 2, kHeight / 2, kGradientStart, 12));
    EXPECT_TRUE(
        PixelNear(Result("radialTopLeft").image, kWidth / 4, kHeight / 4, kGradientStart, 12));
    // Far from the top-left centre the end colour dominates.
    const Rgba far = Result("radialTopLeft").image.Pixel(kWidth - 2, kHeight - 2);
    EXPECT_GT(far.b, far.r) << far;
}

TEST_F(BuildRenderTest, TransparentPageShowsTheBackdropForItsEffects) {
    const RenderResult& r = Result("backdrop");
    EXPECT_TRUE(PixelNear(r.image, 1, kHeight / 2, Rgba::FromRgb(0x00FFFF), 12));
    EXPECT_TRUE(PixelNear(r.image, kWidth - 2, kHeight / 2, Rgba::FromRgb(0x020000), 12));
}

TEST_F(BuildRenderTest, BackgroundPictureIsTiledFromItsOffset) {
    const RenderResult& r = Result("image");
    // Shifted left by 4 pixels: the yellow half starts the stage, then the tiles repeat.
    EXPECT_TRUE(PixelNear(r.image, 1, 1, kPictureYellow, kTolerance));
    EXPECT_TRUE(PixelNear(r.image, 5, 1, kPictureGreen, kTolerance));
    EXPECT_TRUE(PixelNear(r.image, 9, 1, kPictureYellow, kTolerance));
}

TEST_F(BuildRenderTest, PreloaderShowsCentredInFramesOneToFiveOnly) {
    EXPECT_EQ(Result("preloader", 0).frameCount, 12);
    for (size_t job : {0u, 1u}) {
        const RenderedImage& image = Result("preloader", job).image;
        // The 150 x 60 clip sits at (25, 20) on the 200 x 100 stage; no page background yet.
        EXPECT_TRUE(BoxNear(image, {26, 21, 148, 58}, kPreloaderRed, kTolerance)) << "job " << job;
        EXPECT_FALSE(PixelNear(image, 10, 10, kSolid, kTolerance)) << "job " << job;
    }
    const RenderedImage& content = Result("preloader", 2).image;
    EXPECT_TRUE(PixelNear(content, kWidth / 2, kHeight / 2, kSolid, kTolerance));
}

TEST_F(BuildRenderTest, ClosingJumpLoopsPastThePreloader) {
    const RenderedImage& image = Result("preloader", 3).image;
    EXPECT_TRUE(PixelNear(image, kWidth / 2, kHeight / 2, kSolid, kTolerance));
}

TEST_F(BuildRenderTest, BackgroundSoundMoviePlaysWithItsControl) {
    const RenderResult& r = Result("sound");
    EXPECT_TRUE(r.ok) << r.error;
    // The control clip sits at the sound movie's position.
    EXPECT_TRUE(PixelNear(r.image, 110, 60, kPictureGreen, kTolerance));
}

// The player holds its whole timeline to a stream sound's clock: where the browser keeps sound
// off until the first click, a movie with a streamed background sound stands still in its first
// frames and its texts never enter. The background sound leaves the timeline alone.
TEST_F(BuildRenderTest, BackgroundSoundPlaysWithoutHoldingTheMovieBack) {
    const RenderResult& silent = Result("text");
    ASSERT_GT(CountPixelsNear(silent.image, {20, 20, 110, 40}, kPictureYellow, 40), 200)
        << "the text is not shown";
    for (const int32_t option : {kLoop, kPlayOnce, kRestart}) {
        const std::string name = "text+sound" + std::to_string(option);
        const RenderResult& playing = Result(name, 0);
        const RenderResult& blocked = Result(name, 1);
        EXPECT_TRUE(playing.image.rgba == silent.image.rgba) << name;
        EXPECT_TRUE(blocked.image.rgba == silent.image.rgba) << name << " waits for its sound";
        EXPECT_TRUE(playing.sound.firstMs && playing.sound.peak > 0.1) << name << " is silent";
        EXPECT_FALSE(blocked.sound.firstMs) << name << " played before a click";
        // A click lets the page play sound: the sound starts then (the loop and the restart
        // still run, the sound played once is heard late).
        const RenderResult& clicked = Result(name, 2);
        ASSERT_TRUE(clicked.sound.firstMs) << name << " stays silent after a click";
        EXPECT_GE(*clicked.sound.firstMs, kTextShownMs - 1) << name;
    }
    // The one-second tone: played once it ends, looped it goes on.
    EXPECT_LT(*Result("text+sound1").sound.lastMs, 1500);
    EXPECT_GT(*Result("text+sound0").sound.lastMs, kTextShownMs - 200);
}

}  // namespace
}  // namespace brv::test
