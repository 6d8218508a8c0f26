/*
 * Maps a mouse effect's list index to its resource name, from a table for the irregular names and
 * by arithmetic for the numbered run.
 */
#include "compose/MouseEffectNames.h"

#include <string_view>

namespace brv {

namespace {

struct TNamedEffect {
    int32_t Index;
    std::string_view Resource;
};

constexpr TNamedEffect kNamedEffects[] = {
    {1, "bubbles2"},   {2, "firebrand"}, {3, "zentrova15"}, {4, "zentrova2"}, {5, "zentrova20"},
    {6, "zentrova26"}, {7, "zentrova9"}, {8, "mouseheart"}, {9, "light"},     {10, "search_2"},
    {11, "spider"},    {31, "pushaway"}, {32, "boxboun"},
};

// Items 12 to 30 are "mouseas1" to "mouseas19".
constexpr int32_t kNumberedOffset = 11;

}  // namespace

std::string MouseEffectName(int32_t index) {
    if (index <= 0 || index >= kMouseEffectCount) {
        return {};
    }
    // The table has to be searched first: 31 and 32 lie above the numbered run, and the formula
    // below would turn 31 into "mouseas20".
    for (const TNamedEffect& effect : kNamedEffects) {
        if (effect.Index == index) {
            return std::string(effect.Resource);
        }
    }
    return "mouseas" + std::to_string(index - kNumberedOffset);
}

}  // namespace brv
