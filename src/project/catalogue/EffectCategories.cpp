/*
 * Sorts effects into categories purely by the text of their captions. ContainsIgnoringCase does
 * the matching, FirstNamedCategoryIn uses it to find the earliest named category, and the public
 * functions build the picker's filter and the one-category grouping on top. An effect can be
 * listed under several categories but is grouped under one.
 */
#include <array>

#include "project/catalogue/EffectCatalogue.h"

namespace brv {

namespace {

// The position is the category index, and the order also decides grouping: "Fire Fly" contains
// both Fire (11) and Fly (14), and EffectCategoryOf gives 11.
constexpr std::array<std::string_view, 24> kCategories = {
    " All",    " Others (None)", "Arrow",    "BackGround",     "Ball", "Banner", "Box",
    "Bubbles", "Clock",          "Computer", "Digital Matrix", "Fire", "Flash",  "Flower",
    "Fly",     "Girl",           "Intro",    "Letter",         "Line", "Man",    "Navigation",
    "Panel",   "Snow",           "Website",
};

// Captions marked this way have been withdrawn from the pickers.
constexpr std::string_view kWithdrawnMark = "DELETED";

constexpr char UpperAscii(char c) {
    // Only a to z change, 32 being the ASCII distance between the cases; other bytes pass through
    // whatever the locale.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) {
        return false;
    }
    // Tries every start position, so a match may lie inside a longer word: "Man" is found in
    // "Woman".
    for (size_t start = 0; start + part.size() <= text.size(); ++start) {
        size_t i = 0;
        while (i < part.size() && UpperAscii(text[start + i]) == UpperAscii(part[i])) {
            ++i;
        }
        if (i == part.size()) {
            return true;
        }
    }
    return false;
}

// The two entries before this are not caption words and must stay out of the text search.
constexpr int32_t kFirstNamedCategory = 2;

int32_t FirstNamedCategoryIn(std::string_view caption) {
    for (int32_t category = kFirstNamedCategory; category < int32_t(kCategories.size());
         ++category) {
        if (ContainsIgnoringCase(caption, kCategories[category])) {
            return category;
        }
    }
    return -1;
}

}  // namespace

std::span<const std::string_view> EffectCategories() {
    return kCategories;
}

bool EffectInCategory(std::string_view caption, int32_t category) {
    // The withdrawn mark is tested before the category is, so even " All" leaves such captions
    // out.
    if (category < 0 || category >= int32_t(kCategories.size()) ||
        ContainsIgnoringCase(caption, kWithdrawnMark)) {
        return false;
    }
    if (category == kAllEffectsCategory) {
        return true;
    }
    if (category == kOtherEffectsCategory) {
        // "None" names no category, so item 0 is listed here as well as under " All".
        return FirstNamedCategoryIn(caption) < 0;
    }
    return ContainsIgnoringCase(caption, kCategories[category]);
}

std::vector<TEffectItem> EffectItemsInCategory(int32_t slot, int32_t category) {
    std::vector<TEffectItem> items;
    for (const TEffectItem& item : EffectItems(slot)) {
        if (EffectInCategory(item.Caption, category)) {
            items.push_back(item);
        }
    }
    return items;
}

int32_t EffectCategoryOf(std::string_view caption) {
    // Unlike the filter, this ignores the withdrawn mark and still assigns such a caption a
    // category.
    const int32_t category = FirstNamedCategoryIn(caption);
    return category < 0 ? kOtherEffectsCategory : category;
}

}  // namespace brv
