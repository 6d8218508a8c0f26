// The animated text in the real player: each entrance brings the letters to the place where the
// text metrics put them by the frame the timing gives (the first hold frame), shows them moving
// on the way in, the hold effects change the letters while they rest, the fills colour them, and
// the lines of "Line By Line" take turns. All movies are rendered in one batch.
#include <gtest/gtest.h>

#include <map>

#include "PlayerHarness.h"
#include "compose/ComposeTestSupport.h"

namespace brv::test {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 80;
// 12 frames a second and 1.2 s in and out: N = 14 entrance frames (A = 7 for the effects that
// enter in half the time), a hold of D = 14 frames.
constexpr int kN = 14;
constexpr int kA = 7;
constexpr int kD = 14;
constexpr int kTextX = 20;
constexpr int kTextY = 10;

// The first hold frame (1-based) of the first line: after N + 1 entrance frames, after A + 1 for
// the zoom, after A + 1 and six settling frames for the fly effects.
int RestFrame(int effect) {
    if (effect == 3)
        return kA + 2;
    if (effect >= 4 && effect <= 7)
        return kA + 1 + 6 + 1;
    return kN + 2;
}

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1, count = 0;
};

// The box of the strongly green pixels (the solid letter colour).
Box GreenBox(const RenderedImage& image) {
    Box box{image.width, image.height, -1, -1, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba p = image.Pixel(x, y);
            if (p.g > 120 && p.r < 90 && p.b < 90) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
    }
    return box;
}

int CountWhere(const RenderedImage& image, bool (*test)(Rgba)) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            count += test(image.Pixel(x, y)) ? 1 : 0;
    }
    return count;
}

struct Movie {
    std::function<void(TProject&)> setup;
    std::vector<int> frames;
};

class AnimatedTextRenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::vector<RenderJob> jobs;
        std::vector<std::pair<std::string, int>> keys;
        for (const auto& [name, movie] : MovieTable()) {
            const std::filesystem::path file = BuildMovie(movie.setup);
            for (int frame : movie.frames) {
                RenderJob job;
                job.movie = file;
                job.frame = frame;
                jobs.push_back(job);
                keys.emplace_back(name, frame);
            }
        }
        const std::vector<RenderResult> results = test::RenderMovies(jobs);
        for (size_t i = 0; i < results.size(); ++i)
            results_[keys[i]] = results[i];
    }
    static void TearDownTestSuite() {
        results_.clear();
        homes_.clear();
    }

    static const RenderedImage& Image(const std::string& movie, int frame) {
        const RenderResult& result = results_.at({movie, frame});
        EXPECT_TRUE(result.ok) << movie << " frame " << frame << ": " << result.error;
        return result.image;
    }

  private:
    static void BaseProject(TProject& project) {
        project.SetNumber("SWFWidth", kWidth);
        project.SetNumber("SWFHeight", kHeight);
        project.SetNumber("SpeedFPS", 12);
        project.SetBool("PageBackGroundSolidEnabled", true);
        project.SetColor("PageBackGroundSolidColor", 0xFFFFFF);
        project.SetMemo("InputText", "HI");
        project.SetFont("BFont", TFontValue{"DejaVu Sans", 30, true, false});
        project.SetBool("FontFrontSolidColorEnabled", true);
        project.SetColor("FontFrontSolidColor", 0x00C000);  // green
        project.SetIndex("TextHorz", 0);
        project.SetNumber("TextPosX", kTextX);
        project.SetNumber("TextPosY", kTextY);
        project.SetNumber("suiSpinEdit9", 1200);
        project.SetNumber("PageDelayTime", 1200);
        project.SetIndex("PageQuality", 0);
        project.SetBool("letternone", true);
    }

    static std::filesystem::path BuildMovie(const std::function<void(TProject&)>& setup) {
        homes_.push_back(std::make_unique<TProgramFolderFixture>());
        TProject project;
        BaseProject(project);
        setup(project);
        TBuildRun run(homes_.back()->Folder());
        const TBuildResult result = run.Run(project);
        if (!result.Succeeded)
            throw std::runtime_error("build failed: " + run.Reporter.Messages.back());
        return result.MovieFile;
    }

    static const std::map<std::string, Movie>& MovieTable() {
        static const std::map<std::string, Movie> movies = [] {
            std::map<std::string, Movie> table;
            for (int effect = 0; effect < 11; ++effect) {
                std::vector<int> frames = {RestFrame(effect), 2, 12};
                table["effect" + std::to_string(effect)] = {
                    [effect](TProject& p) { p.SetIndex("TextEffectID", effect); }, frames};
            }
            const int blurFrame = RestFrame(0) + 5;  // frame counter 16: the blur is on
            table["blur"] = {[](TProject& p) { p.SetBool("Letterblur", true); }, {blurFrame}};
            table["laser"] = {[](TProject& p) { p.SetBool("letterlaser", true); },
                              {RestFrame(0) + 3}};
            table["wave"] = {[](TProject& p) { p.SetBool("LetterWaterwave", true); },
                             {RestFrame(0)}};
            table["gradient"] = {[](TProject& p) {
                                     p.SetBool("FontFrontGradientColorEnabled", true);
                                     p.SetColor("FontFrontGradientColorStart", 0x0000FF);
                                     p.SetColor("FontFrontGradientColorEnd", 0xFF0000);
                                     p.SetIndex("FontFrontGradientColorType", 6);
                                     p.SetNumber("FontFrontGradientColorRotation", 0);
                                 },
                                 {RestFrame(0)}};
            table["lines"] = {[](TProject& p) { p.SetMemo("InputText", "HI\r\nLL"); },
                              {RestFrame(0), kN + 1 + kD + RestFrame(0)}};
            return table;
        }();
        return movies;
    }

    static inline std::map<std::pair<std::string, int>, RenderResult> results_;
    static inline std::vector<std::unique_ptr<TProgramFolderFixture>> homes_;
};

