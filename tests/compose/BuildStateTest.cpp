// The state a build resets: the effect bounds table, the depth plan, the mouse effect names.
#include <gtest/gtest.h>

#include "compose/DepthPlan.h"
#include "compose/EffectBounds.h"
#include "project/catalogue/MouseEffects.h"
#include "project/Project.h"

namespace brv {
namespace {

// Checks values derived from project settings or an item index without running a build. Reset
// fills the bounds table from the project, MakeDepthPlan picks depths from it, and MouseEffectName
// maps an index to a resource name. The tests that need a project start from a fresh one and set
// just the keys they are about.
TEST(EffectBoundsTest, ResetGivesMovieClipSlotsWithAnEffectTheirDefaultBox) {
    TProject project;
    project.SetIndex("PageEffectID2", 1);
    TEffectBoundsTable bounds;
    // A leftover from an earlier build, which Reset has to clear although no setting here concerns
    // this row.
    bounds[TEffectRow::Button] = {80, 20};
    bounds.Reset(project);
    EXPECT_EQ(bounds[TEffectRow::Button], (TEffectBox{0, 0}));
    EXPECT_EQ(bounds[TEffectRow::MovieClip1], (TEffectBox{0, 0}));
    EXPECT_EQ(bounds[TEffectRow::MovieClip2], (TEffectBox{200, 200}));
    EXPECT_EQ(bounds[TEffectRow::SlideShow], (TEffectBox{0, 0}));
}

TEST(EffectBoundsTest, ResetSizesSlideshowAndThumbnailsFromThePhotoSettings) {
    TProject project;
    project.SetItems("photogallerygrid", {"a.jpg", "b.jpg"});
    project.SetNumber("photowidth", 150);
    project.SetNumber("photoheight", 120);
    project.SetNumber("gallerythumbscale", 15);
    project.SetNumber("galleryspace", 10);
    project.SetNumber("gallerycol", 3);
    project.SetNumber("galleryrow", 2);
    TEffectBoundsTable bounds;
    bounds.Reset(project);
    EXPECT_EQ(bounds[TEffectRow::SlideShow], (TEffectBox{150, 120}));
    EXPECT_EQ(bounds[TEffectRow::AlbumThumb], (TEffectBox{0, 0}));  // thumbnails off
    project.SetBool("thumbenabled", true);
    // The table changes only when Reset runs again. The scaled width 150 * 15 / 100 truncates to
    // 22, and the space is counted after the last column and row as well.
    bounds.Reset(project);
    // (150 * 15 div 100 + 10) * 3 = 96, (120 * 15 div 100 + 10) * 2 = 56
    EXPECT_EQ(bounds[TEffectRow::AlbumThumb], (TEffectBox{96, 56}));
}

TEST(DepthPlanTest, SlideshowDepthFollowsItsPosition) {
    TProject project;
    project.SetIndex("photoposition", 0);
    // Higher depths are drawn in front, so position 0 puts the slideshow above whatever lies at
    // 270.
    EXPECT_EQ(MakeDepthPlan(project).SlideshowHolder, 2600);
    project.SetIndex("photoposition", 1);
    EXPECT_EQ(MakeDepthPlan(project).SlideshowHolder, 270);
}

TEST(MouseEffectNameTest, ItemIndexesNameTheirResources) {
    // Items 12 to 30 map to "mouseas" and the index less 11. Zero and indexes outside the list
    // give an empty name.
    const std::pair<int32_t, const char*> cases[] = {
        {0, ""},          {1, "bubbles2"}, {2, "firebrand"}, {8, "mouseheart"},
        {10, "search_2"}, {11, "spider"},  {12, "mouseas1"}, {30, "mouseas19"},
        {31, "pushaway"}, {32, "boxboun"}, {33, ""},         {-1, ""},
    };
    for (const auto& [index, name] : cases) {
        EXPECT_EQ(MouseEffectName(index), name) << "item " << index;
    }
}

}  // namespace
}  // namespace brv
