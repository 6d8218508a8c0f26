/*
 * Maps the effect radio button that is on to the name of its program resource.
 */
#include "site/TopicStyle.h"

#include <array>

#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {

namespace {

constexpr std::array<std::string_view, kTopicEffectCount> kTopicEffects = {
    "texteffect1", "line10",    "texteffect3", "line16", "line19", "line25",
    "line31",      "zentrova7", "line_097",    "line2",  "line22", "line34"};

}  // namespace

// Numbers start at 1; at() throws for 0 or 13 instead of reading outside the table.
std::string_view TopicEffectResource(int effect) {
    return kTopicEffects.at(static_cast<size_t>(effect - 1));
}

std::string BackgroundEffectName(const TProject& project) {
    for (int effect = 1; effect <= kTopicEffectCount; ++effect) {
        // The lowest number wins if several are on.
        if (project.GetBool(WithNumber("HTMLTopicbgeffect#", effect))) {
            return std::string(TopicEffectResource(effect));
        }
    }
    return {};
}

}  // namespace brv
