// The slideshow and its album sprite: until its builder lands, the step adds nothing.
#include "compose/CompositionSteps.h"

namespace brv {

void BuildSlideshowAndAlbum(TBuildContext& /*context*/) {}

}  // namespace brv
