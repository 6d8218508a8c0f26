/*
 * Builds the timeline that brings a finished content sprite into view: a wait, a slide of 21
 * frames, then a stop. The wait comes from a counter in the build state that each call raises by
 * one, so the order of the calls decides which group enters first. The content is placed afresh
 * for every frame of the slide.
 */
#include "compose/statictext/EntranceSlide.h"

#include "compose/BuildContext.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"

namespace brv {

namespace {

constexpr int kWaitFramesPerStep = 10;
// The slide runs n = 20 down to 0: 21 frames.
constexpr int kSlideSteps = 20;
constexpr int32_t kAlphaPerStep = 12;
constexpr int32_t kFullMultiplier = 255;
constexpr float kUnfoldDivisor = 22;
constexpr int kFramesAfterStop = 2;

// The order of the division matters: for a width of 550 and n = 20, memos start at 20 x 27 = 540,
// texts at 11000 / 20 = 550.
int32_t SlideX(int32_t movieWidth, int n, TEntranceKind kind) {
    return kind == TEntranceKind::Memos ? n * (movieWidth / kSlideSteps)
                                        : n * movieWidth / kSlideSteps;
}

// Alpha runs from 255 - 12 x 20 = 15 to 255 at n = 0.
void FadeIn(TFlashPlaceObject& place, int n) {
    place.SetColorTransform(false, 0, 0, 0, 0, true, kFullMultiplier, kFullMultiplier,
                            kFullMultiplier, kFullMultiplier - kAlphaPerStep * n, true);
}

}  // namespace

void BuildEntranceSlide(TBuildContext& context, TFlashSprite& entrance, TFlashSprite& content,
                        uint16_t depth, TEntranceKind kind) {
    const int32_t movieWidth = context.Project.GetNumber("SWFWidth");
    entrance.ShowFrame(static_cast<uint16_t>(context.State.EntranceCounter * kWaitFramesPerStep));
    ++context.State.EntranceCounter;
    for (int n = kSlideSteps; n >= 0; --n) {
        entrance.RemoveObject(depth);
        TFlashPlaceObject* place = entrance.PlaceObject(&content, depth);
        place->SetPosition(SlideX(movieWidth, n, kind), 0);
        if (kind == TEntranceKind::Memos) {
            // The divisor exceeds the 20 steps, so the scale starts at about 0.09 instead of zero.
            place->SetScale(1, 1 - static_cast<float>(n) / kUnfoldDivisor);
        }
        FadeIn(*place, n);
        entrance.ShowFrame(1);
    }
    entrance.FrameActions().Stop();
    entrance.ShowFrame(kFramesAfterStop);
    context.Movie.PlaceObject(&entrance, depth);
}

}  // namespace brv
