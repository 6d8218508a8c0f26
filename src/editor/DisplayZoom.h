#pragma once
// The zoom of the player (the drop-down displayzoom): how the player is sized from the movie and
// how a position on the player goes back to movie pixels. Divisions truncate toward zero.
#include <cstdint>

namespace brv {

constexpr int kDisplayZoomCount = 5;
constexpr int kDefaultDisplayZoom = 1;  // "100%"

struct TDisplayZoom {
    const char* Caption;
    int32_t MovieMul, MovieDiv;      // movie to control: v * MovieMul / MovieDiv
    int32_t ControlMul, ControlDiv;  // control to movie: v * ControlMul / ControlDiv
};

constexpr TDisplayZoom kDisplayZooms[kDisplayZoomCount] = {
    {"200%", 2, 1, 1, 2}, {"100%", 1, 1, 1, 1}, {"75%", 3, 4, 4, 3},
    {"50%", 1, 2, 2, 1},  {"25%", 1, 4, 4, 1},
};

// An item outside the list counts as "100%".
constexpr const TDisplayZoom& DisplayZoom(int item) {
    return kDisplayZooms[item >= 0 && item < kDisplayZoomCount ? item : kDefaultDisplayZoom];
}
constexpr int32_t MovieToControl(int item, int32_t v) {
    return v * DisplayZoom(item).MovieMul / DisplayZoom(item).MovieDiv;
}
constexpr int32_t ControlToMovie(int item, int32_t v) {
    return v * DisplayZoom(item).ControlMul / DisplayZoom(item).ControlDiv;
}

}  // namespace brv
