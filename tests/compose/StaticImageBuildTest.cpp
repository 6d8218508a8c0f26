// The static image: found by name or path, placed at its depth at its natural size, the
// transparent colour for BMP pictures, and the missing file reported.
#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "compose/StepRun.h"
#include "flash/FlashImage.h"
#include "flash/FlashShape.h"

namespace brv::test {
namespace {

// The tests put settings into the fixture's project, let Build() run the static image step, and
// then look at the placed shape, the bounds in the build state, the reporter's messages or the
// movie's images. The movie and its context are made by the first Build() and kept in `run`, so a
// test that builds again calls NextBuild() in between. The project and the reporter outlast
// NextBuild(): settings carry over, and old messages have to be cleared by hand.
constexpr uint16_t kStaticImageDepth = 1302;

// An 8-bit BMP: white with a red square in the middle.
std::vector<uint8_t> WhiteBmpWithRedSquare() {
    BmpPicture picture;
    picture.bits = 8;
    picture.width = 8;
    picture.height = 6;
    picture.palette = {0xFFFFFF, 0xFF0000};
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The values are palette indexes: 1 (red) for x 2 to 5 and y 1 to 4, otherwise 0
            // (white). The square is centred, so every corner is white whichever row is stored
            // first.
            picture.pixels.push_back(x >= 2 && x < 6 && y >= 1 && y < 5 ? 1 : 0);
        }
    }
    return MakeBmp(picture);
}

class StaticImageBuildTest : public ::testing::Test {
  protected:
    // Null when nothing is placed at the depth, and also when the placed object is not a shape,
    // because the cast then fails. Do not keep the pointer past NextBuild(), which destroys the
    // movie.
    const TFlashShape* Build() {
        BuildStaticImage(run.Context());
        return dynamic_cast<const TFlashShape*>(run.PlacedInMovie(kStaticImageDepth));
    }
    TStepRun run;
};

TEST_F(StaticImageBuildTest, NameAloneIsFoundInThePhotosFolderAndPlacedAtItsPosition) {
    WriteJpeg(run.Home.Path("photos/logo.jpg"), 40, 30, 0x00FF00);
    run.Project.SetText("StaticImageText", "logo.jpg");
    run.Project.SetNumber("staticimagex", 25);
    run.Project.SetNumber("staticimagey", 35);
    const TFlashShape* shape = Build();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Width(), 40);
    EXPECT_EQ(shape->Height(), 30);
    EXPECT_EQ(run.State.Bounds[TEffectRow::StaticImage], (TEffectBox{40, 30}));
    EXPECT_TRUE(run.Reporter.Messages.empty());
}

TEST_F(StaticImageBuildTest, TheRectangleFollowsThePreviewBox) {
    WriteJpeg(run.Home.Path("photos/logo.jpg"), 40, 30, 0x00FF00);
    run.Project.SetText("StaticImageText", "logo.jpg");
    // The box has other proportions than the 40 by 30 file, so a shape of natural size (width 40)
    // or one fitted into the box with its proportions kept (width 26) would both fail.
    run.Project.SetPicture("staticimageprev", {run.Home.Path("photos/logo.jpg"), 80, 20, 0});
    EXPECT_EQ(Build()->Width(), 80);
    EXPECT_EQ(run.State.Bounds[TEffectRow::StaticImage], (TEffectBox{80, 20}));
}

TEST_F(StaticImageBuildTest, MissingFileIsReportedAndNoneIsSilent) {
    run.Project.SetText("StaticImageText", "gone.jpg");
    EXPECT_EQ(Build(), nullptr);
    EXPECT_EQ(run.Reporter.Messages, (std::vector<std::string>{"gone.jpg file not found !"}));
    run.NextBuild();
    run.Reporter.Messages.clear();
    run.Project.SetText("StaticImageText", "None");
    EXPECT_EQ(Build(), nullptr);
    EXPECT_TRUE(run.Reporter.Messages.empty());
}

// A device or a folder where a picture should be is named for what it is, not as missing; a name
// of any length is shown cut.
TEST_F(StaticImageBuildTest, DeviceOrFolderIsReportedAsNotARegularFile) {
    std::filesystem::create_directories(run.Home.Path("photos/album"));
    struct Case {
        std::string Name;
        std::string Message;
    };
    // A bare name is looked up in the photos folder, so "album" meets the directory made above,
    // yet the message repeats the name as it was entered. /dev/zero never ends, so a step that
    // read it to its end would not return. The last name is cut to 80 characters plus an ellipsis.
    const Case cases[] = {
        {"/dev/zero", "/dev/zero is not a regular file"},
        {"album", "album is not a regular file"},
        {run.Home.Path("photos").string(),
         run.Home.Path("photos").string() + " is not a regular file"},
        {std::string(100000, 'x'), std::string(80, 'x') + "\u2026 file not found !"},
    };
    for (const Case& c : cases) {
        run.NextBuild();
        run.Reporter.Messages.clear();
        run.Project.SetText("StaticImageText", c.Name);
        EXPECT_EQ(Build(), nullptr) << c.Message;
        EXPECT_EQ(run.Reporter.Messages, (std::vector<std::string>{c.Message}));
    }
}

TEST_F(StaticImageBuildTest, TopLeftColourOfABmpBecomesTransparentOnlyWhenAsked) {
    WriteFile(run.Home.Path("photos/sign.bmp"), WhiteBmpWithRedSquare());
    run.Project.SetText("StaticImageText", "sign.bmp");
    Build();
    EXPECT_FALSE(run.Movie->Images.front()->HasAlpha());
    // Without this, front() would still be the first build's image. The picture's name stays in
    // the project, so the flag is the only difference between the two builds.
    run.NextBuild();
    run.Project.SetBool("staticimageTransparent", true);
    Build();
    EXPECT_TRUE(run.Movie->Images.front()->HasAlpha());
}

}  // namespace
}  // namespace brv::test
