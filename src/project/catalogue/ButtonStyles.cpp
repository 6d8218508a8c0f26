/*
 * Expands a compact table of style runs into the full list of button styles, one entry per item
 * index. MakeStyles walks the runs and asks StyleName for each name; ButtonStyles builds the list
 * on its first call and keeps it, and FindButtonStyle looks items up in it by position. That
 * lookup works only while the runs cover the indexes in order, without a gap.
 */
#include "project/catalogue/ButtonStyles.h"

#include <array>
#include <vector>

namespace brv {

namespace {

using enum TCaptionPosition;

// A run of styles with the same look data: items First to Last.
struct TStyleRun {
    // Both ends are inclusive, so a single style has First equal to Last.
    int32_t First;
    int32_t Last;
    int32_t Width;
    int32_t Height;
    bool HasOver;
    TCaptionPosition Position;
};

// The runs must follow each other from 1 to kButtonStyleCount - 1 without gaps or overlaps.
// MakeStyles appends and never looks at where an entry lands, so a missing index would shift every
// later style by one.
constexpr TStyleRun kStyleRuns[] = {
    {1, 1, 52, 42, true, Right},      {2, 7, 95, 95, false, Bottom},
    {8, 15, 69, 55, false, Bottom},   {16, 19, 40, 35, true, Bottom},
    {20, 20, 550, 37, false, Center}, {21, 21, 110, 27, false, Center},
    {22, 22, 90, 35, true, Bottom},   {23, 23, 36, 36, true, Bottom},
    {24, 24, 92, 28, true, Top},      {25, 25, 120, 28, true, Center},
    {26, 26, 91, 50, true, Top},      {27, 27, 130, 40, true, Center},
    {28, 28, 58, 55, true, Bottom},   {29, 29, 101, 30, true, Center},
    {30, 30, 69, 69, true, Bottom},   {31, 31, 178, 26, true, Center},
    {32, 32, 45, 42, true, Right},    {33, 33, 136, 41, false, Center},
    {34, 34, 81, 21, true, Top},      {35, 38, 46, 45, true, Right},
    {39, 39, 60, 80, true, Bottom},   {40, 40, 60, 80, true, Right},
    {41, 41, 112, 33, true, Center},  {42, 46, 87, 65, true, Bottom},
    {47, 51, 37, 28, true, Bottom},   {52, 52, 175, 40, false, Center},
    {53, 53, 74, 74, true, Right},    {54, 54, 130, 42, true, Center},
    {55, 55, 36, 32, true, Right},    {56, 56, 9, 9, true, Right},
    {57, 63, 82, 70, true, Bottom},   {64, 64, 125, 35, true, Center},
    {65, 65, 97, 36, true, Center},   {66, 66, 101, 44, true, Center},
    {67, 67, 102, 40, true, Center},  {68, 68, 321, 21, true, Center},
    {69, 69, 172, 70, true, Center},  {70, 70, 70, 27, true, Center},
    {71, 71, 143, 50, true, Center},  {72, 75, 117, 90, true, Bottom},
    {76, 76, 116, 31, true, Center},  {77, 77, 287, 250, true, Center},
    {78, 78, 138, 20, true, Center},  {79, 79, 68, 40, true, Center},
    {80, 80, 105, 30, true, Center},  {81, 81, 160, 30, true, Center},
};

// Styles in numbered families ("Button2_1" ...) are named by family and member.
struct TNameFamily {
    int32_t First;
    int32_t Last;
    int32_t Family;
};
// Each row is first item, last item, family number. Item 10 falls in {8, 15, 3} and is member 10 -
// 8 + 1 = 3, hence "Button3_3".
constexpr TNameFamily kNameFamilies[] = {{2, 7, 2}, {8, 15, 3}, {16, 19, 4}};
// Item 20 and up are "Button5" to "Button66".
constexpr int32_t kPlainNameOffset = 15;

// Expects an index of 1 or more; "None" is added by MakeStyles. Item 1 and the families are tried
// first, and what remains is named by the offset: 20 - 15 gives "Button5".
std::string StyleName(int32_t index) {
    if (index == 1) {
        return "Button1";
    }
    for (const TNameFamily& family : kNameFamilies) {
        if (index >= family.First && index <= family.Last) {
            return "Button" + std::to_string(family.Family) + "_" +
                   std::to_string(index - family.First + 1);
        }
    }
    return "Button" + std::to_string(index - kPlainNameOffset);
}

std::vector<TButtonStyle> MakeStyles() {
    std::vector<TButtonStyle> styles;
    styles.reserve(kButtonStyleCount);
    // Takes position 0, so that the first run, which starts at 1, lands at its own index.
    styles.push_back({"None", 0, 0, false, Center});
    for (const TStyleRun& run : kStyleRuns) {
        for (int32_t i = run.First; i <= run.Last; ++i) {
            styles.push_back({StyleName(i), run.Width, run.Height, run.HasOver, run.Position});
        }
    }
    return styles;
}

// Indexed by TCaptionPosition, so the order must match that enum.
constexpr std::array<std::string_view, 4> kPositionCaptions = {"Center", "Right", "Bottom", "Top"};

}  // namespace

std::span<const TButtonStyle> ButtonStyles() {
    // Built once, on the first call, and never changed afterwards, so spans and pointers into it
    // stay valid until the program ends.
    static const std::vector<TButtonStyle> styles = MakeStyles();
    return styles;
}

const TButtonStyle* FindButtonStyle(int32_t index) {
    // Item 0 exists in the list but builds no button, so it is answered like an index outside it.
    if (index <= 0 || index >= kButtonStyleCount) {
        return nullptr;
    }
    return &ButtonStyles()[static_cast<size_t>(index)];
}

std::span<const std::string_view> CaptionPositionCaptions() {
    return kPositionCaptions;
}

}  // namespace brv
