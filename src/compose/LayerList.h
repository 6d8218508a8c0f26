#pragma once
// The layer list: the effects of the last build, one line per effect, in build order.
#include <functional>
#include <string>
#include <vector>

#include "compose/EffectBounds.h"

namespace brv {

class TProject;

std::vector<std::string> MakeLayerList(
    const TProject& project, const TEffectBoundsTable& bounds,
    const std::function<std::string(int slot, int32_t index)>& movieClipCaption);

}  // namespace brv
