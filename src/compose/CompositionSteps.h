#pragma once
// The steps of a build, in the order the driver calls them. The driver builds the movie options,
// the mouse effect, the preloader, the background sound, the button mouse-over sound, the
// invisible link, the button group and the page background itself; the effect builders of the
// other steps plug in here.
#include <memory>

#include "compose/BuildContext.h"

namespace brv {

class TFlashMovie;

// Before the build: memo sizes of 20 or less become 100 (width) and 80 (height).
void NormaliseMemoSizes(TProject& project);
// The depth plan, the thumbnail scale, the bounds table, the counters; seeds the random source.
void ResetBuildState(TBuildContext& context);
// A movie with the movie options (size, frame rate, version, compression, protection).
std::unique_ptr<TFlashMovie> CreateMainMovie(const TProject& project);

void BuildMouseEffect(TBuildContext& context);
void BuildPreloader(TBuildContext& context);
void CreateButtonSprites(TBuildContext& context);
void BuildBackgroundSound(TBuildContext& context);
void BuildButtonMouseOverSound(TBuildContext& context);
void BuildInvisibleLink(TBuildContext& context);
// Clears the button-layout accumulators and builds each selected button 1 to 8.
void BuildNavigationButtons(TBuildContext& context);
void BuildButtonGroup(TBuildContext& context);
void BuildPageBackground(TBuildContext& context);
void CloseEmptyTextFrames(TBuildContext& context);

// The effect builders of the other steps.
void MeasureAnimatedText(TBuildContext& context, bool guarded);
void BuildSlideshowAndAlbum(TBuildContext& context);
// The album thumbnails, called by the slideshow when "thumbenabled" is on, into
// State.Slideshow.Album: the thumbnail of photo `index` right after that photo is built (its entry
// in State.Slideshow.Photos exists then), the page bar and grid mask after the last photo when the
// photos fill more than one grid page, then the album's frame actions and the box button.
void BuildAlbumThumbnail(TBuildContext& context, int index);
void BuildPageBar(TBuildContext& context);
void BuildBoxButton(TBuildContext& context);
void BuildNavigationButton(TBuildContext& context, int number);
// Its first step is PrepareAnimatedText: the animated text's font, bounds and shadow band.
void BuildStaticTextsAndMemos(TBuildContext& context);
void PrepareAnimatedText(TBuildContext& context);
void BuildStaticImage(TBuildContext& context);
void BuildMovieClips(TBuildContext& context);
void BuildAnimatedText(TBuildContext& context);

// The closing actions and frames; then the body is made and written (atomically) as `file`.
void FinishMovie(TBuildContext& context);
void WriteMovieFile(TFlashMovie& movie, const std::filesystem::path& file);

}  // namespace brv
