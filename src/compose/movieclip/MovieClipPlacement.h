#pragma once
// The placement routines of the movie-clip slots. Each imports its effect movie afresh as a
// sprite (renumbered, so the same effect in two slots gives two independent sprites) and places
// it in the current movie by the slot's scale and position; BuildMovieClips picks the routine
// that the slot's catalogue entry names.
#include <cstdint>
#include <string_view>

#include "compose/BuildContext.h"
#include "compose/EffectBounds.h"
#include "swf/reader/SWFFrameRect.h"

namespace brv {

class TFlashSprite;

// One slot's settings. Depths step down by 100 per slot: MC1 lies above MC2, MC2 above MC3.
struct TMovieClipSlot {
    int Number = 0;       // 0, 1, 2 for MC1, MC2, MC3
    int32_t Scale = 100;  // per cent, both axes
    int32_t X = 0;        // position in pixels
    int32_t Y = 0;
    TEffectRow Row() const;
    // `base` less 100 per slot below MC1, the depths of copies and special clips.
    uint16_t SlotDepth(int32_t base) const;
};

// An imported effect movie: the sprite standing for it and its frame rectangle in pixels.
struct TImportedClip {
    TFlashSprite& Visual;
    TSWFFrameRect Frame;
};
// By the three-step effect lookup (loose mc_thumb file, packed mc_thumb file, program resource).
TImportedClip ImportEffectMovie(TBuildContext& context, std::string_view name);
// The program resource only; mc_thumb files are ignored.
TImportedClip ImportEffectResource(TBuildContext& context, std::string_view name);

// Once, at depth base + 5 - slot, scaled by factor x the slot's scale; sizes the slot's row.
void PlaceSingle(TBuildContext& context, const TMovieClipSlot& slot, std::string_view name,
                 int32_t base, double factor);
// Ten copies, each a few pixels further right and down.
void PlaceTrail(TBuildContext& context, const TMovieClipSlot& slot, std::string_view name,
                int32_t base, double factor);
// Ten copies along the animated text's width, each rotated by a random angle below `range`; the
// clip (width x height) is centred on each copy's origin.
void PlaceRing(TBuildContext& context, const TMovieClipSlot& slot, std::string_view name,
               double factor, int32_t range, int32_t width, int32_t height);
// Slot 1: the clip centred in a sprite that becomes the clip character; the animated text places
// it during its entrances. Nothing is placed here.
void PrepareFollower(TBuildContext& context, std::string_view name, int32_t width, int32_t height);
// Slot 1: a 468 x 60 banner stretched over the movie in a sprite that becomes the clip
// character; the animated text places it at the start of every line.
void PrepareBanner(TBuildContext& context, std::string_view name);
// The mouse-following spider, darkened; it positions itself.
void PlaceSpider(TBuildContext& context, const TMovieClipSlot& slot);
// Slots 2 and 3: a copy of the page background, shifted by a pixel, seen through a wave mask.
void PlaceWaterWave(TBuildContext& context, const TMovieClipSlot& slot);

}  // namespace brv
