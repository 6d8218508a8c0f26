#pragma once
// The topic style of the HTML Topic dialog: the twelve background effects (program resources)
// that its radio buttons name.
#include <string>
#include <string_view>

namespace brv {

class TProject;

inline constexpr int kTopicEffectCount = 12;

// The resource of background effect 1 to 12.
std::string_view TopicEffectResource(int effect);
// The resource of the radio button that is on (HTMLTopicbgeffect1 to 12); empty when none is.
std::string BackgroundEffectName(const TProject& project);

}  // namespace brv
