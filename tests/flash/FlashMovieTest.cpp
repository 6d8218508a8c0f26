// The movie object: character IDs, frames, labels, MakeData's framing and version tracking.
#include <gtest/gtest.h>

#include "SwfBytes.h"
#include "flash/FlashMovie.h"
#include "swf/BitsEngine.h"
#include "swf/tags/SWFPlaceObject2.h"
#include "swf/tags/SWFPlayerSettings.h"

namespace brv {
namespace {

using test::Hex;

// A character with no tags of its own, to test the movie's bookkeeping.
class TestCharacter : public TFlashVisualObject {
  public:
    void WriteToStream(TBitsEngine&) override {}
};

TFlashMovie TwipsMovie() {
    return TFlashMovie(0, 0, 2000, 2000, 12);
}

TEST(FlashMovie, HandsOutIncreasingCharacterIDs) {
    TFlashMovie movie = TwipsMovie();
    EXPECT_EQ(movie.CurrentID, 1);
    auto* first = movie.AddCharacter<TestCharacter>();
    auto* second = movie.AddCharacter<TestCharacter>();
    EXPECT_EQ(first->CharacterID(), 1);
    EXPECT_EQ(second->CharacterID(), 2);
    EXPECT_EQ(first->Owner(), &movie);
    EXPECT_EQ(movie.IndexOf(second), 1);
}

TEST(FlashMovie, FramesWithLabelAndEnd) {
    TFlashMovie movie = TwipsMovie();
    movie.SetFrameLabel("intro");
    movie.ShowFrame(0);  // 0 closes one frame
    movie.ShowFrame(2);
    EXPECT_EQ(movie.CurrentFrame(), 2);
    movie.MakeData();
    // FrameLabel "intro" (43 << 6 | 6), three ShowFrames, End.
    EXPECT_EQ(movie.Body(), Hex("C6 0A 69 6E 74 72 6F 00 40 00 40 00 40 00 00 00"));
    EXPECT_EQ(movie.Header().FrameCount, 3);
    EXPECT_EQ(movie.FindFrame(2), 2u);
    EXPECT_EQ(movie.FindFrame(9), 3u);
    movie.MakeData();  // a second make gives the same body and count
    EXPECT_EQ(movie.Header().FrameCount, 3);
}

TEST(FlashMovie, PlacementWithoutFrameGetsOneShowFrame) {
    TFlashMovie movie = TwipsMovie();
    auto place = std::make_unique<TSWFPlaceObject2>();
    place->Depth = 1;
    movie.AddObject(std::move(place));
    movie.MakeData();
    // PlaceObject2 (26 << 6 | 3): flags 0, depth 1; then ShowFrame, End.
    EXPECT_EQ(movie.Body(), Hex("83 06 00 01 00 40 00 00 00"));
    EXPECT_EQ(movie.Header().FrameCount, 1);

    TFlashMovie empty = TwipsMovie();
    empty.MakeData();
    EXPECT_EQ(empty.Body(), Hex("00 00"));
    EXPECT_EQ(empty.Header().FrameCount, 0);
}

TEST(FlashMovie, HeaderVersionRisesToTheObjectsNeeds) {
    TFlashMovie movie = TwipsMovie();
    movie.UseFileAttributes = true;  // FileAttributes needs version 8
    movie.FileAttributes().UseNetwork = true;
    movie.ShowFrame();
    movie.MakeData();
    EXPECT_EQ(movie.Version(), 5);  // the head's tags are not counted, as the file rules say
    movie.AddObject(std::make_unique<TSWFFileAttributes>());
    movie.MakeData();
    EXPECT_EQ(movie.Version(), 8);
    EXPECT_FALSE(movie.ImageFillCorrection());
}

TEST(FlashMovie, ReadingTheBackgroundColorSwitchesItsTagOn) {
    TFlashMovie movie = TwipsMovie();
    (void)movie.BackgroundColor().RGB();
    movie.MakeData();
    EXPECT_EQ(movie.Body(), Hex("43 02 00 00 00 00 00"));
}

}  // namespace
}  // namespace brv
