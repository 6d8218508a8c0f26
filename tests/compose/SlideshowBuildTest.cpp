// The slideshow: the photo sequence, its transitions and loop, the borders, the holder sprite, bad
// photos, and the photo cache across rebuilds.
#include <gtest/gtest.h>

#include <chrono>

#include "MediaFixtures.h"
#include "compose/StepRun.h"
#include "compose/slideshow/PhotoPixels.h"
#include "compose/slideshow/Transitions.h"
#include "flash/FlashImage.h"
#include "flash/FlashShape.h"

namespace brv::test {
namespace {

// The holder's depth on the main timeline, and the photo sequence's depth inside the album sprite.
constexpr uint16_t kHolderDepth = 270;
constexpr uint16_t kSequenceDepth = 10;

// Photos are written as real files and listed in the project, then the slideshow step runs alone
// on the context. Results are read from run.State and run.Movie, not from a saved file. NextBuild
// separates builds within one test, while the photo cache in run.Photos lives on across them,
// which the rebuild tests depend on.
class SlideshowBuildTest : public ::testing::Test {
  protected:
    SlideshowBuildTest() {
        // 12 frames a second for 2 seconds holds each photo for 24 frames, the number that the
        // frame counts below are built from.
        run.Project.SetNumber("SpeedFPS", 12);
        run.Project.SetNumber("photodelay", 2);
    }
    // Writes the file and appends its name to the end of the list, so photos show in the order of
    // the calls. GetItems hands over a list that must be stored again for the addition to count.
    void AddPhoto(const std::string& name, uint32_t width, uint32_t height, uint32_t rgb) {
        WriteJpeg(run.Home.Path("photos/" + name), width, height, rgb);
        TItemList items = run.Project.GetItems("photogallerygrid");
        items.push_back(name);
        run.Project.SetItems("photogallerygrid", items);
    }
    void Build() { BuildSlideshowAndAlbum(run.Context()); }
    // Needs a Build first, since the album comes from the build's state. The object at the
    // sequence depth must be a sprite, because the cast is dereferenced directly.
    const TFlashSprite& Sequence() {
        return *dynamic_cast<const TFlashSprite*>(
            PlacementsAt(*run.State.Slideshow.Album, kSequenceDepth).front().Object);
    }
    TStepRun run;
};

TEST_F(SlideshowBuildTest, PhotosAreHeldInTurnAndTheFirstComesBackAfterTheLast) {
    AddPhoto("a.jpg", 300, 240, 0xFF0000);
    AddPhoto("b.jpg", 300, 240, 0x0000FF);
    run.Project.SetIndex("slideshoweffect", kTransparence);
    Build();
    const TFlashSprite& sequence = Sequence();
    // 24 frames of photo 1, 11 of the transition, 24 of photo 2, 11 of the closing transition.
    EXPECT_EQ(sequence.FrameCount(), 24 + 11 + 24 + 11);
    const auto photos = PlacementsAt(sequence, 2);
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(photos[0].Frame, 1);
    // The second photo is held only once its transition is over: 24 frames of photo 1, 11 of
    // transition, so it begins at frame 36.
    EXPECT_EQ(photos[1].Frame, 36);
    const auto& built = run.State.Slideshow.Photos;
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(photos[1].Object, built[1].Photo);
    // The closing transition fades the first photo in again, from alpha 134 to 254.
    const auto fades = PlacementsAt(sequence, 4);
    // Two transitions of 11 frames each place the incoming photo once per frame at depth 4. The
    // first rises from 14 to 254 in steps of 24, the closing one from 134 to 254 in steps of 12.
    ASSERT_EQ(fades.size(), 22u);
    EXPECT_EQ(AlphaOf(*fades[0].Place), 14);
    EXPECT_EQ(AlphaOf(*fades[10].Place), 254);
    EXPECT_EQ(fades[11].Object, built[0].Photo);
    EXPECT_EQ(AlphaOf(*fades[11].Place), 134);
    EXPECT_EQ(fades[21].Frame, 70);
    // The mask of each photo clips everything up to depth 1000.
    const auto masks = PlacementsAt(sequence, 1);
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[1].Place->PlaceTag().ClipDepth, 1000);
}

TEST_F(SlideshowBuildTest, EachTransitionTakesItsFrames) {
    struct Case {
        int32_t item;
        int frames;
    };
    // Item -1, with nothing chosen, must behave like no transition.
    const Case cases[] = {{-1, 0},           {kTransitionNone, 0},    {kTransparence, 11},
                          {kRandomLine, 10}, {kRandomBox, 10},        {kMoveFly, 11},
                          {kMoveFly2, 11},   {kTransparencyLine, 11}, {kTransparencyLine2, 11}};
    AddPhoto("a.jpg", 150, 120, 0xFF0000);
    AddPhoto("b.jpg", 150, 120, 0x00FF00);
    for (const Case& c : cases) {
        run.NextBuild();
        run.Project.SetIndex("slideshoweffect", c.item);
        Build();
        // Two photos have two transitions, since the one back to the first counts too. With 11
        // frames each that is 48 + 22 = 70, and with none just 48.
        EXPECT_EQ(Sequence().FrameCount(), 2 * 24 + 2 * c.frames) << "transition " << c.item;
    }
}

TEST_F(SlideshowBuildTest, MoveFlyComesFromTheDirectionOfThePhotoIndex) {
    for (int i = 0; i < 10; ++i) {
        // Every photo gets its own grey, so no two are the same picture and share a bitmap.
        AddPhoto("p" + std::to_string(i) + ".jpg", 150, 120, 0x101010u * static_cast<uint32_t>(i));
    }
    run.Project.SetIndex("slideshoweffect", kMoveFly);
    run.Project.SetNumber("photox", 100);
    run.Project.SetNumber("photoy", 50);
    Build();
    const auto flights = PlacementsAt(Sequence(), 4);
    // Into photo index 9 (the ninth transition): from the top-left, one box away.
    const auto& first = flights[8 * 11];
    EXPECT_EQ(first.Object, run.State.Slideshow.Photos[9].Photo);
    EXPECT_EQ(PositionOf(*first.Place), (TPointI{100 - 150, 50 - 120}));
    EXPECT_EQ(PositionOf(*flights[8 * 11 + 10].Place), (TPointI{100, 50}));
}

TEST_F(SlideshowBuildTest, FittingKeepsTheAspectUnlessCropped) {
    AddPhoto("wide.jpg", 300, 100, 0xFF0000);
    run.Project.SetBool("thumbcorp", false);
    run.Project.SetNumber("photoy", 10);
    Build();
    const TSlideshowPhoto& fitted = run.State.Slideshow.Photos.at(0);
    // 300 x 100 is halved to fit the width of 150, giving a height of 50. The 70 rows left over in
    // the 120-high box are shared out, which moves the photo down by 35.
    EXPECT_EQ((TPictureSize{fitted.Width, fitted.Height}), (TPictureSize{150, 50}));
    EXPECT_EQ(fitted.Y, 10 + 35);
    run.NextBuild();
    run.Project.SetBool("thumbcorp", true);
    Build();
    const TSlideshowPhoto& cropped = run.State.Slideshow.Photos.at(0);
    // Cropping fills the whole box, so no offset is left to centre the photo.
    EXPECT_EQ((TPictureSize{cropped.Width, cropped.Height}), (TPictureSize{150, 120}));
    EXPECT_EQ(cropped.Y, 10);
}

TEST_F(SlideshowBuildTest, OneBitmapPerDistinctPhoto) {
    AddPhoto("a.jpg", 200, 100, 0xFF0000);
    AddPhoto("b.jpg", 200, 100, 0x00FF00);
    // c.jpg has the bytes of a.jpg under another name, and a.jpg is also listed twice. Bitmaps
    // must therefore be shared by content, not by file name.
    std::filesystem::copy_file(run.Home.Path("photos/a.jpg"), run.Home.Path("photos/c.jpg"));
    TItemList items = run.Project.GetItems("photogallerygrid");
    items.insert(items.end(), {"c.jpg", "a.jpg"});
    run.Project.SetItems("photogallerygrid", items);
    Build();
    EXPECT_EQ(run.State.Slideshow.Photos.size(), 4u);
    // Four entries in the sequence, but just two different pictures in the movie.
    EXPECT_EQ(run.Movie->Images.size(), 2u);
    // The fourth entry gets its numbered file even though its bitmap is shared with the first.
    EXPECT_TRUE(std::filesystem::exists(run.Home.Path("temp/4.jpg")));
}

TEST_F(SlideshowBuildTest, MissingAndDamagedPhotosAreReportedAndLeftOut) {
    AddPhoto("good.jpg", 150, 120, 0xFF0000);
    const std::vector<uint8_t> jpeg = FileBytes(run.Home.Path("photos/good.jpg"));
    // Two thirds of the file keep the header readable but end in the middle of the picture data.
    WriteFile(run.Home.Path("photos/cut.jpg"),
              std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() * 2 / 3));
    BmpPicture lying;
    lying.width = 4;
    lying.height = 4;
    lying.pixels.assign(16, 0xFFFFFF);
    std::vector<uint8_t> bmp = MakeBmp(lying);
    // Byte 22 is the low byte of the height in a BMP header. The file holds pixels for 4 rows, so
    // the reader must notice that the data is too short.
    bmp[22] = 200;  // the header claims 200 rows
    WriteFile(run.Home.Path("photos/lying.bmp"), bmp);
    BmpPicture empty;
    WriteFile(run.Home.Path("photos/empty.bmp"), MakeBmp(empty));
    // A baseline frame header of 20,000 x 20,000 pixels.
    std::vector<uint8_t> huge = jpeg;
    // FF C0 starts the baseline frame header. After a two-byte length and one byte of precision
    // come height and width, high byte first, and 0x4E20 is 20,000. The loop bound keeps i + 8
    // inside the file.
    for (size_t i = 0; i + 8 < huge.size(); ++i) {
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0x4E, huge[i + 6] = 0x20, huge[i + 7] = 0x4E, huge[i + 8] = 0x20;
            break;
        }
    }
    WriteFile(run.Home.Path("photos/huge.jpg"), huge);
    // Replaces the list that AddPhoto made. The good photo stands in the middle, so the build has
    // to carry on after a bad one and still report those that follow.
    run.Project.SetItems("photogallerygrid", {"cut.jpg", "gone.jpg", "lying.bmp", "good.jpg",
                                              "empty.bmp", "huge.jpg", "note.txt"});
    WriteFile(run.Home.Path("photos/note.txt"), {'h', 'i'});
    Build();
    ASSERT_EQ(run.State.Slideshow.Photos.size(), 1u);
    const std::vector<std::string>& messages = run.Reporter.Messages;
    ASSERT_EQ(messages.size(), 6u);
    // The list's own order without good.jpg, as messages come in the order of the photos.
    const char* names[] = {"cut.jpg", "gone.jpg", "lying.bmp", "empty.bmp", "huge.jpg", "note.txt"};
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_NE(messages[i].find(names[i]), std::string::npos) << messages[i];
    }
    EXPECT_EQ(messages[1], "gone.jpg file not found !");
    EXPECT_NE(messages[4].find("20000 x 20000"), std::string::npos) << messages[4];
    // Only the good photo takes time in the sequence. The ones left out leave no empty frames.
    EXPECT_EQ(Sequence().FrameCount(), 24);
}

