/*
 * Builds the timeline of the sprite that carries the album: a wait, 21 frames unfolding it, a rest
 * that opens with a stop, 21 frames folding it away and one empty frame. Actions added through
 * FrameActions belong to the frame the next ShowFrame emits, so they are added before it. The
 * album keeps one depth and is placed afresh for each step of the fold.
 */
#include "compose/slideshow/SlideshowHolder.h"

#include "compose/BuildContext.h"
#include "compose/MethodCall.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"

namespace brv {

namespace {

constexpr uint16_t kAlbumDepth = 1;
constexpr int kWaitFramesPerStep = 10;
// Taken by the eighth button: one frame, a stop, then 7 more.
constexpr int kButtonWaitFramesAfterStop = 7;
constexpr int kSteps = 20;
constexpr int32_t kAlphaPerStep = 12;
constexpr float kUnfoldDivisor = 22;
constexpr int kRestFrames = 3;

bool TakenByEighthButton(const TProject& project) {
    // An eighth button without an effect (none selected) does not exist, so it cannot take it.
    return project.GetIndex("buttonindex8") > 0;
}

void WaitForTurn(TBuildContext& context, TFlashSprite& holder) {
    if (TakenByEighthButton(context.Project)) {
        holder.ShowFrame(1);
        holder.FrameActions().Stop();
        holder.ShowFrame(kButtonWaitFramesAfterStop);
        return;
    }
    // The counter is read before it grows: at 3 this entrance waits 30 frames and leaves 4 behind.
    // The button's branch does not touch it.
    holder.ShowFrame(static_cast<uint16_t>(context.State.EntranceCounter * kWaitFramesPerStep));
    ++context.State.EntranceCounter;
}

void ShowFold(TFlashSprite& holder, TFlashSprite& album, int s, bool named) {
    holder.RemoveObject(kAlbumDepth);
    TFlashPlaceObject* place = holder.PlaceObject(&album, kAlbumDepth);
    if (named) {
        place->SetName("ownphotos1");
    }
    // At s = 20 the height is about 0.09 and alpha 15, at s = 0 both are full; dividing by 22
    // rather than 20 keeps the height above zero.
    place->SetScale(1, 1 - static_cast<float>(s) / kUnfoldDivisor);
    place->SetColorTransform(false, 0, 0, 0, 0, true, 255, 255, 255, 255 - kAlphaPerStep * s, true);
    holder.ShowFrame(1);
}

}  // namespace

void BuildSlideshowHolder(TBuildContext& context, TFlashSprite& album) {
    TFlashSprite* holder = context.Movie.AddSprite();
    context.State.Slideshow.Holder = holder;
    WaitForTurn(context, *holder);
    for (int s = kSteps; s >= 0; --s) {
        // Only the fully unfolded placement is named, and the script below finds the album by that
        // name.
        ShowFold(*holder, album, s, s == 0);
    }
    // Page 1 of the album's page bar shows as the current page.
    AppendSetMember(holder->FrameActions(), {"this", "ownphotos1", "scrollbutt0"}, "_visible",
                    TPushValue(false));
    holder->FrameActions().Stop();
    holder->ShowFrame(kRestFrames);
    for (int s = 0; s <= kSteps; ++s) {
        ShowFold(*holder, album, s, false);
    }
    holder->RemoveObject(kAlbumDepth);
    holder->ShowFrame(1);
    if (!TakenByEighthButton(context.Project)) {
        context.Movie.PlaceObject(holder, context.State.Depths.SlideshowHolder)
            ->SetName("slideshownow");
    }
}

}  // namespace brv
