// The zoom items: the player's size from the movie and positions on the player back to movie
// pixels, integer divisions truncating toward zero; and the scale that fits a movie into an area.
#include <gtest/gtest.h>

#include "compose/DisplayZoom.h"

namespace brv {
namespace {

TEST(DisplayZoomTest, EveryItemConvertsBothWays) {
    struct TCase {
        int Item;
        const char* Caption;
        int32_t Movie, Control;  // MovieToControl(Movie) == Control
        int32_t Pointer, Back;   // ControlToMovie(Pointer) == Back
    };
    const TCase cases[] = {
        {0, "200%", 101, 202, 1, 0},   {0, "200%", -7, -14, 3, 1},   {0, "200%", 0, 0, -3, -1},
        {1, "100%", 550, 550, -5, -5}, {2, "75%", 100, 75, 75, 100}, {2, "75%", 101, 75, 1, 1},
        {2, "75%", 550, 412, -2, -2},  {2, "75%", -5, -3, 3, 4},     {3, "50%", 401, 200, 1, 2},
        {3, "50%", -3, -1, -5, -10},   {4, "25%", 550, 137, 1, 4},   {4, "25%", -7, -1, 300, 1200},
        {7, "100%", 33, 33, 33, 33},  // outside the list: "100%"
        {-1, "100%", 33, 33, 33, 33},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        if (c.Item >= 0 && c.Item < kDisplayZoomCount) {
            EXPECT_STREQ(kDisplayZooms[c.Item].Caption, c.Caption);
        }
        EXPECT_EQ(MovieToControl(c.Item, c.Movie), c.Control) << c.Movie;
        EXPECT_EQ(ControlToMovie(c.Item, c.Pointer), c.Back) << c.Pointer;
        EXPECT_EQ(MovieToControl(ZoomScale(c.Item), c.Movie), c.Control);
    }
    EXPECT_STREQ(kDisplayZooms[kDefaultDisplayZoom].Caption, "100%");
}

TEST(DisplayZoomTest, FitScalesTheMovieToTheNarrowerSideOfTheArea) {
    struct TCase {
        int32_t MovieW, MovieH, AreaW, AreaH;
        TZoomScale Scale;
    };
    const TCase cases[] = {
        {550, 400, 1100, 600, {3, 2}},   // the height decides: 825 x 600
        {550, 400, 1100, 1000, {2, 1}},  // the width decides: 1100 x 800
        {550, 400, 275, 400, {1, 2}},    // smaller than the movie
        {550, 400, 550, 400, {1, 1}},   {550, 400, 1000, 700, {7, 4}},  // 962 x 700
        {0, 400, 1000, 700, {1, 1}},  // nothing to fit or nowhere to fit it
        {550, 400, 0, 700, {1, 1}},     {550, -4, 1000, 700, {1, 1}},
    };
    for (const TCase& c : cases) {
        const TZoomScale fit = FitZoom(c.MovieW, c.MovieH, c.AreaW, c.AreaH);
        EXPECT_EQ(fit, c.Scale) << c.MovieW << "x" << c.MovieH << " in " << c.AreaW << "x"
                                << c.AreaH;
        EXPECT_EQ(ZoomScale(kFitZoomItem, c.MovieW, c.MovieH, c.AreaW, c.AreaH), fit);
    }
    // The fixed items do not depend on the area.
    EXPECT_EQ(ZoomScale(2, 550, 400, 1000, 700), (TZoomScale{3, 4}));
}

TEST(DisplayZoomTest, AFittedMovieFillsOneSideAndOverflowsNone) {
    for (const int32_t movieW : {10, 333, 550, 1000}) {
        for (const int32_t movieH : {10, 401, 1000}) {
            for (const int32_t areaW : {97, 800, 1597}) {
                for (const int32_t areaH : {55, 600, 1003}) {
                    const TZoomScale fit = FitZoom(movieW, movieH, areaW, areaH);
                    const int32_t w = MovieToControl(fit, movieW);
                    const int32_t h = MovieToControl(fit, movieH);
                    EXPECT_LE(w, areaW);
                    EXPECT_LE(h, areaH);
                    EXPECT_TRUE(w == areaW || h == areaH) << w << "x" << h;
                    // A pointer at the far edge maps back inside the movie, give or take the
                    // truncation of one pixel.
                    EXPECT_LE(ControlToMovie(fit, w), movieW);
                    EXPECT_GE(ControlToMovie(fit, w), movieW - 1 - fit.Div / fit.Mul);
                }
            }
        }
    }
}

}  // namespace
}  // namespace brv
