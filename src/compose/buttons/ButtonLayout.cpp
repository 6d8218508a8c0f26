/*
 * Computes button and caption rectangles in whole pixels, without drawing anything.
 * PlaceNextButton takes its position from running totals in the build state and advances them, so
 * it must be called once per button, in display order. The box it returns can then go to
 * LayOutCaption, which changes no state and returns the text rectangle with the possibly enlarged
 * box.
 */
#include "compose/buttons/ButtonLayout.h"

#include <algorithm>

#include "compose/BuildState.h"
#include "project/Project.h"
#include "project/catalogue/ButtonDialogLists.h"

namespace brv {

namespace {

// The caption rectangle is this much larger than the measured text, and a caption at the side
// or below keeps these gaps to the look.
constexpr int32_t kRightGap = 2;
constexpr int32_t kBottomGap = 3;
constexpr int32_t kTopGap = 2;
// One more than kRightGap, so a box grown to the right ends one pixel past the letters.
constexpr int32_t kGrowthGap = 3;

}  // namespace

TButtonBox PlaceNextButton(TBuildState& state, const TProject& project, const TButtonStyle& style) {
    const int32_t zoom = project.GetNumber("buttonzoom1");
    const int32_t step = project.GetNumber("buttontextstep");
    TButtonBox box{project.GetNumber("buttonx1"), project.GetNumber("buttony1"),
                   style.Width * zoom / 100, style.Height * zoom / 100};
    TEffectBox& bounds = state.Bounds[TEffectRow::Button];
    if (project.GetIndex("buttontextHV") == static_cast<int32_t>(TButtonDirection::Vertical)) {
        // The offset is used before it is advanced. With step 5 and boxes 20 high, the first two
        // buttons sit at offsets 0 and 25, and the total and the bounds then reach 50, including
        // the step after the last button.
        box.Y += state.ButtonLayoutY;
        state.ButtonLayoutY += step + box.Height;
        bounds.Width = std::max(bounds.Width, box.Width);
        bounds.Height = std::max(bounds.Height, state.ButtonLayoutY);
    } else {
        box.X += state.ButtonLayoutX;
        state.ButtonLayoutX += step + box.Width;
        bounds.Width = std::max(bounds.Width, state.ButtonLayoutX);
        bounds.Height = std::max(bounds.Height, box.Height);
    }
    return box;
}

TCaptionBox LayOutCaption(const TButtonBox& box, TTextExtent caption, TCaptionPosition position) {
    // The letters are centred, not the rectangle with its margin. A caption wider than the box
    // gets a negative offset and starts left of it.
    const int32_t cx = box.X + (box.Width - caption.Width) / 2;
    const int32_t cy = box.Y + (box.Height - caption.Height) / 2;
    const int32_t right = cx + caption.Width + kCaptionMargin;
    TCaptionBox result{{cx, cy, right, cy + caption.Height + kCaptionMargin}, box};
    switch (position) {
        case TCaptionPosition::Center:
            break;
        case TCaptionPosition::Right:
            // For a box 100 wide at x 0 and a caption 40 wide, the text runs from 102 to 152 and
            // the box grows to 143. The letters end at 142; only the margin reaches past the box.
            result.Text = {box.X + box.Width + kRightGap, cy,
                           box.X + box.Width + caption.Width + kRightGap + kCaptionMargin,
                           cy + caption.Height + kCaptionMargin};
            result.Box.Width += caption.Width + kGrowthGap;
            break;
        case TCaptionPosition::Bottom:
            result.Text = {cx, box.Y + box.Height + kBottomGap, right,
                           box.Y + box.Height + caption.Height + kBottomGap + kCaptionMargin};
            result.Box.Height += caption.Height + kGrowthGap;
            break;
        case TCaptionPosition::Top:
            // The caption lies inside the box at its upper edge, so the box does not grow.
            result.Text = {cx, box.Y + kTopGap, right,
                           box.Y + caption.Height + kTopGap + kCaptionMargin};
            break;
    }
    return result;
}

}  // namespace brv
