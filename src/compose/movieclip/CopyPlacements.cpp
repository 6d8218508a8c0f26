// Effects shown as ten copies: a trail, each copy a few pixels further, and a ring, the copies
// spread along the animated text and rotated at random. Both leave the slot's bounds row as the
// build reset it.
#include <array>

#include "compose/movieclip/MovieClipPlacement.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"

namespace brv {

namespace {

constexpr int kCopyCount = 10;
constexpr int32_t kRingDepthBase = 500;
constexpr uint16_t kClipDepthInHolder = 1;

// The step of the trail per copy, by slot: (2, 2) in MC1, (3, 3) in MC2, (2, 3) in MC3.
struct TTrailStep {
    int32_t X;
    int32_t Y;
};
constexpr std::array<TTrailStep, 3> kTrailSteps = {{{2, 2}, {3, 3}, {2, 3}}};

float SlotScale(const TMovieClipSlot& slot, double factor) {
    return static_cast<float>(slot.Scale / 100.0 * factor);
}

}  // namespace

void PlaceTrail(TBuildContext& context, const TMovieClipSlot& slot, std::string_view name,
                int32_t base, double factor) {
    TFlashSprite& visual = ImportEffectResource(context, name).Visual;
    const TTrailStep step = kTrailSteps[slot.Number];
    for (int i = 1; i <= kCopyCount; ++i) {
        TFlashPlaceObject* place = context.Movie.PlaceObject(&visual, slot.SlotDepth(base + i));
        place->SetScale(SlotScale(slot, factor), SlotScale(slot, factor));
        place->SetPosition(slot.X + step.X * i, slot.Y + step.Y * i);
    }
}

void PlaceRing(TBuildContext& context, const TMovieClipSlot& slot, std::string_view name,
               double factor, int32_t range, int32_t width, int32_t height) {
    // 1. The clip centred on the origin of a holder sprite.
    TFlashSprite& visual = ImportEffectResource(context, name).Visual;
    TFlashSprite* holder = context.Movie.AddSprite();
    holder->PlaceObject(&visual, kClipDepthInHolder)->SetPosition(-(width / 2), -(height / 2));
    // 2. Ten rotated copies along the text; the scale replaces the rotation's diagonal terms.
    const int32_t spacing = context.State.TextMetrics.Width / kCopyCount;
    for (int e = 1; e <= kCopyCount; ++e) {
        TFlashPlaceObject* place =
            context.Movie.PlaceObject(holder, slot.SlotDepth(kRingDepthBase + e));
        place->SetRotate(static_cast<float>(context.Random.Random(range)));
        place->SetScale(SlotScale(slot, factor), SlotScale(slot, factor));
        place->SetPosition(slot.X + e * spacing, slot.Y);
    }
}

}  // namespace brv
