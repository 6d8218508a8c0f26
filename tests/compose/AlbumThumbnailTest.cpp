// The album thumbnails and the page bar: the grid's geometry, and whole builds read back for the
// objects of each photo in the album sprite, their actions, the flight's frame plan, and the page
// bar and grid mask for given photo counts.
#include <gtest/gtest.h>

#include "ComposeTestSupport.h"
#include "MovieStructure.h"
#include "StepRun.h"
#include "compose/album/AlbumGrid.h"
#include "flash/FlashButton.h"

namespace brv::test {
namespace {

using Strings = std::vector<std::string>;

// Checks the album on two levels: TAlbumGrid alone against worked positions, and whole movies
// built from project settings and parsed back. The fixture writes its input files into a temporary
// program folder, runs the build and looks up objects by their depth in the album sprite. Depth is
// thus the key that ties a photo to its thumbnail, highlights and button, and the expected action
// lists depend on the frame plan of the flight sprite.
constexpr uint16_t kRollOver = ButtonCondition::IdleToOverUp;
constexpr uint16_t kRelease = ButtonCondition::OverDownToOverUp;

TAlbumGrid Grid(int32_t rows, int32_t columns) {
    TAlbumGrid grid;
    grid.PhotoWidth = 150;
    grid.PhotoHeight = 120;
    grid.X = 20;
    grid.Y = 30;
    grid.Rows = rows;
    grid.Columns = columns;
    grid.Space = 10;
    // A percentage, applied with truncating division: 150 * 33 / 100 gives 49 and 120 * 33 / 100
    // gives 39, so cells including the space are 59 by 49.
    grid.Scale = 33;
    return grid;
}

TEST(AlbumGridTest, PagesStackWithAnEmptyRowBetweenThem) {
    const TAlbumGrid grid = Grid(3, 1);
    // The row slot of each photo, counted from the top. A page takes three slots and the next one
    // stays empty, so photo 3 opens the second page in slot 4 and photo 6 the third in slot 8.
    const int rows[] = {0, 1, 2, 4, 5, 6, 8};
    // The expected offset multiplies by the slot before dividing, so rounding losses do not add
    // up: slot 4 lies 158 + 40 = 198 below the grid's Y, where four rows of 49 would give 196.
    for (int i = 0; i < 7; ++i) {
        // A 150 x 120 photo: rows are 120 * 33 / 100 + 10 = 49 apart.
        EXPECT_EQ(grid.Thumbnail(i, 150, 120).Y, 30 + 120 * rows[i] * 33 / 100 + 10 * rows[i]) << i;
        EXPECT_EQ(grid.Thumbnail(i, 150, 120).X, 20) << i;
    }
    // The flight starts from the place on the first page.
    EXPECT_EQ(grid.FlightStart(4, 150, 120).Y, grid.Thumbnail(1, 150, 120).Y);
    EXPECT_EQ(grid.Pages(7), 3);
    EXPECT_TRUE(grid.VerticalBar());
    // Bar slots are 17 apart and slot 0 lies at the grid's Y, so slot 3 is 51 further down and
    // slot -1 is one step before the first.
    EXPECT_EQ(grid.BarSlot(3).Y, 30 + 51);
    EXPECT_EQ(grid.BarSlot(-1).Y, 30 - 17);
    // A page step spans the three rows and the empty one: 158 + 40 = 198, negative because the
    // grid moves up. It has to equal the offset of slot 4, or later pages would come to rest out
    // of place.
    EXPECT_EQ(grid.PageStep(), -(120 * 33 * 4 / 100) - 40);
}

TEST(AlbumGridTest, PageCountsAndBarDirection) {
    struct TCase {
        int32_t Rows, Columns, Photos, Pages;
        bool Vertical;
    };
    // The bar is vertical in the cases with more rows than columns, and a square grid counts as
    // horizontal. Four photos fill a 2 x 2 page exactly, and a fifth opens a second page.
    const TCase cases[] = {
        {3, 1, 7, 3, true},  {2, 2, 4, 1, false}, {2, 2, 5, 2, false},
        {2, 3, 6, 1, false}, {1, 1, 1, 1, false}, {4, 2, 9, 2, true},
    };
    for (const TCase& c : cases) {
        const TAlbumGrid grid = Grid(c.Rows, c.Columns);
        EXPECT_EQ(grid.Pages(c.Photos), c.Pages) << c.Rows << "x" << c.Columns << " " << c.Photos;
        EXPECT_EQ(grid.VerticalBar(), c.Vertical) << c.Rows << "x" << c.Columns;
    }
}

TEST(AlbumGridTest, OddPhotoSizesAreCentredInTheirCell) {
    // Index 3 is the second row and second column, so the expected place is (79, 90). The photo is
    // as wide as its cell and gets no sideways shift.
    const TAlbumGrid grid = Grid(2, 2);
    // A 150 x 50 photo lies (120 - 50) * 33 / 200 = 11 lower; cells are 49 + 10 wide.
    EXPECT_EQ(grid.Thumbnail(3, 150, 50), (TPointI{20 + 150 * 33 / 100 + 10, 30 + 11 + 49}));
}

class AlbumBuildTest : public ::testing::Test {
  protected:
    TProgramFolderFixture home;
    // Initialised from the folder of home, so home must stay declared before it.
    TBuildRun run{home.Folder()};
    TProject project;

