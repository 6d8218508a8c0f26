// The movie-clip slots shown in the player: a single clip at its position and scale, the ten
// copies of a trail, the rotated copies of a ring, the darkened spider, the water wave showing a
// shifted copy of the page background through its mask, and a follower that stays hidden without
// animated text. The effect movies are small stand-ins made by the builder; all movies are
// rendered in one batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "compose/MovieClipTestSupport.h"
#include "render/BuildRenderBatch.h"

namespace brv::test {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr int kTolerance = 6;
constexpr Rgba kPage = Rgba::FromRgb(0xFFFFFF);
constexpr Rgba kClip = Rgba::FromRgb(0xD02020);
constexpr Rgba kSpiderGrey = Rgba::FromRgb(0xC0C0C0);
constexpr int kRingSquare = 30;
constexpr Rgba kDarkenedGrey = Rgba::FromRgb(0x404040);  // 0xC0 - 128 in each channel

uint32_t Rgb(Rgba c) {
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

class MovieClipRenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        batch_ = std::make_unique<TBuildRenderBatch>("movieclip");
        AddMovies(*batch_);
        batch_->Render();
    }
    static void TearDownTestSuite() { batch_.reset(); }

    static std::filesystem::path MovieFile(const std::string& movie) {
        return batch_->MovieFile(movie);
    }
    static const RenderedImage& Image(const std::string& movie) { return batch_->Image(movie); }

  private:
    static TProject PageProject() {
        TProject project;
        project.SetNumber("SWFWidth", kWidth);
        project.SetNumber("SWFHeight", kHeight);
        project.SetBool("PageBackGroundTranspartentEnabled", false);
        project.SetBool("PageBackGroundSolidEnabled", true);
        project.SetColor("PageBackGroundSolidColor", WindowsColour(kPage));
        return project;
    }

    static void AddMovies(TBuildRenderBatch& batch) {
        // "Cloud" in MC2: a 40 x 20 clip at 200 % at (50, 30).
        batch.Add("single", PageProject(), [](TProject& p, const TProgramFolderFixture& home) {
            WriteEffectResource(home, "cloud", 40, 20, Rgb(kClip));
            p.SetIndex("PageEffectID2", 5);
            p.SetNumber("PageBackGroundScalewidth2", 200);
            p.SetNumber("PageBackGroundPosX2", 50);
            p.SetNumber("PageBackGroundPosY2", 30);
        });
        // "Snow" in MC1: ten 20 x 20 copies from (42, 32) on, two pixels apart.
        batch.Add("trail", PageProject(), [](TProject& p, const TProgramFolderFixture& home) {
            WriteEffectResource(home, "snow", 20, 20, Rgb(kClip));
            p.SetIndex("PageEffectID", 3);
            p.SetNumber("PageBackGroundPosX", 40);
            p.SetNumber("PageBackGroundPosY", 30);
        });
        // "Bubbles" in MC3: a 30 x 30 square in the middle of a 450 x 400 frame, ten randomly
        // rotated copies stacked at (150, 100) since there is no animated text.
        batch.Add("ring", PageProject(), [](TProject& p, const TProgramFolderFixture& home) {
            WritePartlyFilledMovie(home.Path("resources/bubbles.swf"), 450, 400, 210, 185,
                                   kRingSquare, kRingSquare, Rgb(kClip));
            p.SetIndex("PageEffectID3", 3);
            p.SetNumber("PageBackGroundPosX3", 150);
            p.SetNumber("PageBackGroundPosY3", 100);
        });
        // "Spider" in MC1 at 50 %: a light grey 120 x 80 movie, darkened, at the movie's origin.
        batch.Add("spider", PageProject(), [](TProject& p, const TProgramFolderFixture& home) {
            WriteEffectResource(home, "spider", 120, 80, Rgb(kSpiderGrey));
            p.SetIndex("PageEffectID", 13);
            p.SetNumber("PageBackGroundScalewidth", 50);
            p.SetNumber("PageBackGroundPosX", 100);  // ignored: the spider moves itself
        });
        // "Water Wave" in MC2 over a red-to-blue gradient page: the mask (the left half of a
        // 400 x 400 frame, centred: x from -50 to 150) shows the page shifted right by 101.
        batch.Add("waterwave", PageProject(), [](TProject& p, const TProgramFolderFixture& home) {
            WritePartlyFilledMovie(home.Path("resources/waterwave.swf"), 400, 400, 0, 0, 200, 400,
                                   0x00FF00);
            p.SetBool("PageBackGroundSolidEnabled", false);
            p.SetBool("PageBackGroundGradientEnabled", true);
            p.SetColor("PageBackGroundGradientStartColor", 0x0000FF);  // red
            p.SetColor("PageBackGroundGradientEndColor", 0xFF0000);    // blue
            p.SetNumber("PageBackGroundGradientRotation", 0);
            p.SetNumber("PageBackGroundImagePosX", -100);
            p.SetIndex("PageEffectID2", 4);
        });
        // "Fire" in MC1 follows the animated text; without one nothing shows.
        batch.Add("follower", PageProject(), [](TProject& p, const TProgramFolderFixture& home) {
            WriteEffectResource(home, "fire", 120, 200, Rgb(kClip));
            p.SetIndex("PageEffectID", 2);
        });
    }

    static inline std::unique_ptr<TBuildRenderBatch> batch_;
};

