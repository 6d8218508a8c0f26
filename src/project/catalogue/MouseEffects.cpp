/*
 * Maps a mouse effect's list index to its caption through one table and to its movie resource
 * through a second table, with a numbering rule for the rest.
 */
#include "project/catalogue/MouseEffects.h"

#include <array>

namespace brv {

namespace {

constexpr std::array<std::string_view, kMouseEffectCount> kCaptions = {
    "None",      "Bubbles2",  "Fire",      "Zentrova15", "Zentrova2", "Zentrova20", "Zentrova26",
    "Zentrova9", "Heart",     "Light",     "Search2",    "Splider",   "MouseAS1",   "MouseAS2",
    "MouseAS3",  "MouseAS4",  "MouseAS5",  "MouseAS6",   "MouseAS7",  "MouseAS8",   "MouseAS9",
    "MouseAS10", "MouseAS11", "MouseAS12", "MouseAS13",  "MouseAS14", "MouseAS15",  "MouseAS16",
    "MouseAS17", "MouseAS18", "MouseAS19", "Push Away",  "Box Boun",
};

struct TNamedEffect {
    int32_t Index;
    std::string_view Resource;
};

// Captions and resources differ in spelling, as with item 2, "Fire" and "firebrand", so neither
// can be derived from the other.
constexpr TNamedEffect kNamedEffects[] = {
    {1, "bubbles2"},   {2, "firebrand"}, {3, "zentrova15"}, {4, "zentrova2"}, {5, "zentrova20"},
    {6, "zentrova26"}, {7, "zentrova9"}, {8, "mouseheart"}, {9, "light"},     {10, "search_2"},
    {11, "spider"},    {31, "pushaway"}, {32, "boxboun"},
};

// Items 12 to 30 are "mouseas1" to "mouseas19".
constexpr int32_t kNumberedOffset = 11;

}  // namespace

std::span<const std::string_view> MouseEffectCaptions() {
    return kCaptions;
}

std::string MouseEffectName(int32_t index) {
    if (index <= 0 || index >= kMouseEffectCount) {
        return {};
    }
    for (const TNamedEffect& effect : kNamedEffects) {
        if (effect.Index == index) {
            return std::string(effect.Resource);
        }
    }
    // Reached by the items absent from kNamedEffects, 12 to 30, so item 12 gives "mouseas1" and
    // item 30 "mouseas19"; a new item outside that run needs a row in the table.
    return "mouseas" + std::to_string(index - kNumberedOffset);
}

}  // namespace brv
