#pragma once
// The geometry of the album: where a photo's thumbnail lies in the grid, where its flight starts
// and turns, how many grid pages the photos fill, where the page bar's items lie and what the
// grid mask covers. All divisions truncate; products are taken first.
#include <cstdint>

#include "flash/FlashTypes.h"

namespace brv {

class TProject;

struct TAlbumGrid {
    int32_t PhotoWidth = 0;   // photowidth
    int32_t PhotoHeight = 0;  // photoheight
    int32_t X = 0;            // galleryx
    int32_t Y = 0;            // galleryy
    int32_t Rows = 1;         // galleryrow, at least 1
    int32_t Columns = 1;      // gallerycol, at least 1
    int32_t Space = 0;        // galleryspace
    int32_t Scale = 0;        // gallerythumbscale S, per cent

    static TAlbumGrid Of(const TProject& project);

    // The thumbnail corner T of photo `index` fitted to W x H: after every page of rows one row
    // is left empty, so that the pages stack vertically.
    TPointI Thumbnail(int32_t index, int32_t width, int32_t height) const;
    // The start of the photo's flight: T's x, and the y it would have on the first page.
    TPointI FlightStart(int32_t index, int32_t width, int32_t height) const;
    // The grid pages that `count` photos fill.
    int32_t Pages(int32_t count) const;
    // The vertical distance between two grid pages (negative: a later page lies lower).
    int32_t PageStep() const;
    // The bar is vertical (right of the grid) with fewer columns than rows, else horizontal.
    bool VerticalBar() const { return Columns < Rows; }
    // Bar slot k: -1 the previous arrow, 0 to pages - 1 the pages, pages the next arrow.
    TPointI BarSlot(int32_t slot) const;
    // The grid mask's size and its corner.
    TRectI Mask() const;
};

}  // namespace brv
