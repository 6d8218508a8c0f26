// Whole builds into a temporary program folder, read back with the SWF reader: the timeline and
// depths of the main movie, the background sound movie, the messages, a failed build, and the
// same movie after a save and a load.
#include <gtest/gtest.h>

#include "ComposeTestSupport.h"
#include "MediaFixtures.h"
#include "compose/PreviewPicture.h"
#include "media/font/FontEngine.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

namespace brv::test {
namespace {

using Depths = std::vector<uint16_t>;

// Each test gets its own program folder. The order of the members matters: run is constructed from
// home.Folder(), so home must be declared before it.
class DriverBuildTest : public ::testing::Test {
  protected:
    TProgramFolderFixture home;
    TBuildRun run{home.Folder()};
    TProject project;

    // Builds the project as it stands and reads the movie back. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value; on failure the last reported message is
    // shown as the reason.
    TMovieSeen Build() {
        const TBuildResult result = run.Run(project);
        EXPECT_TRUE(result.Succeeded)
            << (run.Reporter.Messages.empty() ? std::string() : run.Reporter.Messages.back());
        EXPECT_EQ(result.MovieFile, home.Path("temp.swf"));
        return ReadMovie(result.MovieFile);
    }
    void AddPreloader() {
        // The file number must match the index set below: index 3 makes the build import
        // now_loading3.swf.
        WriteStandInMovie(home.Path("albumboader/now_loading3.swf"), 150, 60, 0xFF0000);
        project.SetIndex("preloadindex", 3);
    }
};

TEST_F(DriverBuildTest, ProjectWithoutEffectsHasSevenFramesAndOnlyTheFixedLayers) {
    const TMovieSeen movie = Build();
    EXPECT_EQ(movie.FrameCount, 7);
    EXPECT_EQ(movie.Version, 6);
    // The depths are compared as a list, so their order counts too; it is not sorted by depth.
    EXPECT_FALSE(movie.HasBackgroundColorTag);
    // The (empty) slideshow holder, the invisible link rectangle and button, the button holder
    // sprite and the (empty) static-text entrance; no background.
    EXPECT_EQ(DepthsInFrame(movie, 1), (Depths{270, 3003, 3004, 1299, 998}));
    EXPECT_EQ(run.State.LayerList, (std::vector<std::string>{"[Layout] 550x400", "Back Ground"}));
    EXPECT_TRUE(run.Reporter.Messages.empty());
}

// The preloader's five frames come before the usual seven, giving 12. Its depth 3109 is then
// removed, and frame 6 places what frame 1 holds in a project without a preloader.
TEST_F(DriverBuildTest, PreloaderFillsTheFirstFiveFramesCentred) {
    AddPreloader();
    const TMovieSeen movie = Build();
    EXPECT_EQ(movie.FrameCount, 12);
    EXPECT_EQ(DepthsInFrame(movie, 1), (Depths{3109}));
    EXPECT_EQ(movie.RemovedDepths, (Depths{3109}));
    EXPECT_EQ(DepthsInFrame(movie, 6), (Depths{270, 3003, 3004, 1299, 998}));
    EXPECT_EQ(run.State.LayerList.front(), "Percent Loader");
}

TEST_F(DriverBuildTest, EachPageBackgroundKindIsOneShapeAtDepth100) {
    const char* kinds[] = {"PageBackGroundSolidEnabled", "PageBackGroundGradientEnabled"};
    // The project is kept between the passes, so in the second one solid and gradient are both
    // enabled, and there must still be a single shape at depth 100.
    for (const char* kind : kinds) {
        project.SetBool(kind, true);
        EXPECT_EQ(DepthsInFrame(Build(), 1), (Depths{270, 3003, 3004, 1299, 998, 100})) << kind;
    }
    for (int type = 0; type < 6; ++type) {
        project.SetIndex("PageBackGroundGradientType", type);
        EXPECT_EQ(DepthsInFrame(Build(), 1).back(), 100) << "gradient type " << type;
    }
}

TEST_F(DriverBuildTest, TransparentPageGetsABackdropOnlyForTheEffectsThatNeedIt) {
    // Without an effect nothing follows the static texts at 998, so a transparent page has no
    // shape at depth 100.
    EXPECT_EQ(DepthsInFrame(Build(), 1).back(), 998);
    WriteStandInMovie(home.Path("resources/waterwave.swf"), 400, 400, 0x0000FF);
    project.SetIndex("PageEffectID2", 4);  // the water wave, which shows the backdrop again
    const Depths depths = DepthsInFrame(Build(), 1);
    // The iterator arithmetic below needs at least three entries, so a shorter list has to end the
    // test here.
    ASSERT_GE(depths.size(), 3u);
    EXPECT_EQ(Depths(depths.end() - 3, depths.end()), (Depths{100, 401, 400}));
}

TEST_F(DriverBuildTest, MissingBackgroundPictureIsReportedAndLeftOut) {
    project.SetBool("PageBackGroundImageEnabled", true);
    project.SetText("PageBackGroundImageEdit", "gone.jpg");
    EXPECT_EQ(DepthsInFrame(Build(), 1), (Depths{270, 3003, 3004, 1299, 998}));
    EXPECT_EQ(run.Reporter.Messages, (std::vector<std::string>{"gone.jpg file not found !"}));
    // Messages pile up over the builds of one run; without clearing them the first build's report
    // would fail the last check. "None" stands for no picture, so it is not looked up as a file.
    run.Reporter.Messages.clear();
    project.SetText("PageBackGroundImageEdit", "None");
    Build();
    EXPECT_TRUE(run.Reporter.Messages.empty());
}

TEST_F(DriverBuildTest, BackgroundPictureFromThePhotosFolder) {
    BmpPicture picture;
    picture.width = 4;
    picture.height = 2;
    picture.pixels.assign(8, 0x00FF00);
    FixtureFolder scratch;
    // copy_file does not create folders, so the target folder must exist first.
    std::filesystem::create_directories(home.Path("photos"));
    std::filesystem::copy_file(scratch.Write("bg.bmp", MakeBmp(picture)),
                               home.Path("photos/bg.bmp"));
    project.SetBool("PageBackGroundImageEnabled", true);
    project.SetText("PageBackGroundImageEdit", "bg.bmp");
    EXPECT_EQ(DepthsInFrame(Build(), 1), (Depths{270, 3003, 3004, 1299, 998, 100}));
    EXPECT_TRUE(run.Reporter.Messages.empty());
}

TEST_F(DriverBuildTest, BackgroundSoundMovieHasOneFramePerFrameOfSound) {
    WriteSilentWav(home.Path("sound/ten.wav"), 10);
    WriteStandInMovie(home.Path("albumboader/sound_control2.swf"), 40, 20, 0x00FF00);
    project.SetNumber("SpeedFPS", 4);
    project.SetText("bgsound", "ten.wav");
    project.SetIndex("bgsoundcontrol", 2);
    project.SetNumber("bgsoundcontrolx", 30);
    struct Case {
        int32_t option;
        int frames;
    };
    // Ten seconds of sound at 4 frames per second make 40 frames; options 1 and 2 need one frame
    // more. The sound goes into a movie of its own, temp/temp.swf, and the main movie holds it as
    // "bgsound" at depth 1301, second in the list.
    for (const Case& c : {Case{0, 40}, Case{1, 41}, Case{2, 41}}) {
        project.SetIndex("bgsoundoption", c.option);
        const TMovieSeen movie = Build();
        const TMovieSeen sound = ReadMovie(home.Path("temp/temp.swf"));
        EXPECT_EQ(sound.FrameCount, c.frames) << "option " << c.option;
        EXPECT_EQ(DepthsInFrame(sound, 1), (Depths{10}));
        EXPECT_EQ(DepthsInFrame(movie, 1), (Depths{270, 1301, 3003, 3004, 1299, 998}));
        EXPECT_EQ(movie.Placements[1].Name, "bgsound");
    }
    EXPECT_EQ(run.State.LayerList.front(), "Sound");
}

TEST_F(DriverBuildTest, MouseEffectComesFromTheProgramResources) {
    WriteStandInMovie(home.Path("resources/mouseas1.swf"), 20, 20, 0x0000FF);
    // Index 12 is the one that picks resources/mouseas1.swf; the numbers of the index and the file
    // do not match.
    project.SetIndex("MouseASindex", 12);
    EXPECT_EQ(DepthsInFrame(Build(), 1), (Depths{3110, 270, 3003, 3004, 1299, 998}));
}

TEST_F(DriverBuildTest, ButtonsGiveTheEntranceSprite) {
    WriteStandInMovie(home.Path("resources/Button2_1.swf"), 95, 95, 0x33CC66);
    project.SetIndex("buttonindex2", 2);
    // Depth 1300 takes the place of 1299, the holder that a project without buttons gets.
    EXPECT_EQ(DepthsInFrame(Build(), 1), (Depths{270, 3003, 3004, 1300, 998}));
    // The slideshow holder, the buttons and the static texts each take one step.
    EXPECT_EQ(run.State.EntranceCounter, 4);
}

// The build writes the raised sizes back into the project itself. A size of 20 is still too small
// and becomes the default, 100 wide or 80 high, while 21 is kept as it is.
TEST_F(DriverBuildTest, SmallMemoSizesAreRaisedBeforeTheBuild) {
    project.SetNumber("staticmemowidth1", 0);
    project.SetNumber("staticmemoheight1", 20);
    project.SetNumber("staticmemowidth2", 21);
    Build();
    EXPECT_EQ(project.GetNumber("staticmemowidth1"), 100);
    EXPECT_EQ(project.GetNumber("staticmemoheight1"), 80);
    EXPECT_EQ(project.GetNumber("staticmemowidth2"), 21);
}

// A font that is not installed still builds, and the build says which font it wanted and which
// face it used instead: once per environment, not at every rebuild. Installed fonts and their
// metric-compatible faces say nothing.
TEST_F(DriverBuildTest, FontNotInstalledIsNamedWithItsFallbackOncePerEnvironment) {
    TFontValue font = project.GetFont("Description1Font");
    font.Name = "Brivanta Missing Face";
    project.SetFont("Description1Font", font);
    project.SetText("Description1edit", "Hello");
    TFontValue caption = project.GetFont("staticmemofont");
    caption.Name = "Arial";
    project.SetFont("staticmemofont", caption);
    project.SetMemo("staticmemoedit1", "Memo");

    // Both builds share this one environment, since the notice is given once for each environment;
    // a new one per build would report the font twice.
    TBuildEnvironment environment{home.Folder(), run.Reporter};
    environment.FixedSeed = 1;
    for (int build = 0; build < 2; ++build) {
        ASSERT_TRUE(MakeButtonClick(project, environment, run.State, run.Random).Succeeded);
    }
    // One message after two builds proves both halves: the missing face was not reported again,
    // and Arial was not reported at all.
    ASSERT_EQ(run.Reporter.Messages.size(), 1u);
    const std::string& message = run.Reporter.Messages[0];
    EXPECT_NE(message.find("\"Brivanta Missing Face\" is not installed"), std::string::npos)
        << message;
    // The fallback's name is asked from the font engine, because it depends on the fonts installed
    // on the machine that runs the test.
    EXPECT_NE(message.find(environment.Fonts().Face("sans-serif", false, false).Resolved().Family),
              std::string::npos)
        << message;
}

TEST_F(DriverBuildTest, FailedBuildKeepsThePreviousMovieAndLayerList) {
    const TMovieSeen good = Build();
    // The bytes and the layer list are copied before the failing build, so that the checks below
    // compare against the last good state.
    const std::vector<uint8_t> before = FileBytes(home.Path("temp.swf"));
    const std::vector<std::string> layers = run.State.LayerList;
    project.SetIndex("preloadindex", 4);  // albumboader/now_loading4.swf does not exist
    const TBuildResult failed = run.Run(project);
    EXPECT_FALSE(failed.Succeeded);
    ASSERT_EQ(run.Reporter.Messages.size(), 1u);
    EXPECT_NE(run.Reporter.Messages[0].find("now_loading4.swf"), std::string::npos);
    EXPECT_EQ(FileBytes(home.Path("temp.swf")), before);
    EXPECT_EQ(run.State.LayerList, layers);
    // The build must not leave partial output beside the movie, so no name starting with
    // "temp.swf." may remain in the program folder.
    for (const auto& entry : std::filesystem::directory_iterator(home.Path("."))) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("temp.swf."))
            << "left behind: " << entry.path();
    }
}