    void SetUp() override {
        WriteStandInMovie(home.Path("resources/mouseover.swf"), 67, 69, 0xFFFF00);
        project.SetBool("thumbenabled", true);
        // Three rows of one column make a page of three photos, so the tests with seven photos get
        // three pages.
        project.SetNumber("galleryrow", 3);
        project.SetNumber("gallerycol", 1);
    }
    void AddPhotos(int count) {
        TItemList items;
        for (int i = 1; i <= count; ++i) {
            const std::string name = std::to_string(i) + ".jpg";
            // Each photo gets its own grey, 0x101010 times its number, which stays within 24 bits
            // up to number 15.
            WriteJpeg(home.Path("photos/" + name), 150, 120, 0x101010u * static_cast<uint32_t>(i));
            items.push_back(name);
        }
        project.SetItems("photogallerygrid", items);
    }
    TMovieStructure Build() {
        // A function that returns a value cannot use ASSERT_TRUE, so a failed build is only
        // recorded, with the last reported message, and reading goes on.
        const TBuildResult result = run.Run(project);
        EXPECT_TRUE(result.Succeeded)
            << (run.Reporter.Messages.empty() ? std::string() : run.Reporter.Messages.back());
        return TMovieStructure(result.MovieFile);
    }
    // The album sprite: depth 1 of the holder sprite at depth 270.
    static const TTimelineSeen& Album(const TMovieStructure& movie) {
        return movie.SpriteAt(movie.SpriteAt(movie.Main(), 270), 1);
    }
};

TEST_F(AlbumBuildTest, EachPhotoHasItsThumbnailHighlightFlightAndButton) {
    AddPhotos(7);
    const TMovieStructure movie = Build();
    const TTimelineSeen& album = Album(movie);
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i + 1);
        // Depths count photos from 0 while instance names count from 1, so photo 0 has its button
        // "but1" at depth 1600.
        const auto depth = [i](int base) { return static_cast<uint16_t>(base + i); };
        ASSERT_NE(album.PlacedAt(depth(1400)), nullptr) << i;
        EXPECT_EQ(album.PlacedAt(depth(1400))->Name, "mouseoverii" + n);
        EXPECT_EQ(album.PlacedAt(depth(1500))->Name, "mouseover" + n);
        EXPECT_EQ(album.PlacedAt(depth(1001))->Name, "thumb" + n);
        EXPECT_EQ(album.PlacedAt(depth(1600))->Name, "but" + n);
    }
    EXPECT_EQ(album.PlacedAt(1407), nullptr);
    EXPECT_EQ(album.PlacedAt(20)->Name, "sideshowbut");
    const Strings actions = album.AllStatements();
    EXPECT_EQ(actions.front(), "this.mouseover1._visible=false");
    // One hiding statement per photo is expected in front, so index 7 is the first statement after
    // those of the seven highlights.
    EXPECT_EQ(actions[7], "this.sideshowbut._visible=false");
}

