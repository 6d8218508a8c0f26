// What the movie-clip dialog asks of the core: the preview of a slot's item (which file it shows,
// the size caption, the packing of loose slot-1 files, the scratch file) and the swap of slots 2
// and 3.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "project/DatFile.h"
#include "project/Project.h"
#include "project/ProjectError.h"
#include "project/catalogue/EffectCatalogue.h"
#include "project/catalogue/EffectPreview.h"
#include "project/catalogue/MovieClipSlots.h"

namespace brv {
namespace {

namespace fs = std::filesystem;

// The same cloud movie has a different index per slot list: 8 in slot 1, but 5 in the list that
// slots 2 and 3 share. An index therefore means nothing without its slot.
constexpr int32_t kSlot1Cloud = 8;
constexpr int32_t kSlot23Cloud = 5;

class EffectPreviewTest : public ::testing::Test {
  protected:
    EffectPreviewTest() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a mutable
        // string, and it holds the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "brv-preview-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create " + pattern);
        }
        root_ = pattern;
    }
    ~EffectPreviewTest() override {
        // The error_code overload keeps a failed clean-up from throwing out of the destructor,
        // which would end the test run.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // Saves a real movie, since the preview reads the size caption from it: 550 by 400 has to come
    // back as "550x400". The folders are created first because the root starts empty.
    void WriteMovie(const std::string& relative, int width, int height) {
        const fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        TFlashMovie movie(0, 0, width, height, 12, true);
        movie.PlaceObject(movie.AddRectangle(0, 0, width, height), 1);
        movie.ShowFrame(1);
        movie.MakeData();
        movie.SaveToFile(file);
    }
    fs::path Path(const std::string& relative) const { return root_ / relative; }

    TProgramFolder Folder() const { return TProgramFolder(root_); }

    fs::path root_;
};

TEST_F(EffectPreviewTest, NoneShowsTheIdleMovie) {
    const TEffectPreview preview = PrepareEffectPreview(Folder(), 1, 0);
    EXPECT_EQ(preview.Movie, Path("demo.swf"));
    EXPECT_FALSE(preview.SizeCaption);
    EXPECT_FALSE(preview.Scratch);
}

// A packed resource cannot be shown directly, so it goes through temp2.swf, which exists until the
// preview is released.
TEST_F(EffectPreviewTest, ResourceShownThroughTheScratchFileWithItsSize) {
    WriteMovie("resources/cloud.swf", 550, 400);
    const TEffectPreview preview = PrepareEffectPreview(Folder(), 2, kSlot23Cloud);
    EXPECT_EQ(preview.Movie, Path("temp2.swf"));
    EXPECT_TRUE(fs::exists(preview.Movie));
    EXPECT_EQ(preview.SizeCaption, "550x400");
    ReleaseEffectPreview(preview);
    EXPECT_FALSE(fs::exists(Path("temp2.swf")));
}

// Slot 1 alters the folder: the loose .swf is gone afterwards and a .dat holds it. Unpacking that
// .dat must give as many bytes as the scratch file has.
TEST_F(EffectPreviewTest, SlotOnePacksALooseFileAndShowsThePackedMovie) {
    WriteMovie("mc_thumb/cloud.swf", 200, 100);
    const TEffectPreview preview = PrepareEffectPreview(Folder(), 1, kSlot1Cloud);
    EXPECT_FALSE(fs::exists(Path("mc_thumb/cloud.swf")));
    ASSERT_TRUE(fs::exists(Path("mc_thumb/cloud.dat")));
    EXPECT_EQ(preview.Movie, Path("temp2.swf"));
    EXPECT_EQ(preview.SizeCaption, "200x100");
    EXPECT_EQ(LoadDatFile(Path("mc_thumb/cloud.dat")).size(), fs::file_size(Path("temp2.swf")));
}

// Same loose file as for slot 1, but here it is neither packed nor copied, so there is no scratch
// file to release.
TEST_F(EffectPreviewTest, SlotsTwoAndThreeShowALooseFileAsItIs) {
    WriteMovie("mc_thumb/cloud.swf", 320, 240);
    const TEffectPreview preview = PrepareEffectPreview(Folder(), 3, kSlot23Cloud);
    EXPECT_EQ(preview.Movie, Path("mc_thumb/cloud.swf"));
    EXPECT_EQ(preview.SizeCaption, "320x240");
    EXPECT_FALSE(preview.Scratch);
    EXPECT_FALSE(fs::exists(Path("mc_thumb/cloud.dat")));
}

TEST_F(EffectPreviewTest, MissingEffectIsAnError) {
    EXPECT_THROW(PrepareEffectPreview(Folder(), 1, kSlot1Cloud), AssetError);
}

// Slot 1's controls carry no digit, so PageEffectID belongs to slot 1 and must stay at 8. Slot 2
// receives slot 3's starting values, effect 0, scale 100 and position 0, and a second swap brings
// effect 1 and scale 150 back.
TEST(MovieClipSlotsTest, SendToMc3ExchangesEffectScaleAndPosition) {
    TProject project;
    project.SetIndex("PageEffectID2", 1);  // "Snow"
    project.SetNumber("PageBackGroundScalewidth2", 150);
    project.SetNumber("PageBackGroundPosX2", 10);
    project.SetNumber("PageBackGroundPosY2", 20);
    project.SetIndex("PageEffectID", 8);
    SwapMovieClipSlots23(project);
    EXPECT_EQ(EffectCaption(3, project.GetIndex("PageEffectID3")), "Snow");
    EXPECT_EQ(project.GetNumber("PageBackGroundScalewidth3"), 150);
    EXPECT_EQ(project.GetNumber("PageBackGroundPosX3"), 10);
    EXPECT_EQ(project.GetNumber("PageBackGroundPosY3"), 20);
    EXPECT_EQ(project.GetIndex("PageEffectID2"), 0);
    EXPECT_EQ(project.GetNumber("PageBackGroundScalewidth2"), 100);
    EXPECT_EQ(project.GetNumber("PageBackGroundPosX2"), 0);
    EXPECT_EQ(project.GetIndex("PageEffectID"), 8);  // slot 1 untouched
    SwapMovieClipSlots23(project);
    EXPECT_EQ(project.GetIndex("PageEffectID2"), 1);
    EXPECT_EQ(project.GetNumber("PageBackGroundScalewidth2"), 150);
}

}  // namespace
}  // namespace brv
