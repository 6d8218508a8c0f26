#pragma once
// The slideshow holder sprite: it waits its turn (or, for the eighth button, stops in its second
// frame until the button plays it), unfolds the album in, rests, and folds it out when played on.
namespace brv {

class TFlashSprite;
struct TBuildContext;

// Builds the holder of `album`, keeps it in the build state and, unless the eighth button has an
// effect and takes it, places it in the movie as "slideshownow" at the slideshow depth.
void BuildSlideshowHolder(TBuildContext& context, TFlashSprite& album);

}  // namespace brv