TEST_F(AlbumBuildTest, ThumbnailButtonLightsItsHighlightAndFliesItsPhoto) {
    AddPhotos(2);
    const TMovieStructure movie = Build();
    // Depth 1601 belongs to the second photo, hence the names ending in 2 below.
    const uint16_t button = Album(movie).PlacedAt(1601)->CharacterID;
    EXPECT_EQ(movie.ButtonStatements(button, kRollOver),
              (Strings{"this.mouseover1._visible=false", "this.mouseover2._visible=true"}));
    EXPECT_EQ(movie.ButtonStatements(button, kRelease),
              (Strings{"this[currentbut]._visible=true", "this[currentthumb].gotoAndStop(26)",
                       "this[currentthumb].play()", "this.sideshow._visible=false",
                       "this.sideshowbut._visible=true", "this.but2._visible=false",
                       "this.mouseoverii2._alpha=16", "this.thumb2.gotoAndStop(2)",
                       "this.thumb2.play()", "currentthumb=\"thumb2\"", "currentbut=\"but2\"",
                       "currentmouseoverii=\"mouseoverii2\""}));
    // The box button sends the current photo back and then empties the names, whereas a thumbnail
    // button replaces them with its own.
    const uint16_t box = Album(movie).PlacedAt(20)->CharacterID;
    EXPECT_EQ(movie.ButtonStatements(box, kRelease),
              (Strings{"this[currentbut]._visible=true", "this.sideshow._visible=true",
                       "this.sideshowbut._visible=false", "this[currentthumb].gotoAndStop(26)",
                       "this[currentthumb].play()", "currentthumb=\"\"", "currentbut=\"\""}));
}

TEST_F(AlbumBuildTest, FlightRestsFullSizeInTheBoxAndRestoresTheThumbnailAtItsEnd) {
    AddPhotos(1);
    project.SetNumber("photox", 200);
    project.SetNumber("photoy", 100);
    const TMovieStructure movie = Build();
    const TTimelineSeen& flight = movie.SpriteAt(Album(movie), 1001);
    // The button actions jump into this plan: frame 2 starts the way to the box, which ends at the
    // stop in frame 24, and frame 26 starts the way back. Changing the plan means changing those
    // frame numbers too.
    EXPECT_EQ(flight.FrameCount, 35);
    EXPECT_EQ(flight.FrameStatements.at(1), (Strings{"stop()"}));
    EXPECT_EQ(flight.FrameStatements.at(24), (Strings{"stop()"}));
    // Undoes the alpha of 16 that the thumbnail button set when the flight began.
    EXPECT_EQ(flight.FrameStatements.at(35), (Strings{"_parent.mouseoverii1._alpha=255"}));
    // The photo (depth 2) in frame 22 lies in the box at full size.
    for (const TPlaceSeen& place : flight.Places) {
        if (place.Frame == 22 && place.Depth == 2) {
            EXPECT_EQ(place.X, 200);
            EXPECT_EQ(place.Y, 100);
            EXPECT_DOUBLE_EQ(place.ScaleX, 1.0);
        }
    }
}

TEST_F(AlbumBuildTest, PageBarAndGridMaskOnlyWithMoreThanOnePage) {
    AddPhotos(7);
    const TMovieStructure movie = Build();
    const TTimelineSeen& album = Album(movie);
    for (uint16_t depth : {2000, 2001, 2002, 2003, 1900, 1901, 1902, 1904, 1910, 1911, 1914}) {
        EXPECT_NE(album.PlacedAt(depth), nullptr) << depth;
    }
    EXPECT_EQ(album.PlacedAt(1915), nullptr);
    EXPECT_EQ(album.PlacedAt(1901)->Name, "scrollbutt0");
    // A clip depth makes this object a mask for the depths above it up to 1800. That takes in the
    // highlights and buttons from 1400 on, but neither the flights below 1300 nor the page bar
    // from 1900 on.
    EXPECT_EQ(album.PlacedAt(1300)->ClipDepth, 1800);
    const uint16_t next = album.PlacedAt(2003)->CharacterID;
    const Strings statements = movie.ButtonStatements(next, kRelease);
    // currscroll counts pages from 0, so with three pages the last is 2 and the guard skips the
    // step there.
    EXPECT_EQ(statements[0], "if(!(currscroll<2))skip");
    EXPECT_EQ(statements[1], "currscroll=currscroll+1");
    EXPECT_EQ(statements.back(), "this[\"scrollbutt\"+currscroll]._visible=false");

    AddPhotos(3);  // exactly one page of 3 x 1
    const TMovieStructure onePage = Build();
    const TTimelineSeen& single = Album(onePage);
    EXPECT_EQ(single.PlacedAt(2000), nullptr);
    EXPECT_EQ(single.PlacedAt(1300), nullptr);
}

}  // namespace
}  // namespace brv::test