TEST_F(MovieClipRenderTest, SingleClipAtItsPositionAndScale) {
    const RenderedImage& image = Image("single");
    EXPECT_TRUE(BoxNear(image, {52, 32, 76, 36}, kClip, kTolerance));  // 50..130 x 30..70
    EXPECT_TRUE(PixelNear(image, 47, 50, kPage, kTolerance));
    EXPECT_TRUE(PixelNear(image, 133, 50, kPage, kTolerance));
    EXPECT_TRUE(PixelNear(image, 90, 73, kPage, kTolerance));
}

TEST_F(MovieClipRenderTest, TrailShowsTenCopiesStepByStep) {
    const RenderedImage& image = Image("trail");
    // The first copy starts at (42, 32), the tenth ends at (80, 70).
    EXPECT_TRUE(PixelNear(image, 43, 33, kClip, kTolerance));
    EXPECT_TRUE(PixelNear(image, 78, 68, kClip, kTolerance));
    EXPECT_TRUE(PixelNear(image, 40, 31, kPage, kTolerance));
    EXPECT_TRUE(PixelNear(image, 82, 72, kPage, kTolerance));
    // Beside the diagonal band: right of the first copy, below it nothing before the later ones.
    EXPECT_TRUE(PixelNear(image, 78, 34, kPage, kTolerance));
    EXPECT_TRUE(PixelNear(image, 44, 68, kPage, kTolerance));
}

// Where a copy's matrix puts a point of the holder: x' = a x + c y + tx, y' = b x + d y + ty.
struct TCopyMatrix {
    double A, B, C, D, Tx, Ty;
    explicit TCopyMatrix(const TSWFMatrix& m)
        : A(m.ScaleXf()),
          B(m.RotateSkew0f()),
          C(m.RotateSkew1f()),
          D(m.ScaleYf()),
          Tx(m.TranslateX / 20.0),
          Ty(m.TranslateY / 20.0) {}
    // True when the screen point maps into the holder's square of half-size `half`.
    bool Covers(double x, double y, double half) const {
        const double det = A * D - B * C;
        const double u = (D * (x - Tx) - C * (y - Ty)) / det;
        const double v = (-B * (x - Tx) + A * (y - Ty)) / det;
        return std::abs(u) <= half && std::abs(v) <= half;
    }
};

TEST_F(MovieClipRenderTest, RingCopiesAreTurnedAboutTheClipCentre) {
    const RenderedImage& image = Image("ring");
    std::vector<TCopyMatrix> copies;
    for (const TPlacedClip& copy : ReadClipMovie(MovieFile("ring")).MainPlacements) {
        if (copy.Depth >= 301 && copy.Depth <= 310) {
            copies.emplace_back(copy.Matrix);
        }
    }
    ASSERT_EQ(copies.size(), 10u);
    // Every pixel well inside some copy shows the clip; every pixel well outside all shows the
    // page (a margin of about two pixels either way for the edges' anti-aliasing).
    constexpr double kHalf = kRingSquare / 2.0;
    int inside = 0;
    int outsideSquare = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double cx = x + 0.5;
            const double cy = y + 0.5;
            const auto any = [&](double half) {
                return std::any_of(copies.begin(), copies.end(),
                                   [&](const TCopyMatrix& m) { return m.Covers(cx, cy, half); });
            };
            if (any(kHalf - 2)) {
                ++inside;
                ASSERT_TRUE(PixelNear(image, x, y, kClip, kTolerance));
                outsideSquare += std::abs(cx - 150) > kHalf + 2 || std::abs(cy - 100) > kHalf + 2;
            } else if (!any(kHalf + 2)) {
                ASSERT_TRUE(PixelNear(image, x, y, kPage, kTolerance));
            }
        }
    }
    EXPECT_GT(inside, 500);
    EXPECT_GT(outsideSquare, 20);  // turned copies reach beyond the unturned square
}

TEST_F(MovieClipRenderTest, SpiderIsDarkenedAtTheOrigin) {
    const RenderedImage& image = Image("spider");
    EXPECT_TRUE(BoxNear(image, {2, 2, 56, 36}, kDarkenedGrey, kTolerance));  // 60 x 40
    EXPECT_TRUE(PixelNear(image, 63, 20, kPage, kTolerance));
    EXPECT_TRUE(PixelNear(image, 120, 20, kPage, kTolerance));
}

TEST_F(MovieClipRenderTest, WaterWaveShowsTheShiftedPageThroughTheMask) {
    const RenderedImage& image = Image("waterwave");
    const auto red = [&image](int x) { return int(image.Pixel(x, 100).r); };
    // Between the copy's left edge (101) and the mask's right edge (150), x shows the page of
    // x - 101, which is redder.
    for (int x : {110, 130, 145}) {
        EXPECT_TRUE(PixelNear(image, x, 100, image.Pixel(x - 101, 100), kTolerance)) << x;
    }
    // The page runs from red to blue; both edges of the copy seen through the mask are jumps.
    EXPECT_GT(red(104) - red(98), 60);
    EXPECT_GT(red(147) - red(154), 60);
    EXPECT_TRUE(PixelNear(image, 100, 20, image.Pixel(100, 180), kTolerance));
}

TEST_F(MovieClipRenderTest, FollowerWithoutAnimatedTextShowsNothing) {
    EXPECT_TRUE(BoxNear(Image("follower"), {0, 0, kWidth, kHeight}, kPage, kTolerance));
}

}  // namespace
}  // namespace brv::test
