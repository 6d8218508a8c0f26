#pragma once
// The build state that outlives a build: the depth plan, the effect bounds table, the entrance
// counter and the other values that a build resets at its start and its builders fill in; and the
// layer list of the last successful build. The main window (or the command line) owns one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "compose/DepthPlan.h"
#include "compose/EffectBounds.h"
#include "compose/SlideshowParts.h"
#include "flash/FlashTypes.h"

namespace brv {

class TFlashShape;
class TAnimatedTextBuild;
class TFlashSprite;

// The animated text's text metrics at scale 1: the widest line (characters × letter spacing plus
// the measured width) and the measured height of the last line, in pixels.
struct TTextMetrics {
    int32_t Width = 0;
    int32_t LastLineHeight = 0;
};

struct TBuildState {
    TDepthPlan Depths;
    TEffectBoundsTable Bounds;
    // Every effect group with an entrance animation waits counter × 10 frames, then increments it.
    int EntranceCounter = 1;
    // The character ID of the sound that buttons play on mouse-over, or -1.
    int32_t ButtonMouseOverSoundID = -1;
    // 100 once the animated text has letter sprites.
    int LetterSpritesFlag = 0;
    // The two button-layout accumulators of the navigation buttons.
    int32_t ButtonLayoutX = 0;
    int32_t ButtonLayoutY = 0;
    // Each caption of this build's buttons, by button number, with the rectangle of its letters
    // in the button group's pixels (where the group stands once its entrance is done).
    struct TButtonCaption {
        int Number = 0;
        TRectI Text;
    };
    std::vector<TButtonCaption> ButtonCaptions;
    // The animated text's text metrics, measured before the effects that follow the text.
    TTextMetrics TextMetrics;
    // The sprite holding the slot-1 effect that follows the animated text (follower and banner
    // entries), or null; valid only during a build. The animated text's clip hook places it.
    TFlashSprite* ClipCharacter = nullptr;
    // The last shape the static-image and page-background steps made (the page background when
    // there is one, else the static image), or null; the water-wave clip shows it again.
    TFlashShape* BackgroundShape = nullptr;
    // The animated text of the current build (letters, frame counter), from its preparation
    // during the composition to the end of its timeline.
    std::shared_ptr<TAnimatedTextBuild> AnimatedText;
    // The two sprites that the buttons are built into; valid only during a build.
    TFlashSprite* ButtonContent = nullptr;
    TFlashSprite* ButtonHolder = nullptr;
    // The slideshow's album sprite, holder sprite and photos; valid only during a build. The album
    // thumbnails build into Slideshow.Album; the eighth button's memo shows Slideshow.Holder.
    TSlideshowParts Slideshow;
    // Whether the current build imported a preloader (the closing jump then goes to frame 6).
    bool HasPreloader = false;
    // The layer list of the last successful build, in build order.
    std::vector<std::string> LayerList;

    // Drops the pointers into the current movie (at the start and end of every build, and when a
    // build fails): every object pointer above that is valid only during a build is cleared here.
    void ForgetMovieObjects() {
        ButtonContent = nullptr;
        ButtonHolder = nullptr;
        ClipCharacter = nullptr;
        AnimatedText.reset();
        Slideshow = {};
        BackgroundShape = nullptr;
    }
};

}  // namespace brv
