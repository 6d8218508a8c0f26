#pragma once
// Where a navigation button goes: its box from the style's base size, the zoom and the row or
// column of the buttons before it; and its caption's rectangle by the caption position, which
// for the positions Right and Bottom grows the box to take the caption in.
#include <cstdint>

#include "flash/FlashTypes.h"
#include "media/font/FontFace.h"
#include "project/catalogue/ButtonStyles.h"

namespace brv {

class TProject;
struct TBuildState;

struct TButtonBox {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TButtonBox&) const = default;
};

// The box of the next button in the row (or column) at `buttonzoom1`; advances the layout
// accumulators of the build state and widens the "Button" row of the bounds table.
TButtonBox PlaceNextButton(TBuildState& state, const TProject& project, const TButtonStyle& style);

// The caption's text rectangle reaches this far beyond its letters, right and down.
inline constexpr int32_t kCaptionMargin = 10;

struct TCaptionBox {
    TRectI Text;     // the caption's text rectangle
    TButtonBox Box;  // the button box, grown by the caption for Right and Bottom
};
TCaptionBox LayOutCaption(const TButtonBox& box, TTextExtent caption, TCaptionPosition position);

}  // namespace brv
