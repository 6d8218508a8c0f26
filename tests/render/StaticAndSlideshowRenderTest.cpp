// Static texts, memos, the static image and the slideshow in the real player: texts show their
// glyphs in their colour at their place once their entrance has ended, a memo wraps inside its
// box, the static image shows its pixels with the transparent colour see-through, and the
// slideshow shows photo 1, then photo 2 after the hold and the transition, then photo 1 again.
#include <gtest/gtest.h>

#include <map>

#include "MediaFixtures.h"
#include "compose/StepRun.h"
#include "render/BuildRenderBatch.h"

namespace brv::test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kFps = 12;
constexpr Rgba kPage = Rgba::FromRgb(0xFFFFFF);
constexpr Rgba kTextBlue = Rgba::FromRgb(0x0000FF);
constexpr Rgba kMemoGreen = Rgba::FromRgb(0x008000);
constexpr Rgba kImageRed = Rgba::FromRgb(0xFF0000);
constexpr Rgba kPhotoRed = Rgba::FromRgb(0xE00000);
constexpr Rgba kPhotoBlue = Rgba::FromRgb(0x0000E0);
constexpr int kPhotoTolerance = 24;  // JPEG colours

double FrameTime(int frame) {
    return frame * 1000.0 / kFps;
}

// 12 x 8 pixels, 8 bits: white with a red 4 x 4 square at (4, 2).
std::vector<uint8_t> SignBmp() {
    BmpPicture picture;
    picture.bits = 8;
    picture.width = 12;
    picture.height = 8;
    picture.palette = {0xFFFFFF, 0xFF0000};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            picture.pixels.push_back(x >= 4 && x < 8 && y >= 2 && y < 6 ? 1 : 0);
        }
    }
    return MakeBmp(picture);
}

class StaticAndSlideshowRenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        batch_ = std::make_unique<TBuildRenderBatch>("statictext");
        AddMovies(*batch_);
        batch_->Render();
    }
    static void TearDownTestSuite() { batch_.reset(); }
    static const RenderResult& Result(const std::string& movie, size_t job = 0) {
        return batch_->Result(movie, job);
    }

  private:
    static TProject BaseProject() {
        TProject project;
        project.SetNumber("SWFWidth", kWidth);
        project.SetNumber("SWFHeight", kHeight);
        project.SetNumber("SpeedFPS", kFps);
        project.SetNumber("photoquality", 90);
        project.SetBool("PageBackGroundSolidEnabled", true);
        project.SetColor("PageBackGroundSolidColor", WindowsColour(kPage));
        return project;
    }

    static void AddMovies(TBuildRenderBatch& batch) {
        // The empty slideshow holder takes entrance step 1, the texts step 2 (20 frames of
        // waiting and 21 of sliding), the memos step 3 (30 and 21).
        batch.Add("texts", BaseProject(),
                  [](TProject& p, const TProgramFolderFixture& home) {
                      p.SetText("Description1edit", "HHHH");
                      p.SetFont("Description1Font", {"Arial", 24, true, false});
                      p.SetColor("Description1color", WindowsColour(kTextBlue));
                      p.SetNumber("Description1PosX", 20);
                      p.SetNumber("Description1PosY", 20);
                      p.SetMemo("staticmemoedit1", "MMMM MMMM MMMM MMMM MMMM MMMM");
                      p.SetFont("staticmemofont", {"Arial", 12, true, false});
                      p.SetColor("staticmemofontcolor1", WindowsColour(kMemoGreen));
                      p.SetNumber("staticmemoposx1", 200);
                      p.SetNumber("staticmemoposy1", 20);
                      p.SetNumber("staticmemowidth1", 80);
                      p.SetNumber("staticmemoheight1", 150);
                      WriteFile(home.Path("photos/sign.bmp"), SignBmp());
                      p.SetText("StaticImageText", "sign.bmp");
                      p.SetBool("staticimageTransparent", true);
                      p.SetNumber("staticimagex", 20);
                      p.SetNumber("staticimagey", 120);
                      p.SetBool("PageBackGroundSolidEnabled", true);
                      p.SetColor("PageBackGroundSolidColor",
                                 WindowsColour(Rgba::FromRgb(0xFFFF00)));
                  },
                  {AtTime(FrameTime(60))});
        // The holder unfolds the album in frames 11 to 31; the sequence then holds photo 1 for
        // 12 frames, fades photo 2 in over 11, holds it for 12 and fades photo 1 back in over 11.
        batch.Add("slideshow", BaseProject(),
                  [](TProject& p, const TProgramFolderFixture& home) {
                      WriteJpeg(home.Path("photos/red.jpg"), 400, 300, 0xE00000);
                      WriteJpeg(home.Path("photos/blue.jpg"), 400, 300, 0x0000E0);
                      p.SetItems("photogallerygrid", {"red.jpg", "blue.jpg"});
                      p.SetNumber("photox", 40);
                      p.SetNumber("photoy", 30);
                      p.SetNumber("photodelay", 1);
                      p.SetIndex("slideshoweffect", 1);
                      p.SetBool("thumbroundrect", false);
                      p.SetIndex("photoborderindex", 1);
                      p.SetBool("bordernail", false);
                      p.SetColor("photobordercolor", 0x00FF00);  // green
                  },
                  {AtTime(FrameTime(37)), AtTime(FrameTime(60)), AtTime(FrameTime(83))});
    }

    static inline std::unique_ptr<TBuildRenderBatch> batch_;
};

