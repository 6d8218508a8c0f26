// An effect shown once at the slot's position and scale; its box in the bounds table is the
// movie's frame size at that scale.
#include "base/Rounding.h"
#include "compose/movieclip/MovieClipPlacement.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "swf/Numeric.h"

namespace brv {

namespace {

constexpr int32_t kSingleDepthOffset = 5;

int32_t ScaledSize(int32_t scale, double factor, int32_t size) {
    return static_cast<int32_t>(RoundHalfEven(scale * (factor * size) / 100.0));
}

}  // namespace

void PlaceSingle(TBuildContext& context, const TMovieClipSlot& slot, std::string_view name,
                 int32_t base, double factor) {
    // 1. The movie by the three-step lookup, and its frame rectangle.
    const TImportedClip clip = ImportEffectMovie(context, name);
    // 2. One depth apart per slot, MC1 on top.
    const auto depth = static_cast<uint16_t>(base + kSingleDepthOffset - slot.Number);
    TFlashPlaceObject* place = context.Movie.PlaceObject(&clip.Visual, depth);
    // 3. Scale and position.
    const float scale = static_cast<float>(factor * slot.Scale / 100.0);
    place->SetScale(scale, scale);
    place->SetPosition(slot.X, slot.Y);
    // 4. The box it occupies.
    TEffectBox& box = context.State.Bounds[slot.Row()];
    box.Width = ScaledSize(slot.Scale, factor, clip.Frame.Right - clip.Frame.Left);
    box.Height = ScaledSize(slot.Scale, factor, clip.Frame.Bottom - clip.Frame.Top);
}

}  // namespace brv
