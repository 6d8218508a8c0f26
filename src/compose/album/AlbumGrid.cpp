/*
 * Turns the project's gallery numbers into pixel positions for the thumbnails, the page bar and
 * the mask. Of reads the settings once and the other methods only calculate from those fields.
 * Thumbnail, PageStep and Mask share one rule, the empty row after a page, so a change to one has
 * to be matched in the others.
 */
#include "compose/album/AlbumGrid.h"

#include <algorithm>

#include "project/Project.h"

namespace brv {

namespace {

// Page bar items are 15 pixels and lie 17 apart.
constexpr int32_t kBarPitch = 17;

}  // namespace

TAlbumGrid TAlbumGrid::Of(const TProject& project) {
    TAlbumGrid grid;
    grid.PhotoWidth = project.GetNumber("photowidth");
    grid.PhotoHeight = project.GetNumber("photoheight");
    grid.X = project.GetNumber("galleryx");
    grid.Y = project.GetNumber("galleryy");
    // Rows and Columns are divisors below, so a setting of 0 or less becomes 1.
    grid.Rows = std::max(1, project.GetNumber("galleryrow"));
    grid.Columns = std::max(1, project.GetNumber("gallerycol"));
    grid.Space = project.GetNumber("galleryspace");
    grid.Scale = project.GetNumber("gallerythumbscale");
    return grid;
}

TPointI TAlbumGrid::Thumbnail(int32_t index, int32_t width, int32_t height) const {
    const int32_t column = index % Columns;
    const int32_t line = index / Columns;
    const int32_t row = line + line / Rows;
    return {
        (PhotoWidth - width) * Scale / 200 + X + PhotoWidth * column * Scale / 100 + Space * column,
        (PhotoHeight - height) * Scale / 200 + Y + PhotoHeight * row * Scale / 100 + Space * row};
}

TPointI TAlbumGrid::FlightStart(int32_t index, int32_t width, int32_t height) const {
    const int32_t rowOnPage = index % Rows;
    return {Thumbnail(index, width, height).X, Y + (PhotoHeight - height) * Scale / 200 +
                                                   PhotoHeight * rowOnPage * Scale / 100 +
                                                   Space * rowOnPage};
}

int32_t TAlbumGrid::Pages(int32_t count) const {
    const int32_t perPage = Rows * Columns;
    return count / perPage + (count % perPage != 0 ? 1 : 0);
}

int32_t TAlbumGrid::PageStep() const {
    // Photo box height 300, scale 20, 3 rows and space 5 give -240 - 20 = -260, which brings row 4
    // up to row 0.
    return -(PhotoHeight * Scale * (Rows + 1) / 100) - Space * (Rows + 1);
}

TPointI TAlbumGrid::BarSlot(int32_t slot) const {
    if (VerticalBar()) {
        return {PhotoWidth * Scale * Columns / 100 + X + Space * Columns, Y + kBarPitch * slot};
    }
    return {X + kBarPitch * slot, PhotoHeight * Scale * Rows / 100 + Y + Space * Rows};
}

TRectI TAlbumGrid::Mask() const {
    // The mask starts half a scaled photo box outside the grid, which leaves room for tilted
    // thumbnails.
    const int32_t left = X - PhotoWidth * Scale / 200;
    const int32_t top = Y - PhotoHeight * Scale / 200;
    return {left, top, left + PhotoWidth * Scale * (Columns + 1) / 100 + Space * Columns,
            top + PhotoHeight * Scale * (Rows + 1) / 100 + Space * Rows};
}

}  // namespace brv
