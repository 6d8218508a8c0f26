// The movie-clip slots MC1 to MC3: until their builder lands, the step adds nothing.
#include "compose/CompositionSteps.h"

namespace brv {

void BuildMovieClips(TBuildContext& /*context*/) {}

}  // namespace brv
