#pragma once
// The zoom of the player (the drop-down displayzoom): how the player is sized from the movie and
// how a position on the player goes back to movie pixels.
//
// A zoom is a ratio Mul / Div. Movie to control is v * Mul / Div, control to movie v * Div / Mul,
// each an integer division truncating toward zero. The five fixed items are such ratios; "Fit"
// is the ratio that a movie size and the area it is shown in give.
//
//   MovieToControl(ZoomScale(2), 101);                 // "75%": 75
//   ControlToMovie(ZoomScale(2), 75);                  // 100
//   TZoomScale fit = FitZoom(550, 400, 1100, 600);     // 3 / 2: 825 x 600
#include <cstdint>
#include <numeric>

namespace brv {

struct TZoomScale {
    int32_t Mul = 1;
    int32_t Div = 1;
    bool operator==(const TZoomScale&) const = default;
};

constexpr int32_t MovieToControl(TZoomScale zoom, int32_t v) {
    return static_cast<int32_t>(int64_t{v} * zoom.Mul / zoom.Div);
}
constexpr int32_t ControlToMovie(TZoomScale zoom, int32_t v) {
    return static_cast<int32_t>(int64_t{v} * zoom.Div / zoom.Mul);
}

struct TDisplayZoom {
    const char* Caption;
    TZoomScale Scale;
};

constexpr int kDisplayZoomCount = 5;
constexpr int kDefaultDisplayZoom = 1;  // "100%"
constexpr TDisplayZoom kDisplayZooms[kDisplayZoomCount] = {
    {"200%", {2, 1}}, {"100%", {1, 1}}, {"75%", {3, 4}}, {"50%", {1, 2}}, {"25%", {1, 4}},
};
// An item after the fixed ones that fits the movie into the area it is shown in.
constexpr int kFitZoomItem = kDisplayZoomCount;
constexpr const char* kFitZoomCaption = "Fit";

// A fixed item; an item outside the list counts as "100%".
constexpr const TDisplayZoom& DisplayZoom(int item) {
    return kDisplayZooms[item >= 0 && item < kDisplayZoomCount ? item : kDefaultDisplayZoom];
}
constexpr TZoomScale ZoomScale(int item) {
    return DisplayZoom(item).Scale;
}

// The largest scale at which a movie of the given size fits into the area: the movie's width
// becomes the area's width or its height the area's height, the other no larger. A movie or an
// area without extent gives "100%".
constexpr TZoomScale FitZoom(int32_t movieWidth, int32_t movieHeight, int32_t areaWidth,
                             int32_t areaHeight) {
    if (movieWidth <= 0 || movieHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) {
        return {};
    }
    const bool widthDecides = int64_t{areaWidth} * movieHeight <= int64_t{areaHeight} * movieWidth;
    const int32_t mul = widthDecides ? areaWidth : areaHeight;
    const int32_t div = widthDecides ? movieWidth : movieHeight;
    const int32_t common = std::gcd(mul, div);
    return {mul / common, div / common};
}

// The scale of any item, "Fit" included, for a movie size and the area it is shown in.
constexpr TZoomScale ZoomScale(int item, int32_t movieWidth, int32_t movieHeight, int32_t areaWidth,
                               int32_t areaHeight) {
    return item == kFitZoomItem ? FitZoom(movieWidth, movieHeight, areaWidth, areaHeight)
                                : ZoomScale(item);
}

// The conversions of a fixed item.
constexpr int32_t MovieToControl(int item, int32_t v) {
    return MovieToControl(ZoomScale(item), v);
}
constexpr int32_t ControlToMovie(int item, int32_t v) {
    return ControlToMovie(ZoomScale(item), v);
}

}  // namespace brv
