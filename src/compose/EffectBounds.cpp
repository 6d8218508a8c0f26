/*
 * Gives the bounds table its starting sizes from the project settings alone, clearing every row
 * first so that nothing of an earlier build lingers, then filling the chosen movie clips and, when
 * there are photos, the slideshow and its thumbnails.
 */
#include "compose/EffectBounds.h"

#include "compose/EffectKinds.h"
#include "compose/EffectPresence.h"
#include "project/Project.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {

namespace {

constexpr int32_t kDefaultMovieClipSize = 200;

}  // namespace

void TEffectBoundsTable::Reset(const TProject& project) {
    rows_.fill({});
    for (int slot = 1; slot <= kMovieClipSlotCount; ++slot) {
        const TEffectKindRow& clip = EffectKind(MovieClipKind(slot));
        if (IsChosen(project, clip)) {
            (*this)[*clip.BoundsRow] = {kDefaultMovieClipSize, kDefaultMovieClipSize};
        }
    }
    if (!HasPhotos(project)) {
        return;
    }
    // The slideshow's box is its photo size, which its resize changes.
    const TEffectSizeControls& photo = *EffectKind(TEffectKind::SlideShow).Size;
    const int32_t photoWidth = project.GetNumber(photo.Width);
    const int32_t photoHeight = project.GetNumber(photo.Height);
    (*this)[TEffectRow::SlideShow] = {photoWidth, photoHeight};
    if (project.GetBool("thumbenabled")) {
        // Each thumbnail cell is the scaled photo plus the spacing, and the division truncates
        // before the spacing is added. A 333 pixel wide photo at 20 percent with spacing 5 and 4
        // columns gives (66 + 5) * 4 = 284.
        const int32_t scale = project.GetNumber("gallerythumbscale");
        const int32_t space = project.GetNumber("galleryspace");
        (*this)[TEffectRow::AlbumThumb] = {
            (photoWidth * scale / 100 + space) * project.GetNumber("gallerycol"),
            (photoHeight * scale / 100 + space) * project.GetNumber("galleryrow")};
    }
}

}  // namespace brv
