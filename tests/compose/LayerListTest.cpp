// The layer list: which lines a project gives and in which order.
#include <gtest/gtest.h>

#include "compose/EffectBounds.h"
#include "compose/LayerList.h"
#include "project/Project.h"

namespace brv {
namespace {

using Lines = std::vector<std::string>;

// Stands in for the real effect names and puts both arguments into the text, so a line such as
// "[MC2] effect2-3" proves that slot 2 was asked for with index 3.
std::string Caption(int slot, int32_t index) {
    return "effect" + std::to_string(slot) + "-" + std::to_string(index);
}

// The default table has no sizes, so lines that depend on a bounds row stay out unless a test
// passes its own table.
Lines ListOf(const TProject& project, const TEffectBoundsTable& bounds = {}) {
    return MakeLayerList(project, bounds, Caption);
}

// The layout line takes its numbers from the movie size settings and comes just before "Back
// Ground".
TEST(LayerListTest, ProjectWithoutEffectsListsLayoutAndBackground) {
    TProject project;
    EXPECT_EQ(ListOf(project), (Lines{"[Layout] 550x400", "Back Ground"}));
    project.SetNumber("SWFWidth", 300);
    project.SetNumber("SWFHeight", 10);
    EXPECT_EQ(ListOf(project), (Lines{"[Layout] 300x10", "Back Ground"}));
}

// The settings are made in a different order from some of the expected lines, so the order comes
// from the list maker. Slot 2 has no effect and therefore gives no [MC2] line. Numbered texts keep
// the number of their control, as in "Static Memo5", but buttonindex3 gives a plain "Button".
TEST(LayerListTest, EveryKindComesInBuildOrder) {
    TProject project;
    project.SetIndex("photoposition", 0);  // Front
    project.SetItems("photogallerygrid", {"a.jpg"});
    project.SetBool("thumbenabled", true);
    project.SetText("bgsound", "music.mp3");
    project.SetIndex("MouseASindex", 11);
    project.SetIndex("buttonindex3", 2);
    project.SetMemo("InputText", "Hello");
    project.SetText("StaticImageText", "photo.jpg");
    project.SetText("Description2edit", "Title");
    project.SetMemo("staticmemoedit5", "memo");
    project.SetIndex("PageEffectID", 5);
    project.SetIndex("PageEffectID3", 9);
    project.SetIndex("preloadindex", 1);
    TEffectBoundsTable bounds;
    // Has both a width and a height, so "Button Memo" is listed.
    bounds[TEffectRow::ButtonMemo] = {10, 10};
    bounds[TEffectRow::ButtonImage] = {0, 50};  // no width: not listed
    EXPECT_EQ(
        ListOf(project, bounds),
        (Lines{"SlideShow", "Album Thumb", "Sound", "MouseAS", "Button", "Button Memo",
               "Animated Text", "Static Image", "Static Text2", "Static Memo5", "[MC1] effect1-5",
               "[MC3] effect3-9", "Percent Loader", "[Layout] 550x400", "Back Ground"}));
}

// Position 1 moves the slideshow from the head of the list to just after the movie clips, and the
// thumbnail line moves with it.
TEST(LayerListTest, SlideshowBehindFollowsTheMovieClipsAndAlbumNeedsIt) {
    TProject project;
    project.SetIndex("photoposition", 1);  // Back
    project.SetBool("thumbenabled", true);
    project.SetIndex("PageEffectID2", 3);
    // Thumbnails without photos: neither line.
    EXPECT_EQ(ListOf(project), (Lines{"[MC2] effect2-3", "[Layout] 550x400", "Back Ground"}));
    project.SetItems("photogallerygrid", {"a.jpg"});
    EXPECT_EQ(ListOf(project), (Lines{"[MC2] effect2-3", "SlideShow", "Album Thumb",
                                      "[Layout] 550x400", "Back Ground"}));
}

// A single space and the word "None" both count as no text, while one visible character is enough
// for a line.
TEST(LayerListTest, TextsThatAreBlankOrNoneAreNotListed) {
    TProject project;
    project.SetText("bgsound", "None");
    project.SetText("Description1edit", " ");
    project.SetText("StaticImageText", "None");
    EXPECT_EQ(ListOf(project), (Lines{"[Layout] 550x400", "Back Ground"}));
    // "!" is the character right after the space in ASCII, so it tests the edge of what counts as
    // blank.
    project.SetText("bgsound", "!");
    project.SetText("Description1edit", "a");
    EXPECT_EQ(ListOf(project), (Lines{"Sound", "Static Text1", "[Layout] 550x400", "Back Ground"}));
}

}  // namespace
}  // namespace brv
