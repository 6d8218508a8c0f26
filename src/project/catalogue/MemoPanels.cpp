/*
 * Describes the memo panels by item index: their captions, how many of them a button offers, their
 * resource name and their fixed origin, if any. The index is the shared key, and the caption text
 * is never parsed. The panel functions do not check it against the list, so callers must pass an
 * index that exists.
 */
#include "project/catalogue/MemoPanels.h"

#include <array>

namespace brv {

namespace {

// The position is the panel index, so new entries belong at the end and the list must not be
// sorted. The page entries are not in numeric order: "Page1-5" is item 30 and "Page1-1" is item
// 38.
constexpr std::array<std::string_view, kMemoPanelCount> kCaptions = {
    "Shadow Only",
    "Panel1",
    "Panel2",
    "Panel3",
    "Panel4",
    "Panel5",
    "Panel6",
    "Panel7",
    "Panel8",
    "Panel9",
    "Panel10",
    "Panel11",
    "Panel12",
    "Panel13",
    "Panel14",
    "Panel15",
    "Panel16",
    "Panel17",
    "Panel18",
    "Panel19",
    "Panel20",
    "Panel21",
    "Panel22",
    "Panel23",
    "Panel24",
    "Panel25",
    "Panel26",
    "Panel27",
    "Panel28",
    "Panel29",
    "Page1-5 (1Memo)",
    "Page1-7 (1 Memo)",
    "Page1-3 (2 Memos)",
    "Page1-8 (2 Memos)",
    "Page1-9 (2 Memos)",
    "Page1-2 (3 Memos)",
    "Page1-4 (3 Memos)",
    "Page1-6 (3 Memos)",
    "Page1-1 (4 Memos)",
    "Page2-3 (3 Memos)",
    "Page2-1 (4 Memos)",
    "Page2-2 (4 Memos)",
    "Page3-2 (3 Memos)",
    "Page3-3 (3 Memos)",
    "Page3-1 (4 Memos)",
    "Page4-1 (3 Memos)",
    "Page4-2 (2 Memos)",
    "Page5-1 (2 Memos)",
    "Page5-2 (3 Memos)",
    "Page5-3 (2 Memos)",
    "Page6-1 (2 Memos)",
    "Page6-2 (3 Memos)",
    "Page6-3 (2 Memos)",
    "Page7-1 (2 Memos)",
    "Page8-1 (2 Memos)",
    "Page8-2 (1 Memos)",
    "Page9-1 (4 Memos)",
    "Page10-1 (3 Memos)",
    "Page10-3 (2 Memos)",
    "Page10-4 (2 Memos)",
    "Page11-1(2 Memos)",
    "Page11-2 (3 Memos)",
    "Page11-3 (1 Memos)",
    "Page12-1 (2 Memos)",
    "Page12-2 (1 Memos)",
    "Page13-1 (2 Memos)",
    "Page16-1 (1 Memo)",
    "Page17-1 (3 Memos)",
    "Page17-2 (2 Memos)",
    "Page17-3 (1 Memos)",
};

// Panels First to Last are placed from Origin; panels 50 to 56 keep their movie's own.
struct TOriginRun {
    // Both ends are inclusive.
    int32_t First;
    int32_t Last;
    TPointI Origin;
};
// The runs do not overlap, so their order does not affect the result. They follow the caption
// groups: 47 to 49, for instance, are the three "Page5" panels.
constexpr TOriginRun kOrigins[] = {
    {47, 49, {56, 193}}, {57, 59, {253, 259}}, {60, 64, {42, 145}},
    {65, 65, {375, 97}}, {66, 66, {259, 254}}, {67, 69, {240, 40}},
};

constexpr int kFirstButtonNumber = 1;

}  // namespace

std::span<const std::string_view> MemoPanelCaptions() {
    return kCaptions;
}

int32_t MemoPanelCountOfButton(int number) {
    // Button 1 alone gets the full list; every other number gets the short count, meant as a
    // leading part of the same captions.
    return number == kFirstButtonNumber ? kMemoPanelCount : kShortMemoPanelCount;
}

std::string MemoPanelResource(int32_t index) {
    // Uses the item index, not the number in the caption: "Page5-1" is item 47 and gives
    // "panel47_p".
    return "panel" + std::to_string(index) + "_p";
}

std::optional<TPointI> MemoPanelOrigin(int32_t index) {
    // Item 61 falls in the run 60 to 64 and gives {42, 145}. Item 46 or 50 matches no run, and the
    // empty result tells the caller that there is no fixed origin.
    for (const TOriginRun& run : kOrigins) {
        if (index >= run.First && index <= run.Last) {
            return run.Origin;
        }
    }
    return std::nullopt;
}

}  // namespace brv
