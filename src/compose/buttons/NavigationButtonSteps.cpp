// One navigation button: until its builder lands, the step adds nothing.
#include "compose/CompositionSteps.h"

namespace brv {

void BuildNavigationButton(TBuildContext& /*context*/, int /*number*/) {}

}  // namespace brv
