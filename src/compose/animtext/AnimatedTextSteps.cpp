// The animated text: until its builder lands, the steps add nothing.
#include "compose/CompositionSteps.h"

namespace brv {

void MeasureAnimatedText(TBuildContext& /*context*/, bool /*guarded*/) {}

void BuildAnimatedText(TBuildContext& /*context*/) {}

void PrepareAnimatedText(TBuildContext& /*context*/) {}

}  // namespace brv
