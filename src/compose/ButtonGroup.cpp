// The button group: the holder sprite alone when there are no buttons, else an entrance sprite
// that slides the button content sprite in from the left while it fades in, then starts the
// button memo.
#include "compose/CompositionSteps.h"
#include "compose/EffectPresence.h"
#include "compose/MethodCall.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashSprite.h"
#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {

namespace {

constexpr int kButtonCount = 8;
constexpr int kMemoButtonCount = 7;
constexpr uint16_t kContentDepth = 1;
constexpr int kSlideSteps = 20;
constexpr int32_t kAlphaStep = 12;

// Some button with its memo option, or button 8, is selected.
bool HasButtonMemo(const TProject& project) {
    for (int n = 1; n <= kMemoButtonCount; ++n) {
        if (HasButton(project, n) && project.GetBool(WithNumber("buttonmemocheckbox#", n))) {
            return true;
        }
    }
    return HasButton(project, kButtonCount);
}

// Runs 21 steps of one frame each, from n = 20 down to 0. For a movie 600 wide, the content starts
// at x -600 with alpha 15, is at -300 with alpha 135 when n is 10, and ends at 0 with alpha 255.
void SlideContentIn(TFlashSprite& entrance, TFlashSprite& content, int32_t movieWidth) {
    for (int n = kSlideSteps; n >= 0; --n) {
        // The content is placed anew at the same depth in each step, so the previous placement has
        // to go first.
        entrance.RemoveObject(kContentDepth);
        TFlashPlaceObject* place = entrance.PlaceObject(&content, kContentDepth);
        // StartButtonMemo finds the content by this name; the two must stay the same.
        place->SetName("button00");
        place->SetPosition(-(n * movieWidth / kSlideSteps), 0);
        place->SetColorTransform(false, 0, 0, 0, 0, true, 255, 255, 255, 255 - kAlphaStep * n,
                                 true);
        entrance.ShowFrame(1);
    }
}

void StartButtonMemo(TFlashActionScript& actions) {
    const std::vector<std::string> memo = {"this", "button00", "butmemo1"};
    // The jump comes first, so that play carries on from frame 4.
    AppendMethodCall(actions, memo, "gotoAndStop", {int32_t{4}});
    AppendMethodCall(actions, memo, "play", {});
}

}  // namespace

void BuildNavigationButtons(TBuildContext& context) {
    context.State.ButtonLayoutX = 0;
    context.State.ButtonLayoutY = 0;
    for (int n = 1; n <= kButtonCount; ++n) {
        if (HasButton(context.Project, n)) {
            BuildNavigationButton(context, n);
        }
    }
}

void BuildButtonGroup(TBuildContext& context) {
    TBuildState& state = context.State;
    TFlashMovie& movie = context.Movie;
    // This way out leaves EntranceCounter alone, so a missing button group does not delay the
    // entrances that follow.
    if (!HasButtons(context.Project)) {
        movie.PlaceObject(state.ButtonHolder, state.Depths.ButtonHolder);
        return;
    }
    if (HasButtonMemo(context.Project)) {
        state.ButtonHolder->FrameActions().Stop();
        state.ButtonHolder->ShowFrame(1);
    }
    TFlashSprite* entrance = movie.AddSprite();
    // Empty frames hold the slide back: a counter of 1 waits 10 frames, 3 waits 30. The increment
    // then makes the next group start 10 frames later.
    entrance->ShowFrame(static_cast<uint16_t>(state.EntranceCounter * 10));
    ++state.EntranceCounter;
    SlideContentIn(*entrance, *state.ButtonContent, context.Project.GetNumber("SWFWidth"));
    // Added after the last slide step, these actions belong to the frame that follows it, when the
    // content is already in place. The stop below joins the same frame and keeps the sprite from
    // looping back and sliding in again.
    StartButtonMemo(entrance->FrameActions());
    state.ButtonContent->ShowFrame(1);
    entrance->FrameActions().Stop();
    entrance->ShowFrame(2);
    movie.PlaceObject(entrance, state.Depths.ButtonGroupEntrance);
}

}  // namespace brv
