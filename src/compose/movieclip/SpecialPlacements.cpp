// The two effects with fixed movies: the spider that follows the mouse by its own actions, and
// the water wave that masks a shifted copy of the page background.
#include "compose/movieclip/MovieClipPlacement.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"
#include "swf/SWFColorTransform.h"

namespace brv {

namespace {

constexpr std::string_view kSpiderMovie = "spider";
constexpr int32_t kSpiderDepth = 500;
constexpr int32_t kSpiderDarkening = -128;

constexpr std::string_view kWaterWaveMovie = "waterwave";
constexpr int32_t kWaveMaskDepth = 500;
constexpr int32_t kWaveBackgroundDepth = 501;
constexpr int32_t kWaveMaskedUpTo = 505;
// The wave movie's designed size; it is centred on the movie.
constexpr int32_t kWaveSize = 400;
// How far the copy of the background is shifted, so that the waves show it displaced.
constexpr int32_t kWaveShiftX = 1;
constexpr int32_t kWaveShiftY = -1;

}  // namespace

void PlaceSpider(TBuildContext& context, const TMovieClipSlot& slot) {
    TFlashSprite& visual = ImportEffectResource(context, kSpiderMovie).Visual;
    TFlashPlaceObject* place = context.Movie.PlaceObject(&visual, slot.SlotDepth(kSpiderDepth));
    const float scale = static_cast<float>(slot.Scale / 100.0);
    place->SetScale(scale, scale);
    TSWFColorTransform& colour = place->ColorTransform();
    colour.SetAddR(kSpiderDarkening);
    colour.SetAddG(kSpiderDarkening);
    colour.SetAddB(kSpiderDarkening);
}

void PlaceWaterWave(TBuildContext& context, const TMovieClipSlot& slot) {
    const TProject& project = context.Project;
    TFlashSprite& visual = ImportEffectResource(context, kWaterWaveMovie).Visual;
    // 1. The background again, shifted; a build without a background shape has nothing to show
    //    through the waves, and the mask is placed alone.
    if (TFlashShape* background = context.State.BackgroundShape) {
        context.Movie.PlaceObject(background, slot.SlotDepth(kWaveBackgroundDepth))
            ->SetPosition(kWaveShiftX - project.GetNumber("PageBackGroundImagePosX"),
                          kWaveShiftY - project.GetNumber("PageBackGroundImagePosY"));
    }
    // 2. The waves as a mask over it, centred on the movie.
    TFlashPlaceObject* mask = context.Movie.PlaceObject(&visual, slot.SlotDepth(kWaveMaskDepth));
    mask->SetClipDepth(slot.SlotDepth(kWaveMaskedUpTo));
    mask->SetPosition((project.GetNumber("SWFWidth") - kWaveSize) / 2,
                      (project.GetNumber("SWFHeight") - kWaveSize) / 2);
}

}  // namespace brv
