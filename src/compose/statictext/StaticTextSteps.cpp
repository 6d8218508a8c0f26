// Static texts, static memos and the static image: until their builders land, the steps add nothing.
#include "compose/CompositionSteps.h"

namespace brv {

void BuildStaticTextsAndMemos(TBuildContext& context) {
    PrepareAnimatedText(context);
}

void BuildStaticImage(TBuildContext& /*context*/) {}

}  // namespace brv
