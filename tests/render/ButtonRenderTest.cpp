// Navigation buttons, their memos, the mouse effect and every preloader in the real player, with
// the pointer moved and clicked at movie coordinates: buttons show at their layout places with
// their captions, a style's rolled-over look shows under the pointer, a memo slides in when its
// button is rolled over, a rolled-over button plays the roll-over sound, link and page buttons
// open their pages, the mouse effect shows over everything, and each preloader fills the first
// five frames. All movies render in one batch.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "PlayerHarness.h"
#include "compose/ComposeTestSupport.h"
#include "compose/StepRun.h"

namespace brv::test {
namespace {

// This margin is for flat drawn colours. Photos stored as JPEG are compared with the wider
// kPhotoTolerance further down.
constexpr int kTolerance = 6;
constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr Rgba kBackground = Rgba::FromRgb(0x202020);
constexpr Rgba kNormalBlue = Rgba::FromRgb(0x3366CC);
constexpr Rgba kOverOrange = Rgba::FromRgb(0xCC6633);
constexpr Rgba kPlainGreen = Rgba::FromRgb(0x33CC66);
constexpr Rgba kPanelMagenta = Rgba::FromRgb(0xCC33CC);
constexpr Rgba kMouseRed = Rgba::FromRgb(0xFF0000);
constexpr Rgba kCaptionWhite = Rgba::FromRgb(0xFFFFFF);
// Long after the button group and the first memo have slid in (24 frames per second).
constexpr double kSettledMs = 5000;
// Bounds both the loop that builds the preloader movies and the loop that checks them, so the two
// stay in step.
constexpr int kPreloaderCount = 10;

// The project stores colours with red in the lowest byte, while Rgba::FromRgb takes red in the
// highest. So kNormalBlue, written 0x3366CC, becomes 0xCC6633 here. Alpha is dropped.
int32_t WindowsColour(Rgba colour) {
    return colour.r | colour.g << 8 | colour.b << 16;
}

// The mouse actions run once the movie has reached kSettledMs, and the picture is taken after
// them. A final Wait in the list therefore gives the movie time to react before it is captured.
RenderJob Settled(std::vector<MouseAction> mouse = {}) {
    RenderJob job;
    job.atMs = kSettledMs;
    job.mouse = std::move(mouse);
    return job;
}

// Picks the picture by its 1-based frame number instead of by time, which the preloader checks
// need because they look at exact frame borders.
RenderJob AtFrame(int frame) {
    RenderJob job;
    job.frame = frame;
    return job;
}

// Style 1 (52 x 42, blue, with an orange rolled-over look) and style 2 (95 x 95, green).
void WriteStyles(const TProgramFolderFixture& home) {
    WriteStandInMovie(home.Path("resources/Button1.swf"), 52, 42, 0x3366CC);
    WriteStandInMovie(home.Path("resources/Button1over.swf"), 52, 42, 0xCC6633);
    // Style 2 gets a normal look and no rolled-over one, so tests that only need a large button to
    // point at use it without a change of colour.
    WriteStandInMovie(home.Path("resources/Button2_1.swf"), 95, 95, 0x33CC66);
}

// SetUpTestSuite builds all movies, renders all their jobs in one batch and keeps the outcome in
// static members. The tests then just read pictures through Result, naming a movie and the
// position of a job in that movie's list. Reordering or inserting jobs in MakeMovies therefore
// changes what the existing indexes mean.
class ButtonRenderTest : public ::testing::Test {
  protected:
    struct Built {
        std::filesystem::path file;
        std::vector<RenderJob> jobs;
    };
    using TPrepare = std::function<void(TProject&, const TProgramFolderFixture&)>;

