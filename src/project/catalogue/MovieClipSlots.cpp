/*
 * Swaps and cleans up the numbered movie-clip settings directly in the project, reading and
 * writing each control by its name.
 */
#include "project/catalogue/MovieClipSlots.h"

#include <algorithm>
#include <string_view>

#include "project/Project.h"

namespace brv {

namespace {

constexpr std::string_view kSlotLists[] = {"PageEffectID", "PageEffectID2", "PageEffectID3"};
// The numeric controls of slot 2; slot 3's end in 3 instead.
constexpr std::string_view kSlotTwoNumbers[] = {"PageBackGroundScalewidth2", "PageBackGroundPosX2",
                                                "PageBackGroundPosY2"};

// Replaces the last character only, so PageBackGroundPosX2 gives PageBackGroundPosX3; the name
// must not be empty.
std::string SlotThreeName(std::string_view slotTwoName) {
    std::string name(slotTwoName);
    name.back() = '3';
    return name;
}

}  // namespace

void SwapMovieClipSlots23(TProject& project) {
    for (std::string_view number : kSlotTwoNumbers) {
        const std::string other = SlotThreeName(number);
        // Held back because the next line overwrites slot 2's value.
        const int32_t two = project.GetNumber(number);
        project.SetNumber(number, project.GetNumber(other));
        project.SetNumber(other, two);
    }
    const int32_t two = project.GetIndex(kSlotLists[1]);
    project.SetIndex(kSlotLists[1], project.GetIndex(kSlotLists[2]));
    project.SetIndex(kSlotLists[2], two);
}

void ClampMovieClipSlots(TProject& project) {
    for (std::string_view list : kSlotLists) {
        // An index of -1 becomes 0, while 5 stays 5.
        project.SetIndex(list, std::max(project.GetIndex(list), 0));
    }
}

}  // namespace brv
