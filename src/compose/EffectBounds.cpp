/*
 * Maps each effect row to its position controls and fills the box table with starting sizes taken
 * from the project. Rows not set here stay 0 x 0 until something writes them through the index
 * operator.
 */
#include "compose/EffectBounds.h"

#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {

namespace {

// The rows are found by enum value, so their order must match TEffectRow. A row left out would
// still compile and leave empty names at the end.
constexpr TEffectPositionControls kPositions[kEffectRowCount] = {
    {"TextPosX", "TextPosY"},
    {"Description1PosX", "Description1PosY"},
    {"Description2PosX", "Description2PosY"},
    {"Description3PosX", "Description3PosY"},
    {"Description4PosX", "Description4PosY"},
    {"Description5PosX", "Description5PosY"},
    {"staticmemoposx1", "staticmemoposy1"},
    {"staticmemoposx2", "staticmemoposy2"},
    {"staticmemoposx3", "staticmemoposy3"},
    {"staticmemoposx4", "staticmemoposy4"},
    {"staticmemoposx5", "staticmemoposy5"},
    {"PageBackGroundPosX", "PageBackGroundPosY"},
    {"PageBackGroundPosX2", "PageBackGroundPosY2"},
    {"PageBackGroundPosX3", "PageBackGroundPosY3"},
    {"staticimagex", "staticimagey"},
    {"buttonx1", "buttony1"},
    {"buttonmemoposx", "buttonmemoposy"},
    {"buttonimagex", "buttonimagey"},
    {"photox", "photoy"},
    {"galleryx", "galleryy"},
};

// Listed in slot order, because Reset adds the index here to the MovieClip1 row.
constexpr std::string_view kMovieClipLists[] = {"PageEffectID", "PageEffectID2", "PageEffectID3"};
constexpr int32_t kDefaultMovieClipSize = 200;

}  // namespace

TEffectPositionControls PositionControls(TEffectRow row) {
    return kPositions[static_cast<size_t>(row)];
}

void TEffectBoundsTable::Reset(const TProject& project) {
    // Clears everything first, so no size from an earlier build survives for an effect that is now
    // switched off.
    rows_.fill({});
    for (size_t slot = 0; slot < std::size(kMovieClipLists); ++slot) {
        if (project.GetIndex(kMovieClipLists[slot]) >= 1) {
            rows_[static_cast<size_t>(TEffectRow::MovieClip1) + slot] = {kDefaultMovieClipSize,
                                                                         kDefaultMovieClipSize};
        }
    }
    // Without photos the slideshow and album rows both stay 0 x 0, even when thumbnails are
    // enabled.
    if (project.GetItems("photogallerygrid").empty()) {
        return;
    }
    const int32_t photoWidth = project.GetNumber("photowidth");
    const int32_t photoHeight = project.GetNumber("photoheight");
    (*this)[TEffectRow::SlideShow] = {photoWidth, photoHeight};
    if (project.GetBool("thumbenabled")) {
        const int32_t scale = project.GetNumber("gallerythumbscale");
        // The space is counted once per cell, after the last one too. A 640 pixel wide photo at
        // scale 18 gives 115, plus a space of 10 makes 125, and 4 columns make 500. The scale must
        // be up to date, which ResetBuildState sees to by setting it before this runs.
        const int32_t space = project.GetNumber("galleryspace");
        (*this)[TEffectRow::AlbumThumb] = {
            (photoWidth * scale / 100 + space) * project.GetNumber("gallerycol"),
            (photoHeight * scale / 100 + space) * project.GetNumber("galleryrow")};
    }
}

}  // namespace brv
