#pragma once
// The small lists of the button dialog: link targets, memo triggers, row direction, and the memo
// picture's border and outline shape.
#include <cstdint>
#include <span>
#include <string_view>

namespace brv {

// "_blank", "_self", "_parent", "_top".
std::span<const std::string_view> LinkTargetCaptions();
// The target of item `index`; "_blank" for an index outside the list.
std::string_view LinkTarget(int32_t index);

// Item indexes of the memo trigger list ("On MouseOver", "On Click").
enum class TMemoTrigger : int32_t { MouseOver = 0, Click = 1 };
std::span<const std::string_view> MemoTriggerCaptions();

// Item indexes of the row direction list ("Horizontal", "Vertical").
enum class TButtonDirection : int32_t { Horizontal = 0, Vertical = 1 };
std::span<const std::string_view> ButtonDirectionCaptions();

// "None", "Color Border", "Random Color Border", "Border 1" to "Border 6".
std::span<const std::string_view> MemoPictureBorderCaptions();
// "Round Rect", "Circle", "Ellipse", "Star", "Diamond".
std::span<const std::string_view> MemoPictureShapeCaptions();

}  // namespace brv