TEST_F(SlideshowBuildTest, BorderMovieFramesThePhotoWithItsInsets) {
    AddPhoto("a.jpg", 150, 120, 0xFF0000);
    WriteStandInMovie(run.Home.Path("albumboader/2.swf"), 425, 304, 0x00FF00);
    WriteStandInMovie(run.Home.Path("albumboader/s.swf"), 420, 420, 0x000000);
    WriteStandInMovie(run.Home.Path("albumboader/nail.swf"), 800, 600, 0xFFFF00);
    run.Project.SetIndex("photoborderindex", 4);  // "Border 2": 425 x 304, insets 10 and 12
    Build();
    const TFlashSprite* border = run.State.Slideshow.Photos.at(0).Border;
    // The border is dereferenced below, so a photo without one ends the test here.
    ASSERT_NE(border, nullptr);
    const auto frame = PlacementsAt(*border, 3);
    ASSERT_EQ(frame.size(), 1u);
    // The frame's opening is 425 - 2 * 10 = 405 by 304 - 2 * 12 = 280. Scaling that opening to the
    // 150 x 120 photo shrinks the insets as well, to 3 and 5 whole pixels, and the frame begins
    // that far outside the photo.
    EXPECT_EQ(PositionOf(*frame[0].Place), (TPointI{-(150 * 10) / 405, -(120 * 12) / 280}));
    EXPECT_NEAR(frame[0].Place->PlaceTag().MatrixIfAny()->ScaleXf(), 150.0 / 405, 1e-3);
    EXPECT_EQ(PlacementsAt(*border, 2).size(), 1u);     // shadow
    EXPECT_EQ(PlacementsAt(*border, 1000).size(), 1u);  // thumbtack
    // Depth 2001 lies beyond 1000, where the photo mask stops clipping, so what stands there is
    // not cut to the photo's area.
    EXPECT_EQ(PlacementsAt(Sequence(), 2001).size(), 1u);
}

