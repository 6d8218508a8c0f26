// Movies assembled by hand and movies from the corpus, shown in the real player.
#include <gtest/gtest.h>

#include <fstream>

#include "HandMovies.h"
#include "PlayerHarness.h"
#include "ScratchFolder.h"

namespace brv::test {
namespace {

constexpr Rgba kBackground = Rgba::FromRgb(0x336699);
constexpr Rgba kYellow = Rgba::FromRgb(0xFFCC00);
constexpr Rgba kGreen = Rgba::FromRgb(0x009933);
constexpr Rgba kRed = Rgba::FromRgb(0xFF0000);
constexpr PixelBox kRectangle{20, 20, 40, 30};
constexpr int kTolerance = 2;

RenderJob AtFrame(const std::filesystem::path& movie, int frame) {
    RenderJob job;
    job.movie = movie;
    job.frame = frame;
    return job;
}

RenderJob AtTime(const std::filesystem::path& movie, double ms) {
    RenderJob job;
    job.movie = movie;
    job.atMs = ms;
    return job;
}

RenderJob WithMouse(const std::filesystem::path& movie, std::vector<MouseAction> mouse) {
    RenderJob job;
    job.movie = movie;
    job.mouse = std::move(mouse);
    return job;
}

void ExpectStillPicture(const RenderResult& result, Rgba rectangle) {
    ASSERT_TRUE(result.ok) << result.error;
    const RenderedImage& image = result.image;
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 80);
    EXPECT_TRUE(BoxNear(image, kRectangle, rectangle, kTolerance));
    // Exactly the rectangle has its colour: nothing spills over its edges.
    EXPECT_EQ(CountPixelsNear(image, {0, 0, 100, 80}, rectangle, kTolerance), 40 * 30);
    EXPECT_TRUE(PixelNear(image, 19, 19, kBackground, kTolerance));
    EXPECT_TRUE(PixelNear(image, 60, 50, kBackground, kTolerance));
    EXPECT_TRUE(PixelNear(image, 0, 0, kBackground, kTolerance));
    EXPECT_TRUE(PixelNear(image, 99, 79, kBackground, kTolerance));
}

// One batch, one browser: the still movie, the frames of a two-frame movie, and a corpus movie.
TEST(PlayerRender, ShowsMoviesAtTheRequestedFrame) {
    ScratchFolder folder;
    hand::WriteFile(folder / "still.swf", hand::kStillMovie);
    hand::WriteFile(folder / "two-frames.swf", hand::TwoFrameMovie());
    const std::filesystem::path png = folder / "still.png";

    RenderJob still = AtFrame(folder / "still.swf", 1);
    still.png = png;
    std::vector<RenderJob> jobs = {
        still,
        AtFrame(folder / "two-frames.swf", 1),
        AtFrame(folder / "two-frames.swf", 2),
        AtFrame(folder / "two-frames.swf", 3),  // looped back to frame 1
        // 12 fps: frame 2 shows from 2/12 s to 3/12 s after the load.
        AtTime(folder / "two-frames.swf", 200.0),
        AtFrame(std::filesystem::path(BRV_CORPUS_DIR) / "SimpleRedBackground.swf", 1),
    };
    std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());

    ExpectStillPicture(results[0], kYellow);
    EXPECT_EQ(results[0].frameRate, 12);
    EXPECT_EQ(results[0].frameCount, 1);
    std::ifstream pngFile(png, std::ios::binary);
    std::string signature(4, '\0');
    pngFile.read(signature.data(), 4);
    EXPECT_EQ(signature, "\x89PNG");

    ExpectStillPicture(results[1], kYellow);
    ExpectStillPicture(results[2], kGreen);
    ExpectStillPicture(results[3], kYellow);
    ExpectStillPicture(results[4], kGreen);

    const RenderResult& red = results[5];
    ASSERT_TRUE(red.ok) << red.error;
    EXPECT_EQ(
        CountPixelsNear(red.image, {0, 0, red.image.width, red.image.height}, kRed, kTolerance),
        red.image.width * red.image.height);
}

// The pointer over the button's hit area shows its over state; away from it, the up state. No job
// sees the pointer or button state of the one before.
TEST(PlayerRender, PointerOverButtonShowsItsOverState) {
    ScratchFolder folder;
    hand::WriteFile(folder / "button.swf", hand::ButtonMovie());
    const auto job = [&](std::vector<MouseAction> mouse) {
        return WithMouse(folder / "button.swf", std::move(mouse));
    };
    struct Case {
        const char* name;
        RenderJob job;
        Rgba rectangle;
    };
    const std::vector<Case> cases = {
        {"untouched", job({}), kYellow},
        {"pointer inside", job({MouseAction::MoveTo(40, 35)}), kGreen},
        {"pointer outside", job({MouseAction::MoveTo(80, 70)}), kYellow},
        {"pressed inside", job({MouseAction::MoveTo(21, 21), MouseAction::Down()}), kGreen},
        {"after a press", job({}), kYellow},
        {"inside, then away", job({MouseAction::MoveTo(59, 49), MouseAction::MoveTo(61, 51)}),
         kYellow},
        {"clicked, waited",
         job({MouseAction::MoveTo(30, 30), MouseAction::Click(), MouseAction::Wait(500)}), kGreen},
    };
    std::vector<RenderJob> jobs;
    for (const Case& c : cases) {
        jobs.push_back(c.job);
    }
    std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ExpectStillPicture(results[i], cases[i].rectangle);
    }
}

}  // namespace
}  // namespace brv::test
