/*
 * Hands out fixed caption lists as spans over constexpr arrays, so the views stay valid for the
 * whole run and nothing is allocated. An item's position in its array is its item index, which
 * makes the order of the entries part of the interface.
 */
#include "project/catalogue/ButtonDialogLists.h"

#include <array>

namespace brv {

namespace {

constexpr std::array<std::string_view, 4> kTargets = {"_blank", "_self", "_parent", "_top"};
// Must keep the order of TMemoTrigger: Click = 1 is "On Click".
constexpr std::array<std::string_view, 2> kTriggers = {"On MouseOver", "On Click"};
constexpr std::array<std::string_view, 2> kDirections = {"Horizontal", "Vertical"};
constexpr std::array<std::string_view, 9> kBorders = {
    "None",     "Color Border", "Random Color Border",
    "Border 1", "Border 2",     "Border 3",
    "Border 4", "Border 5",     "Border 6",
};
constexpr std::array<std::string_view, 5> kShapes = {"Round Rect", "Circle", "Ellipse", "Star",
                                                     "Diamond"};

}  // namespace

std::span<const std::string_view> LinkTargetCaptions() {
    return kTargets;
}

std::string_view LinkTarget(int32_t index) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. Both -1
    // and 4 give "_blank"; 3 gives "_top".
    if (index < 0 || index >= static_cast<int32_t>(kTargets.size())) {
        return kTargets.front();
    }
    return kTargets[static_cast<size_t>(index)];
}

std::span<const std::string_view> MemoTriggerCaptions() {
    return kTriggers;
}
std::span<const std::string_view> ButtonDirectionCaptions() {
    return kDirections;
}
std::span<const std::string_view> MemoPictureBorderCaptions() {
    return kBorders;
}
std::span<const std::string_view> MemoPictureShapeCaptions() {
    return kShapes;
}

}  // namespace brv