TEST_F(AnimatedTextRenderTest, NoEffectShowsTheLettersInTheTextBlock) {
    const Box rest = GreenBox(Image("effect0", RestFrame(0)));
    ASSERT_GT(rest.count, 200);
    EXPECT_GE(rest.left, kTextX);
    EXPECT_LE(rest.left, kTextX + 10);
    EXPECT_GE(rest.top, kTextY);
    EXPECT_LE(rest.bottom, kTextY + 45);
    EXPECT_GT(rest.right - rest.left, 30);  // two letters of a 40-pixel font
}

TEST_F(AnimatedTextRenderTest, EveryEntranceEndsWhereTheTextRests) {
    const Box rest = GreenBox(Image("effect0", RestFrame(0)));
    for (int effect = 1; effect < 11; ++effect) {
        SCOPED_TRACE("effect " + std::to_string(effect));
        const Box box = GreenBox(Image("effect" + std::to_string(effect), RestFrame(effect)));
        EXPECT_NEAR(box.left, rest.left, 2);
        EXPECT_NEAR(box.top, rest.top, 2);
        EXPECT_NEAR(box.right, rest.right, 2);
        EXPECT_NEAR(box.bottom, rest.bottom, 2);
        EXPECT_NEAR(box.count, rest.count, rest.count / 10);
    }
}

TEST_F(AnimatedTextRenderTest, EntrancesAreOnTheirWayInEarly) {
    const Box rest = GreenBox(Image("effect0", RestFrame(0)));
    // Frame 2 is entrance frame 1: still far right, still far left, unseen, or no letter yet.
    const Box fromRight = GreenBox(Image("effect4", 2));
    EXPECT_TRUE(fromRight.count == 0 || fromRight.left > rest.left + 100);
    const Box fromLeft = GreenBox(Image("effect6", 2));
    EXPECT_TRUE(fromLeft.count == 0 || fromLeft.right < rest.right - 100);
    EXPECT_LT(GreenBox(Image("effect3", 2)).count, rest.count / 4);  // zoomed small, faint
    EXPECT_EQ(GreenBox(Image("effect9", 2)).count, 0);               // no letter typed yet
    // Frame 12 is entrance frame 11 of 14: one of the two letters is typed.
    const Box typed = GreenBox(Image("effect9", 12));
    EXPECT_GT(typed.count, 0);
    EXPECT_LT(typed.right, rest.right - 5);
    // A turning entrance is not upright yet.
    const Box turning = GreenBox(Image("effect1", 12));
    EXPECT_FALSE(std::abs(turning.left - rest.left) <= 1 && std::abs(turning.top - rest.top) <= 1 &&
                 std::abs(turning.right - rest.right) <= 1);
}

TEST_F(AnimatedTextRenderTest, HoldEffectsChangeTheRestingLetters) {
    const Box rest = GreenBox(Image("effect0", RestFrame(0)));
    // Water wave: one letter at half strength, the other at three quarters.
    EXPECT_LT(GreenBox(Image("wave", RestFrame(0))).count, rest.count * 3 / 4);
    // Laser: faint enlarged copies show through the moving bar (the bar itself is a mask).
    const RenderedImage& laser = Image("laser", RestFrame(0) + 3);
    EXPECT_NE(laser.rgba, Image("effect0", RestFrame(0)).rgba);
    // Blur: enlarged faint copies reach beyond the letters.
    const RenderedImage& blur = Image("blur", RestFrame(0) + 5);
    const int faint = CountWhere(blur, [](Rgba p) {
        return p.g > p.r + 20 && p.g > p.b + 20 && p.r > 90;  // light green
    });
    EXPECT_GT(faint, 50);
    const Box blurred = GreenBox(blur);
    EXPECT_GE(blurred.right - blurred.left, rest.right - rest.left);
}

TEST_F(AnimatedTextRenderTest, GradientAcrossTheTextRunsFromStartToEndColour) {
    const RenderedImage& image = Image("gradient", RestFrame(0));
    EXPECT_EQ(GreenBox(image).count, 0);
    const int reddish = CountWhere(image, [](Rgba p) { return p.r > 150 && p.b < 110; });
    const int bluish = CountWhere(image, [](Rgba p) { return p.b > 150 && p.r < 110; });
    EXPECT_GT(reddish, 30);
    EXPECT_GT(bluish, 30);
}

TEST_F(AnimatedTextRenderTest, LineByLineShowsTheLinesInTurn) {
    const RenderedImage& first = Image("lines", RestFrame(0));
    const RenderedImage& second = Image("lines", kN + 1 + kD + RestFrame(0));
    const Box a = GreenBox(first);
    const Box b = GreenBox(second);
    EXPECT_GT(a.count, 100);
    EXPECT_GT(b.count, 100);
    EXPECT_NEAR(a.top, b.top, 3);  // both lines rest at the top of the block
    EXPECT_NE(first.rgba, second.rgba);
}

}  // namespace
}  // namespace brv::test