    // Flattens the jobs of all movies into one list and hands the results out again by position.
    // This works because both loops walk the same sorted map, and it relies on the results coming
    // back in job order.
    static void SetUpTestSuite() {
        std::vector<RenderJob> jobs;
        for (auto& [name, movie] : Movies()) {
            // Copied on purpose: the movie path and the PNG name are filled in for the batch, and
            // the list kept in Movies() stays as it was built.
            for (RenderJob job : movie.jobs) {
                job.movie = movie.file;
                if (const char* folder = std::getenv("BRV_RENDER_PNG_DIR")) {
                    // The number is the job's place in the whole batch, not within its movie.
                    // Names sort as album (5 jobs), links (2), memo (2), mouse (1), the preloaders
                    // (30), then row, so the first picture of "row" is row-40.png.
                    job.png = std::filesystem::path(folder) /
                              (name + "-" + std::to_string(jobs.size()) + ".png");
                }
                jobs.push_back(job);
            }
        }
        const std::vector<RenderResult> results = test::RenderMovies(jobs);
        size_t next = 0;
        for (auto& [name, movie] : Movies()) {
            for (size_t i = 0; i < movie.jobs.size(); ++i) {
                results_[name].push_back(results[next++]);
            }
        }
    }
    static void TearDownTestSuite() {
        results_.clear();
        homes_.clear();
    }

    // An unknown movie or job index throws from at(). A job the player failed is recorded as a
    // test failure, but its result is still returned, so the checks after it run as well.
    static const RenderResult& Result(const std::string& movie, size_t job = 0) {
        const RenderResult& result = results_.at(movie).at(job);
        EXPECT_TRUE(result.ok) << movie << " job " << job << ": " << result.error;
        return result;
    }

  private:
    // Builds one movie in a fresh program folder. The common size, speed, background and button
    // styles are set first, so `prepare` can override them or add files before the build reads the
    // folder. A failed build throws with the last reported message, which ends the suite's setup
    // instead of leaving a movie out.
    static Built BuildInHome(const TPrepare& prepare, std::vector<RenderJob> jobs) {
        homes_.push_back(std::make_unique<TProgramFolderFixture>());
        const TProgramFolderFixture& home = *homes_.back();
        TProject project;
        project.SetNumber("SWFWidth", kWidth);
        project.SetNumber("SWFHeight", kHeight);
        // At this speed the 5000 ms of kSettledMs are 120 frames.
        project.SetNumber("SpeedFPS", 24);
        project.SetBool("PageBackGroundSolidEnabled", true);
        project.SetColor("PageBackGroundSolidColor", WindowsColour(kBackground));
        WriteStyles(home);
        prepare(project, home);
        TBuildRun run(home.Folder());
        if (!run.Run(project).Succeeded) {
            throw std::runtime_error("build failed: " + run.Reporter.Messages.back());
        }
        return {home.Path("temp.swf"), std::move(jobs)};
    }

    // The static local makes the builds run once, at the first call in SetUpTestSuite. The second
    // loop there gets the same map, with the same order and job counts.
    static std::map<std::string, Built>& Movies() {
        static std::map<std::string, Built> movies = MakeMovies();
        return movies;
    }

