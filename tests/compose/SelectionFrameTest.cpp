// The selection frame's controls for a box, a zoom and a scroll position, and while it is moved
// or resized.
#include <gtest/gtest.h>

#include "compose/editing/SelectionFrame.h"

namespace brv {
namespace {

// The scale at which one pixel of the box is one pixel on the screen. Other scales come from
// ZoomScale, whose items 0 to 4 behave here as 200, 100, 75, 50 and 25 percent.
constexpr TZoomScale k100 = {1, 1};

TEST(SelectionFrameTest, EveryControlAroundABoxAtFullSize) {
    const TSelectionFrame f = FrameGeometry({100, 50, 80, 60}, true, k100, {});
    // Borders are 3 pixels thick. The right and bottom ones begin where the box ends, at 100 + 80
    // = 180 and 50 + 60 = 110, and the bottom one is 3 wider than the box to fill the corner.
    EXPECT_EQ(f.TopBorder, (TPixelRect{100, 50, 80, 3}));
    EXPECT_EQ(f.LeftBorder, (TPixelRect{100, 50, 3, 60}));
    EXPECT_EQ(f.BottomBorder, (TPixelRect{100, 110, 83, 3}));
    EXPECT_EQ(f.RightBorder, (TPixelRect{180, 50, 3, 60}));
    // The box's centre is (140, 80). Each bar of the cross is 33 long and starts 15 before the
    // centre.
    EXPECT_EQ(f.CrossBar, (TPixelRect{125, 80, 33, 2}));
    EXPECT_EQ(f.CrossPost, (TPixelRect{140, 65, 2, 33}));
    // The tag 11 pixels above the frame, the buttons in a row just inside its corner.
    EXPECT_EQ(f.NameTag, (TPixelRect{100, 39, 57, 14}));
    EXPECT_EQ(f.MoveHandle, (TPixelRect{100, 53, 27, 14}));
    EXPECT_EQ(f.EditButton, (TPixelRect{127, 53, 23, 14}));
    EXPECT_EQ(f.DeleteButton, (TPixelRect{150, 53, 20, 14}));
    // The handle is centred on the bottom right corner (180, 110): half of 31 x 14, rounded down,
    // puts it at 180 - 15 and 110 - 7. It exists only when the second argument is true.
    EXPECT_EQ(f.ResizeHandle, (TPixelRect{165, 103, 31, 14}));
    EXPECT_FALSE(FrameGeometry({100, 50, 80, 60}, false, k100, {}).ResizeHandle);
}

// The zoom is applied first and the scroll position subtracted afterwards in screen pixels: 100 *
// 2 - 30 = 170 and 50 * 2 - 10 = 90. Border thickness and handle size do not grow with the zoom.
TEST(SelectionFrameTest, ZoomScalesTheBoxAndScrollingMovesTheFrameWithIt) {
    const TSelectionFrame f = FrameGeometry({100, 50, 80, 60}, true, ZoomScale(0), {30, 10});
    EXPECT_EQ(f.TopBorder, (TPixelRect{170, 90, 160, 3}));
    EXPECT_EQ(f.LeftBorder, (TPixelRect{170, 90, 3, 120}));
    EXPECT_EQ(f.ResizeHandle, (TPixelRect{315, 203, 31, 14}));
    EXPECT_EQ(f.CrossBar, (TPixelRect{235, 150, 33, 2}));
    // The box is far enough from the edges that the name tag is not held back at any zoom. At item
    // 4 it comes closest, with the tag's top at 50 - 40 - 11 = -1, which is still accepted.
    for (const int item : {0, 1, 2, 3, 4}) {
        const TZoomScale zoom = ZoomScale(item);
        EXPECT_EQ(FrameGeometry({300, 200, 120, 90}, true, zoom, {25, 40}),
                  MovedFrame(FrameGeometry({300, 200, 120, 90}, true, zoom, {}), -25, -40))
            << item;
    }
}

TEST(SelectionFrameTest, CentreCrossOnlyForBoxesOverFiftyPixelsAfterZoom) {
    struct TCase {
        int32_t Width, Height;
        int Item;
        bool Cross;
    };
    // Both sides must exceed 50 once zoomed, with fractions dropped: 203 at a quarter is 50.75,
    // counts as 50 and gets no cross, while 204 gives 51 and does.
    const TCase cases[] = {
        {50, 50, 1, false}, {51, 51, 1, true},  {51, 50, 1, false},  {50, 51, 1, false},
        {26, 26, 0, true},  {25, 25, 0, false}, {204, 204, 4, true}, {203, 203, 4, false},
        {68, 68, 2, true},  {67, 67, 2, false}, {0, 0, 1, false},
    };
    for (const TCase& c : cases) {
        const TSelectionFrame f =
            FrameGeometry({0, 100, c.Width, c.Height}, false, ZoomScale(c.Item), {});
        EXPECT_EQ(f.CrossBar.has_value(), c.Cross) << c.Width << "x" << c.Height << " " << c.Item;
        EXPECT_EQ(f.CrossPost.has_value(), c.Cross);
    }
}

TEST(SelectionFrameTest, NameTagStaysInsideThePlayerAtTheCorner) {
    struct TCase {
        int32_t X, Y;       // the box's place on the screen
        int32_t Left, Top;  // the name tag's
    };
    // Each axis has its own limit, near half the tag's size. At X -27 the 57-pixel tag stays
    // partly outside, and at -28 it jumps to 0. Y 8 still allows a top of -3, and Y 7 gives 0.
    const TCase cases[] = {
        {0, 0, 0, 0},   {5, 100, 5, 89},   {-27, 8, -27, -3},
        {-28, 7, 0, 0}, {-100, 50, 0, 39}, {40, -20, 40, 0},
    };
    for (const TCase& c : cases) {
        const TSelectionFrame f = FrameGeometry({c.X, c.Y, 10, 10}, false, k100, {});
        EXPECT_EQ(f.NameTag, (TPixelRect{c.Left, c.Top, 57, 14})) << c.X << "," << c.Y;
        // The move handle hangs from the tag, not from the box, so it stays reachable when the tag
        // is held at the edge.
        EXPECT_EQ(f.MoveHandle.Top, c.Top + 14);
        EXPECT_EQ(f.MoveHandle.Left, c.Left);
    }
    // Scrolled past the box, the tag stays at the edge of the visible area.
    EXPECT_EQ(FrameGeometry({10, 10, 10, 10}, false, k100, {40, 40}).NameTag,
              (TPixelRect{0, 0, 57, 14}));
    // Other button sizes give the same rule.
    TFrameButtonSizes wide;
    wide.NameTag = {90, 20};
    // Half of 90 is 45, so a left of -44 is kept, while a box Y of 10 does not exceed half the
    // tag's height of 20 and the top becomes 0.
    EXPECT_EQ(FrameGeometry({-44, 10, 10, 10}, false, k100, {}, wide).NameTag,
              (TPixelRect{-44, 0, 90, 20}));
}

TEST(SelectionFrameTest, MovingMovesAllElevenControls) {
    const TSelectionFrame f = FrameGeometry({100, 50, 80, 60}, true, k100, {});
    const TSelectionFrame m = MovedFrame(f, -7, 12);
    auto moved = [](TPixelRect r) { return TPixelRect{r.Left - 7, r.Top + 12, r.Width, r.Height}; };
    EXPECT_EQ(m.TopBorder, moved(f.TopBorder));
    EXPECT_EQ(m.LeftBorder, moved(f.LeftBorder));
    EXPECT_EQ(m.BottomBorder, moved(f.BottomBorder));
    EXPECT_EQ(m.RightBorder, moved(f.RightBorder));
    // Comparing an optional with a plain rectangle also fails when the control is absent, so this
    // checks that moving does not lose it.
    EXPECT_EQ(m.CrossBar, moved(*f.CrossBar));
    EXPECT_EQ(m.CrossPost, moved(*f.CrossPost));
    EXPECT_EQ(m.NameTag, moved(f.NameTag));
    EXPECT_EQ(m.MoveHandle, moved(f.MoveHandle));
    EXPECT_EQ(m.EditButton, moved(f.EditButton));
    EXPECT_EQ(m.DeleteButton, moved(f.DeleteButton));
    EXPECT_EQ(m.ResizeHandle, moved(*f.ResizeHandle));
    // The corner is the top left, converted back to movie pixels: (93, 62) on the screen at 50
    // percent is (186, 124).
    EXPECT_EQ(FrameCorner(m, ZoomScale(3)), (TMoviePoint{186, 124}));
}

TEST(SelectionFrameTest, ResizingMovesTheCornerDownToTheFloor) {
    const TSelectionFrame f = FrameGeometry({100, 50, 80, 60}, true, k100, {});
    const TSelectionFrame r = ResizedFrame(f, 10, -5);
    EXPECT_EQ(FrameSize(r), (TPixelSize{90, 55}));
    EXPECT_EQ(r.RightBorder, (TPixelRect{190, 50, 3, 55}));
    // During a resize the bottom border is exactly as wide as the new size, without the 3 extra
    // pixels of a freshly computed frame.
    EXPECT_EQ(r.BottomBorder, (TPixelRect{100, 105, 90, 3}));
    EXPECT_EQ(r.ResizeHandle, (TPixelRect{175, 98, 31, 14}));
    // The tag, its buttons and the cross stay.
    EXPECT_EQ(r.NameTag, f.NameTag);
    EXPECT_EQ(r.MoveHandle, f.MoveHandle);
    EXPECT_EQ(r.EditButton, f.EditButton);
    EXPECT_EQ(r.DeleteButton, f.DeleteButton);
    EXPECT_EQ(r.CrossBar, f.CrossBar);
    EXPECT_EQ(r.CrossPost, f.CrossPost);

    // Each side stops at 20 by itself, although 80 - 100 and 60 - 1000 would be negative. The top
    // left corner stays, so the borders land at 100 + 20 and 50 + 20.
    const TSelectionFrame floor = ResizedFrame(f, -100, -1000);
    EXPECT_EQ(FrameSize(floor), (TPixelSize{20, 20}));
    EXPECT_EQ(floor.RightBorder, (TPixelRect{120, 50, 3, 20}));
    EXPECT_EQ(floor.BottomBorder, (TPixelRect{100, 70, 20, 3}));
    EXPECT_EQ(floor.ResizeHandle, (TPixelRect{105, 63, 31, 14}));
    // A press and release without a move keeps the drawn size.
    EXPECT_EQ(ResizedFrame(f, 0, 0).ResizeHandle, f.ResizeHandle);
    EXPECT_EQ(FrameSize(ResizedFrame(f, 0, 0)), (TPixelSize{80, 60}));
}

}  // namespace
}  // namespace brv