TEST_F(SlideshowBuildTest, HolderWaitsItsTurnUnlessTheEighthButtonTakesIt) {
    AddPhoto("a.jpg", 150, 120, 0xFF0000);
    run.State.EntranceCounter = 2;
    Build();
    const TFlashSprite* holder = run.SpriteInMovie(kHolderDepth);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder, run.State.Slideshow.Holder);
    // With two entrances before it, the holder's content first appears at frame 21. Taking its
    // turn raises the counter to 3.
    EXPECT_EQ(PlacementsAt(*holder, 1).front().Frame, 21);
    EXPECT_EQ(PlacementsAt(*holder, 1)[20].Place->PlaceTag().Name, "ownphotos1");
    EXPECT_EQ(run.State.EntranceCounter, 3);

    run.NextBuild();
    // Choosing a style for button 8 takes the holder off the main timeline. It is still built and
    // kept in the state, but starts at frame 9 whatever the counter says, and uses up no turn.
    run.Project.SetIndex("buttonindex8", 1);
    run.State.EntranceCounter = 2;
    Build();
    EXPECT_EQ(run.SpriteInMovie(kHolderDepth), nullptr);
    EXPECT_EQ(PlacementsAt(*run.State.Slideshow.Holder, 1).front().Frame, 9);
    EXPECT_EQ(run.State.EntranceCounter, 2);
}

