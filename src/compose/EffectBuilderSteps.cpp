// The places of the effect builders in a build. Each is one step of the composition; the builders
// that fill them are added with their effects (slideshow and album, navigation buttons, static
// texts and memos, static image, movie clips, animated text). Until then a step adds nothing.
#include "compose/CompositionSteps.h"

namespace brv {

void MeasureAnimatedText(TBuildContext& /*context*/, bool /*guarded*/) {}

void BuildSlideshowAndAlbum(TBuildContext& /*context*/) {}

void BuildNavigationButton(TBuildContext& /*context*/, int /*number*/) {}

void BuildStaticTextsAndMemos(TBuildContext& /*context*/) {}

void BuildStaticImage(TBuildContext& /*context*/) {}

void BuildMovieClips(TBuildContext& /*context*/) {}

void BuildAnimatedText(TBuildContext& /*context*/) {}

}  // namespace brv
