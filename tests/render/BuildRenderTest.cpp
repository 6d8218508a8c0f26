// Whole builds of the driver shown in the real player: every page background kind shows its
// colours where they belong, the preloader fills frames 1 to 5 centred and the content starts in
// frame 6, the closing jump loops back past the preloader, and a movie with a background sound
// plays without a player error. All movies are rendered in one batch.
#include <gtest/gtest.h>

#include <map>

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
    }

    static inline std::unique_ptr<TBuildRenderBatch> batch_;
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

}  // namespace
}  // namespace brv::test
