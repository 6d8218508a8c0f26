/*
 * Takes the default depths and changes only the slideshow's, which depends on the chosen photo
 * position.
 */
#include "compose/DepthPlan.h"

#include "project/Project.h"

namespace brv {

namespace {
constexpr int32_t kPhotoPositionFront = 0;
}

TDepthPlan MakeDepthPlan(const TProject& project) {
    TDepthPlan plan;
    plan.SlideshowHolder = project.GetIndex("photoposition") == kPhotoPositionFront ? 2600 : 270;
    return plan;
}

}  // namespace brv
