// The static texts and memos step: the animated text's preparation, then the two groups.
#include "compose/CompositionSteps.h"
#include "compose/statictext/StaticTextParts.h"

namespace brv {

void BuildStaticTextsAndMemos(TBuildContext& context) {
    PrepareAnimatedText(context);
    BuildStaticTexts(context);
    BuildStaticMemos(context);
}

}  // namespace brv