    static std::map<std::string, Built> MakeMovies() {
        std::map<std::string, Built> movies;
        // Button 1 (style 1) at (10, 10), its caption on the right; button 2 (style 2) at
        // x = 10 + 52 + 10.
        movies["row"] = BuildInHome(
            [](TProject& p, const TProgramFolderFixture& home) {
                // The row's jobs are 0 without a pointer, 1 with the pointer resting on button 1,
                // and 2 with the pointer moved there and away again. The point (36, 31) is the
                // middle of button 1: 10 + 52 / 2 and 10 + 42 / 2. The far point (390, 290) lies
                // clear of both buttons.
                p.SetIndex("buttonindex1", 1);
                p.SetIndex("buttonindex2", 2);
                p.SetText("buttontext2", "WWWW");
                WriteToneWav(home.Path("sound/tick.wav"), 0.2);
                p.SetText("buttonmouseoversound", "tick.wav");
                p.SetFont("buttonfont", {"Liberation Sans", 14, true, false});
                p.SetColor("buttonfontcolor", WindowsColour(kCaptionWhite));
            },
            {Settled(), Settled({MouseAction::MoveTo(36, 31), MouseAction::Wait(300)}),
             Settled({MouseAction::MoveTo(36, 31), MouseAction::Wait(300),
                      MouseAction::MoveTo(390, 290), MouseAction::Wait(300)})});
        // Button 2 shows a panel memo at (150, 150) when rolled over.
        movies["memo"] = BuildInHome(
            [](TProject& p, const TProgramFolderFixture& home) {
                // The panel is 10 pixels larger each way than the 200 x 100 set below, which
                // leaves a border of 5 on each side. So a memo at (150, 150) has its panel corner
                // at (145, 145).
                WriteStandInMovie(home.Path("resources/panel1_p.swf"), 210, 110, 0xCC33CC);
                // With two buttons of style 2, button 2 starts at x = 10 + 95 + 10 = 115 and ends
                // before 210, so the pointer at (150, 50) is on it. The wait of 2000 ms lets the
                // panel finish sliding.
                p.SetIndex("buttonindex1", 2);
                p.SetIndex("buttonindex2", 2);
                p.SetBool("buttonmemocheckbox2", true);
                p.SetMemo("buttonmemo2", "<Topic1>T</Topic1><Memo1>M</Memo1>");
                p.SetIndex("buttonmemoeffect2", 1);
                p.SetNumber("buttonmemoposx", 150);
                p.SetNumber("buttonmemoposy", 150);
                p.SetNumber("buttonmemopanelwidth", 200);
                p.SetNumber("buttonmemopanelheight", 100);
            },
            {Settled(), Settled({MouseAction::MoveTo(150, 50), MouseAction::Wait(2000)})});
        // Button 1 opens a web page in a new window, button 2 the site's second page.
        movies["links"] = BuildInHome(
            [](TProject& p, const TProgramFolderFixture&) {
                // Both buttons are 95 wide, so their middles are x = 57 and x = 115 + 47 = 162.
                // They are clicked in separate jobs, which keeps the navigations of one out of the
                // other's list. The quotes in the address check that it is escaped on the way to
                // the browser.
                p.SetIndex("buttonindex1", 2);
                p.SetText("buttonurl1", "http://example.com/a?b=\"c\"");
                p.SetIndex("buttonindex2", 2);
                p.SetBool("buttoncreatewebpagecheckbox2", true);
            },
            {Settled({MouseAction::MoveTo(57, 57), MouseAction::Click(), MouseAction::Wait(300)}),
             Settled(
                 {MouseAction::MoveTo(162, 57), MouseAction::Click(), MouseAction::Wait(300)})});
        movies["mouse"] = BuildInHome(
            [](TProject& p, const TProgramFolderFixture& home) {
                // The 40 x 40 effect covers the stage corner and overlaps the button, which starts
                // at (10, 10). The overlap is what shows which of them is on top.
                WriteStandInMovie(home.Path("resources/spider.swf"), 40, 40, 0xFF0000);
                p.SetIndex("MouseASindex", 11);
                p.SetIndex("buttonindex1", 2);
            },
            {Settled()});
        // Three photos in a grid page of 1 row and 2 columns from (20, 160): thumbnails 49 x 39,
        // the third on the second page; the photo box at (200, 10).
        const TPointI thumb2 = {79 + 24, 160 + 19};
        // The album's jobs are 0 without a pointer, 1 pointing at thumbnail 2, 2 clicking it, 3
        // clicking it and then the photo box, and 4 clicking the page bar at (61, 216). Thumbnail
        // 2 starts at x = 20 + 49 + 10 = 79, so its middle is (103, 179). The box photo is 150 x
        // 120 at (200, 10), with its middle at (275, 70). Job 4 ends by moving the pointer off the
        // grid.
        movies["album"] = BuildInHome(
            [](TProject& p, const TProgramFolderFixture& home) {
                WriteStandInMovie(home.Path("resources/mouseover.swf"), 67, 69, 0xFFFF00);
                TItemList photos;
                // The list order decides the places: red and green fill the first page and blue
                // falls on the second. One flat colour per photo lets a single pixel tell which
                // photo is shown.
                const std::pair<const char*, uint32_t> colours[] = {
                    {"r.jpg", 0xFF0000}, {"g.jpg", 0x00FF00}, {"b.jpg", 0x0000FF}};
                for (const auto& [name, rgb] : colours) {
                    WriteJpeg(home.Path(std::string("photos/") + name), 150, 120, rgb);
                    photos.push_back(name);
                }
                p.SetItems("photogallerygrid", photos);
                p.SetNumber("photox", 200);
                p.SetNumber("photoy", 10);
                // The checks expect the red first photo in the box at 5 seconds and again after
                // job 3's two waits of 3000 ms, so this delay and those waits have to be changed
                // together.
                p.SetNumber("photodelay", 200);
                p.SetBool("thumbroundrect", false);
                p.SetBool("thumbenabled", true);
                p.SetNumber("galleryx", 20);
                p.SetNumber("galleryy", 160);
                p.SetNumber("galleryrow", 1);
                p.SetNumber("gallerycol", 2);
            },
            {Settled(), Settled({MouseAction::MoveTo(thumb2.X, thumb2.Y), MouseAction::Wait(300)}),
             Settled({MouseAction::MoveTo(thumb2.X, thumb2.Y), MouseAction::Click(),
                      MouseAction::Wait(3000)}),
             Settled({MouseAction::MoveTo(thumb2.X, thumb2.Y), MouseAction::Click(),
                      MouseAction::Wait(3000), MouseAction::MoveTo(275, 70), MouseAction::Click(),
                      MouseAction::Wait(3000)}),
             Settled({MouseAction::MoveTo(61, 216), MouseAction::Click(), MouseAction::Wait(500),
                      MouseAction::MoveTo(390, 290), MouseAction::Wait(300)})});
        // Frames 1 and 5 are the ends of the preloader's range and frame 6 is the first after it.
        // All ten clips share one size and colour, so the same pixel checks serve them all.
        for (int i = 1; i <= kPreloaderCount; ++i) {
            movies["preloader" + std::to_string(i)] = BuildInHome(
                [i](TProject& p, const TProgramFolderFixture& home) {
                    WriteStandInMovie(
                        home.Path("albumboader/now_loading" + std::to_string(i) + ".swf"), 150, 60,
                        0x3366CC);
                    p.SetIndex("preloadindex", i);
                },
                {AtFrame(1), AtFrame(5), AtFrame(6)});
        }
        return movies;
    }