// Without photos the sequence sprite still exists, with no frames, and the holder is placed and
// takes its turn, so later entrances keep their timing.
TEST_F(SlideshowBuildTest, EmptyListStillBuildsAndCountsTheHolder) {
    Build();
    EXPECT_NE(run.SpriteInMovie(kHolderDepth), nullptr);
    EXPECT_EQ(Sequence().FrameCount(), 0);
    EXPECT_EQ(run.State.EntranceCounter, 2);
}

TEST_F(SlideshowBuildTest, RebuildWithUnchangedPhotosPreparesNothing) {
    AddPhoto("a.jpg", 400, 300, 0xFF0000);
    AddPhoto("b.jpg", 400, 300, 0x00FF00);
    Build();
    // The counter adds up over all builds of the test, so an unchanged number after a rebuild
    // means that everything came from the cache.
    EXPECT_EQ(run.Photos.Preparations(), 2u);
    run.NextBuild();
    Build();
    EXPECT_EQ(run.Photos.Preparations(), 2u);
    run.NextBuild();
    // The quality affects how a photo is prepared, so changing it makes both cached photos
    // useless: 2 + 2 = 4.
    run.Project.SetNumber("photoquality", 50);
    Build();
    EXPECT_EQ(run.Photos.Preparations(), 4u);
    // Only a.jpg gets new content under the same name, so a single preparation is added and b.jpg
    // is reused.
    WriteJpeg(run.Home.Path("photos/a.jpg"), 400, 300, 0x0000FF);
    run.NextBuild();
    Build();
    EXPECT_EQ(run.Photos.Preparations(), 5u);
}