TEST_F(StaticAndSlideshowRenderTest, StaticTextShowsItsGlyphsInItsColourAtItsPlace) {
    const RenderedImage& image = Result("texts").image;
    EXPECT_GT(CountPixelsNear(image, {20, 20, 100, 40}, kTextBlue, 40), 100);
    EXPECT_EQ(CountPixelsNear(image, {0, 0, 18, 18}, kTextBlue, 40), 0);
    EXPECT_EQ(CountPixelsNear(image, {20, 70, 150, 40}, kTextBlue, 40), 0);
}

TEST_F(StaticAndSlideshowRenderTest, MemoWrapsInsideItsBox) {
    const RenderedImage& image = Result("texts").image;
    // Six words of four capitals do not fit one 80-pixel line: the lower lines hold text too.
    EXPECT_GT(CountPixelsNear(image, {200, 20, 80, 20}, kMemoGreen, 60), 10);
    EXPECT_GT(CountPixelsNear(image, {200, 60, 80, 60}, kMemoGreen, 60), 10);
    EXPECT_EQ(CountPixelsNear(image, {282, 20, 38, 150}, kMemoGreen, 60), 0);
}

TEST_F(StaticAndSlideshowRenderTest, StaticImageShowsItsPixelsWithTheTransparentColourSeeThrough) {
    const RenderedImage& image = Result("texts").image;
    EXPECT_TRUE(BoxNear(image, {25, 123, 2, 2}, kImageRed, 3));
    // The white top-left colour is see-through: the yellow page shows.
    EXPECT_TRUE(PixelNear(image, 21, 121, Rgba::FromRgb(0xFFFF00), 3));
    EXPECT_TRUE(PixelNear(image, 30, 126, Rgba::FromRgb(0xFFFF00), 3));
}

TEST_F(StaticAndSlideshowRenderTest, SlideshowShowsPhotoOneThenTwoThenOneAgain) {
    const Rgba expected[] = {kPhotoRed, kPhotoBlue, kPhotoRed};
    for (size_t job = 0; job < 3; ++job) {
        const RenderedImage& image = Result("slideshow", job).image;
        // The 400 x 300 photos are cropped to the 150 x 120 box at (40, 30).
        EXPECT_TRUE(BoxNear(image, {45, 35, 140, 110}, expected[job], kPhotoTolerance))
            << "job " << job;
        EXPECT_TRUE(PixelNear(image, 20, 20, kPage, 3)) << "job " << job;
    }
}

TEST_F(StaticAndSlideshowRenderTest, ColourBorderOutlinesTheBox) {
    const RenderedImage& image = Result("slideshow").image;
    EXPECT_GT(CountPixelsNear(image, {38, 28, 156, 4}, Rgba::FromRgb(0x00FF00), 60), 100);
}

}  // namespace
}  // namespace brv::test