    // Holds the program folders from the build until TearDownTestSuite, because the paths in Built
    // point into them and the batch reads the movies after BuildInHome has returned.
    static inline std::vector<std::unique_ptr<TProgramFolderFixture>> homes_;
    static inline std::map<std::string, std::vector<RenderResult>> results_;
};

// Button 1 covers x 10 to 61 and y 10 to 51, so its two samples sit just inside opposite corners.
// The gap is x 62 to 71, and button 2 begins at 72.
TEST_F(ButtonRenderTest, ButtonsLieAtTheirLayoutPlacesWithTheirCaptions) {
    const RenderResult& r = Result("row");
    EXPECT_TRUE(PixelNear(r.image, 12, 12, kNormalBlue, kTolerance));
    EXPECT_TRUE(PixelNear(r.image, 60, 50, kNormalBlue, kTolerance));
    EXPECT_TRUE(PixelNear(r.image, 64, 12, kBackground, kTolerance)) << "gap after button 1";
    EXPECT_TRUE(PixelNear(r.image, 72 + 47, 10 + 47, kPlainGreen, kTolerance));
    // Button 2's caption "WWWW" to the right of its look, since button 1's style puts it there.
    EXPECT_GT(CountPixelsNear(r.image, {72 + 95 + 2, 30, 80, 50}, kCaptionWhite, 40), 20);
}

// Both pictures are sampled at the same point, so the difference comes from the pointer alone.
TEST_F(ButtonRenderTest, RolledOverLookShowsWhileThePointerIsOverTheButton) {
    EXPECT_TRUE(PixelNear(Result("row", 1).image, 36, 31, kOverOrange, kTolerance));
    EXPECT_TRUE(PixelNear(Result("row", 2).image, 36, 31, kNormalBlue, kTolerance))
        << "the normal look returns when the pointer leaves";
}

TEST_F(ButtonRenderTest, RollingOverAButtonPlaysTheRollOverSound) {
    EXPECT_FALSE(Result("row", 0).sound.firstMs) << "a sound before the pointer came";
    const HeardSound& heard = Result("row", 1).sound;
    // A fatal check, because firstMs is empty when nothing was heard and is dereferenced below.
    ASSERT_TRUE(heard.firstMs) << "no sound on roll-over";
    EXPECT_GT(heard.peak, 0.1);
    // Job 0 has no mouse actions, so its time marks roughly when job 1's pointer starts to move.
    // The 100 ms allow for timing differences between two separate runs.
    EXPECT_GE(*heard.firstMs, Result("row", 0).timeMs - 100) << "played before the roll-over";
}

TEST_F(ButtonRenderTest, RollingOverAMemoButtonSlidesItsPanelIn) {
    // The panel of 210 x 110 at scale 1 lies at (145, 145).
    EXPECT_TRUE(PixelNear(Result("memo", 0).image, 250, 200, kBackground, kTolerance));
    // The panel spans (145, 145) to (355, 255), so (250, 200) is its middle. The next two samples
    // bracket its corner: (150, 150) is inside and (140, 140) outside.
    EXPECT_TRUE(PixelNear(Result("memo", 1).image, 250, 200, kPanelMagenta, kTolerance));
    EXPECT_TRUE(PixelNear(Result("memo", 1).image, 150, 150, kPanelMagenta, kTolerance));
    EXPECT_TRUE(PixelNear(Result("memo", 1).image, 140, 140, kBackground, kTolerance));
}

TEST_F(ButtonRenderTest, LinkAndPageButtonsOpenTheirPages) {
    const RenderResult& link = Result("links", 0);
    // The size is checked fatally first, since the lines below index the list.
    ASSERT_EQ(link.navigations.size(), 1u);
    EXPECT_EQ(link.navigations[0].url, "http://example.com/a?b=%22c%22");
    EXPECT_EQ(link.navigations[0].target, "_blank");
    const RenderResult& page = Result("links", 1);
    ASSERT_EQ(page.navigations.size(), 1u) << ::testing::PrintToString(page.console);
    // Compares just the end of the address, as the folder the page is opened from is not fixed by
    // the test.
    EXPECT_TRUE(page.navigations[0].url.ends_with("/page2.html")) << page.navigations[0].url;
    EXPECT_EQ(page.navigations[0].target, "_self");
}

TEST_F(ButtonRenderTest, MouseEffectShowsAboveEverythingFromTheMovieCorner) {
    const RenderResult& r = Result("mouse");
    // The point (20, 20) belongs to both the effect and the button, so red proves the effect is on
    // top. At (45, 45) the effect has ended and the button shows.
    EXPECT_TRUE(PixelNear(r.image, 20, 20, kMouseRed, kTolerance)) << "over the button";
    EXPECT_TRUE(PixelNear(r.image, 45, 45, kPlainGreen, kTolerance));
}

constexpr Rgba kPhotoRed = Rgba::FromRgb(0xFF0000);
constexpr Rgba kPhotoGreen = Rgba::FromRgb(0x00FF00);
constexpr Rgba kPhotoBlue = Rgba::FromRgb(0x0000FF);
constexpr Rgba kHighlight = Rgba::FromRgb(0xFFFF00);
// JPEG compression and the scaling of thumbnails shift flat colours a little, so photos get a
// wider margin than drawn shapes.
constexpr int kPhotoTolerance = 24;

// The samples are the middles of the two thumbnails, x = 20 + 24 and 79 + 24, and a point in the
// 10 pixels between them.
TEST_F(ButtonRenderTest, ThumbnailsLieOnTheirGridAndTheMaskShowsOnePage) {
    const RenderResult& r = Result("album");
    EXPECT_TRUE(PixelNear(r.image, 44, 179, kPhotoRed, kPhotoTolerance));
    EXPECT_TRUE(PixelNear(r.image, 103, 179, kPhotoGreen, kPhotoTolerance));
    EXPECT_TRUE(PixelNear(r.image, 74, 179, kBackground, kTolerance)) << "the gap";
    // This point is 98 pixels below the middle of the first thumbnail, outside the visible grid
    // page.
    EXPECT_FALSE(PixelNear(r.image, 44, 277, kPhotoBlue, kPhotoTolerance)) << "page 2 is masked";
    EXPECT_TRUE(PixelNear(r.image, 275, 70, kPhotoRed, kPhotoTolerance)) << "the slideshow";
}

TEST_F(ButtonRenderTest, HighlightFollowsThePointer) {
    const RenderResult& r = Result("album", 1);
    EXPECT_TRUE(PixelNear(r.image, 103, 179, kHighlight, kTolerance));
    // The first thumbnail must keep its own colour, which shows that the highlight marks one place
    // and not the whole row.
    EXPECT_TRUE(PixelNear(r.image, 44, 179, kPhotoRed, kPhotoTolerance));
}

// Job 3 repeats job 2's steps and adds the click in the box. Red there means the slideshow is
// visible again, and green on the grid means the thumbnail is back.
TEST_F(ButtonRenderTest, ClickFliesThePhotoIntoTheBoxAndASecondClickSendsItBack) {
    EXPECT_TRUE(PixelNear(Result("album", 2).image, 275, 70, kPhotoGreen, kPhotoTolerance));
    EXPECT_TRUE(PixelNear(Result("album", 3).image, 275, 70, kPhotoRed, kPhotoTolerance));
    EXPECT_TRUE(PixelNear(Result("album", 3).image, 103, 179, kPhotoGreen, kPhotoTolerance))
        << "the thumbnail shows again";
}

// Page 2 holds a single photo, so blue takes the first place. For the second place it is enough
// that green has gone.
TEST_F(ButtonRenderTest, PageBarMovesTheGridAPage) {
    const RenderResult& r = Result("album", 4);
    EXPECT_TRUE(PixelNear(r.image, 44, 179, kPhotoBlue, kPhotoTolerance));
    EXPECT_FALSE(PixelNear(r.image, 103, 179, kPhotoGreen, kPhotoTolerance));
}

// A clip of 150 x 60 centred on the 400 x 300 stage covers x 125 to 274. So (200, 150) is inside
// it, while (120, 150) is 5 pixels to its left and would turn blue if the clip were stretched or
// moved left.
TEST_F(ButtonRenderTest, EachPreloaderFillsTheFirstFiveFramesCentred) {
    for (int i = 1; i <= kPreloaderCount; ++i) {
        const std::string name = "preloader" + std::to_string(i);
        for (size_t job : {0u, 1u}) {
            EXPECT_TRUE(PixelNear(Result(name, job).image, 200, 150, kNormalBlue, kTolerance))
                << name << " job " << job;
            EXPECT_FALSE(PixelNear(Result(name, job).image, 120, 150, kNormalBlue, kTolerance))
                << name << ": centred 150 wide";
        }
        EXPECT_TRUE(PixelNear(Result(name, 2).image, 200, 150, kBackground, kTolerance)) << name;
    }
}

}  // namespace
}  // namespace brv::test