// A warm rebuild neither reads nor hashes an unchanged photo; a photo rewritten in place (same
// size, other pixels) is read and prepared again; one whose times changed but whose content did
// not is read and hashed, and its prepared photo kept.
TEST_F(SlideshowBuildTest, RebuildReadsOnlyThePhotosWhoseFilesChanged) {
    AddPhoto("a.jpg", 400, 300, 0xFF0000);
    AddPhoto("b.jpg", 400, 300, 0x00FF00);
    Build();
    EXPECT_EQ(run.Photos.FileReads(), 2u);
    run.NextBuild();
    Build();
    EXPECT_EQ(run.Photos.FileReads(), 2u);
    EXPECT_EQ(run.Photos.Preparations(), 2u);

    const std::filesystem::path a = run.Home.Path("photos/a.jpg");
    std::vector<uint8_t> bytes = FileBytes(a);
    // A JPEG ends with the two-byte marker FF D9, so the third byte from the end is the last one
    // of picture data. Flipping a bit by exclusive or is certain to change it.
    bytes[bytes.size() - 3] ^= 0x01;  // inside the entropy-coded data, same size
    WriteFile(a, bytes);
    run.NextBuild();
    Build();
    EXPECT_EQ(run.Photos.FileReads(), 3u);
    EXPECT_EQ(run.Photos.Preparations(), 3u);

    const std::filesystem::path b = run.Home.Path("photos/b.jpg");
    // Moves the time without touching the bytes. A whole hour is well above the coarsest
    // resolution of file times.
    std::filesystem::last_write_time(b,
                                     std::filesystem::last_write_time(b) + std::chrono::hours(1));
    run.NextBuild();
    Build();
    // The new time forces a read, the fourth, but the content is found to be the same, so
    // preparations stay at 3.
    EXPECT_EQ(run.Photos.FileReads(), 4u);
    EXPECT_EQ(run.Photos.Preparations(), 3u);
}

TEST(PhotoFittingTest, FittedSizesAndCropRectangles) {
    struct Case {
        TPictureSize picture;
        TPictureSize box;
        TPictureSize fitted;
        TCropRect crop;
    };
    // The crop is the largest centred part with the box's 5:4 shape. For 300 x 100 that is 125
    // wide, starting at (300 - 125) / 2 = 87.5, taken as 87. Fitting 1600 x 1200 gives a height of
    // 112.5, taken as 112. The 3 x 2 picture shows that small ones are enlarged.
    const Case cases[] = {
        {{300, 100}, {150, 120}, {150, 50}, {87, 0, 125, 100}},
        {{100, 300}, {150, 120}, {40, 120}, {0, 110, 100, 80}},
        {{150, 120}, {150, 120}, {150, 120}, {0, 0, 150, 120}},
        {{1600, 1200}, {150, 120}, {150, 112}, {50, 0, 1500, 1200}},
        {{3, 2}, {150, 120}, {150, 100}, {0, 0, 2, 2}},  // crop width round(2.5) = 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedSize(c.picture, c.box, false), c.fitted)
            << c.picture.Width << "x" << c.picture.Height;
        // With cropping the result is the box itself, whatever the picture's shape, because
        // CropRectOf has already matched the proportions.
        EXPECT_EQ(FittedSize(c.picture, c.box, true), c.box);
        EXPECT_EQ(CropRectOf(c.picture, c.box), c.crop)
            << c.picture.Width << "x" << c.picture.Height;
    }
}

}  // namespace
}  // namespace brv::test
