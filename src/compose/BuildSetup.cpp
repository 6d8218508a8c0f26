// The start of a build: the memo sizes, the build state, the random source and the main movie.
#include <chrono>

#include "compose/CompositionSteps.h"
#include "flash/FlashMovie.h"
#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {

namespace {

constexpr int kStaticMemoCount = 5;
constexpr int32_t kSmallestMemoSide = 20;
constexpr int32_t kMemoWidth = 100;
constexpr int32_t kMemoHeight = 80;

// A side of exactly 20 is replaced too, while 21 stays. Width and height are judged separately, so
// a memo of 15 by 50 becomes 100 by 50.
void RaiseIfSmall(TProject& project, const std::string& name, int32_t value) {
    if (project.GetNumber(name) <= kSmallestMemoSide) {
        project.SetNumber(name, value);
    }
}

// Version 6 wins when both flags are set; with neither set the movie is version 8.
int ChosenVersion(const TProject& project) {
    if (project.GetBool("FlashVersion6")) {
        return 6;
    }
    return project.GetBool("FlashVersion7") ? 7 : 8;
}

}  // namespace

void NormaliseMemoSizes(TProject& project) {
    for (int n = 1; n <= kStaticMemoCount; ++n) {
        RaiseIfSmall(project, WithNumber("staticmemowidth#", n), kMemoWidth);
        RaiseIfSmall(project, WithNumber("staticmemoheight#", n), kMemoHeight);
    }
}

void ResetBuildState(TBuildContext& context) {
    TProject& project = context.Project;
    TBuildState& state = context.State;
    state.LetterSpritesFlag = 0;
    state.Depths = MakeDepthPlan(project);
    // The thumbnail scale is a percentage of the photo width: thumbnails 80 wide for photos 400
    // wide give 20. The check avoids a division by zero, and without a positive photo width the
    // project keeps the scale it had.
    const int32_t photoWidth = project.GetNumber("photowidth");
    if (photoWidth > 0) {
        project.SetNumber("gallerythumbscale",
                          project.GetNumber("gallerythumbwidth") * 100 / photoWidth);
    }
    state.Bounds.Reset(project);
    // Starting at 1 makes the first entrance wait 10 frames, not zero.
    state.EntranceCounter = 1;
    state.ButtonMouseOverSoundID = -1;
    state.ButtonLayoutX = 0;
    state.ButtonLayoutY = 0;
    state.ButtonCaptions.clear();
    // Clears the sprite pointers too, so CreateButtonSprites has to run after this reset.
    // LayerList is not touched and keeps the last successful build's layers.
    state.ForgetMovieObjects();
    state.HasPreloader = false;
}

std::unique_ptr<TFlashMovie> CreateMainMovie(const TProject& project) {
    const int32_t width = project.GetNumber("SWFWidth");
    const int32_t height = project.GetNumber("SWFHeight");
    // The frame rectangle is in twips, 20 to a pixel: a width of 600 becomes 12000.
    auto movie = std::make_unique<TFlashMovie>(0, 0, width * 20, height * 20,
                                               static_cast<double>(project.GetNumber("SpeedFPS")));
    movie->SetPixelUnits(true);
    movie->SetVersion(ChosenVersion(project));
    movie->SetCompressed(project.GetBool("CBCompr"));
    movie->Protect = project.GetBool("cbProtect");
    // The movie never writes a background colour tag: the page background is a shape.
    return movie;
}

// BuildButtonGroup uses both sprites without a null check, so this must come before it.
void CreateButtonSprites(TBuildContext& context) {
    context.State.ButtonContent = context.Movie.AddSprite();
    context.State.ButtonHolder = context.Movie.AddSprite();
}

}  // namespace brv