TEST_F(DriverBuildTest, DamagedMovieToImportFailsTheBuild) {
    Build();
    const std::vector<uint8_t> before = FileBytes(home.Path("temp.swf"));
    std::filesystem::create_directories(home.Path("albumboader"));
    // The header is well formed: CWS marks a compressed movie, followed by version 6 and a length
    // of 200. The four bytes after it are no valid zlib stream, so the failure comes from
    // unpacking the body and not from a missing file.
    const uint8_t damaged[] = {'C', 'W', 'S', 6, 200, 0, 0, 0, 1, 2, 3, 4};
    FixtureFolder scratch;
    std::filesystem::copy_file(scratch.Write("d.swf", damaged),
                               home.Path("albumboader/now_loading1.swf"));
    project.SetIndex("preloadindex", 1);
    EXPECT_FALSE(run.Run(project).Succeeded);
    EXPECT_EQ(run.Reporter.Messages.size(), 1u);
    EXPECT_EQ(FileBytes(home.Path("temp.swf")), before);
}

TEST_F(DriverBuildTest, SaveLoadAndRebuildGivesTheSameMovie) {
    AddPreloader();
    WriteSilentWav(home.Path("sound/bg.wav"), 1.5);
    project.SetText("bgsound", "bg.wav");
    project.SetIndex("bgsoundoption", 2);
    WriteStandInMovie(home.Path("albumboader/sound_control4.swf"), 40, 20, 0x00FF00);
    project.SetIndex("bgsoundcontrol", 4);
    project.SetBool("PageBackGroundGradientEnabled", true);
    project.SetIndex("PageBackGroundGradientType", 3);
    project.SetBool("CBCompr", false);
    // A load applies the reset values of the project file; from then on save and load keep
    // every value, and the rebuild gives the same movie.
    TLoadOptions options;
    options.LoadPreviewPicture = LoadPreviewPictureSize;
    SaveProject(project, home.Path("first.fls"));
    // Loading the project over itself settles those reset values before the first build; otherwise
    // the two movies could differ for that reason alone.
    LoadProject(project, home.Path("first.fls"), home.Folder(), options);
    Build();
    // Both builds write the same temp.swf, so the first result has to be read before the second
    // build replaces it.
    const std::vector<uint8_t> first = FileBytes(home.Path("temp.swf"));

    SaveProject(project, home.Path("saved.fls"));
    // A fresh project shows that every value came from the file and none was left over from
    // before.
    TProject loaded;
    LoadProject(loaded, home.Path("saved.fls"), home.Folder(), options);
    EXPECT_TRUE(loaded == project);
    // A new run starts with its own state and messages, so nothing carried over from the first
    // build can make the movies equal.
    TBuildRun again(home.Folder());
    ASSERT_TRUE(again.Run(loaded).Succeeded)
        << (again.Reporter.Messages.empty() ? "" : again.Reporter.Messages.back());
    EXPECT_EQ(FileBytes(home.Path("temp.swf")), first);
    EXPECT_EQ(again.State.LayerList, run.State.LayerList);
}

}  // namespace
}  // namespace brv::test
