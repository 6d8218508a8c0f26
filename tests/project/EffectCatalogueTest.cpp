// The effect catalogue: its tables against the asset set's own list of effect movies, the slot
// lists built from them, and the category filter of the pickers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/catalogue/EffectCatalogue.h"

namespace brv {
namespace {

// Writes a placement in the form used by the last column of the test data, with only the fields
// that matter for its kind. The stream prints a factor of 1.0 as "1", so the data file must spell
// numbers that way too.
std::string PlacementText(const TEffectPlacement& p) {
    std::ostringstream out;
    switch (p.Kind) {
        case EEffectPlacement::Single:
            out << "single " << p.DepthBase << ' ' << p.Factor;
            break;
        case EEffectPlacement::Trail:
            out << "trail";
            break;
        case EEffectPlacement::Ring:
            out << "ring " << p.Range << ' ' << p.Width << ' ' << p.Height;
            break;
        case EEffectPlacement::Follower:
            out << "follower " << p.Width << ' ' << p.Height;
            break;
        case EEffectPlacement::Banner:
            out << "banner";
            break;
        case EEffectPlacement::Spider:
            out << "spider";
            break;
        case EEffectPlacement::WaterWave:
            out << "waterwave";
            break;
    }
    return out.str();
}

// Any name but the first two gives the extended table. Rows are counted under the name found in
// the file, so a misspelled one is missing from the totals checked at the end.
std::span<const TEffectEntry> TableNamed(const std::string& name) {
    if (name == "slot1") {
        return SlotOneEffects();
    }
    if (name == "slot23") {
        return SlotTwoThreeEffects();
    }
    return ExtendedEffects();
}

// The asset set's list of effect movies names every entry of the three tables with its caption,
// movie and placement; a copy of it lives beside the tests.
TEST(EffectCatalogue, TablesMatchTheAssetSetList) {
    // BRV_SOURCE_DIR must be a string literal, since it is joined to the path by the compiler.
    std::ifstream file(BRV_SOURCE_DIR "/tests/data/catalogue/effect_entries.tsv");
    ASSERT_TRUE(file) << "missing test data";
    std::string line;
    std::map<std::string, size_t> rowsPerTable;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream fields(line);
        // Splitting this way yields no cell after a trailing tab, so a row whose last column is
        // empty has four cells and stops at the check below.
        for (std::string cell; std::getline(fields, cell, '\t');) {
            cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 5u) << line;
        const std::span<const TEffectEntry> table = TableNamed(cells[0]);
        const size_t entry = std::stoul(cells[1]);
        // Entries count from 1 in the file. Both bounds are ASSERTs because the row is used as an
        // index next, and entry 0 would wrap round to a huge one.
        ASSERT_GE(entry, 1u) << line;
        ASSERT_LE(entry, table.size()) << line;
        const TEffectEntry& actual = table[entry - 1];
        EXPECT_EQ(actual.Caption, cells[2]) << line;
        EXPECT_EQ(actual.Resource, cells[3]) << line;
        EXPECT_EQ(PlacementText(actual.Placement), cells[4]) << line;
        ++rowsPerTable[cells[0]];
    }
    // Without these totals an empty or shortened data file would pass, since the loop checks only
    // the rows it finds.
    EXPECT_EQ(rowsPerTable["slot1"], 296u);
    EXPECT_EQ(rowsPerTable["slot23"], 274u);
    EXPECT_EQ(rowsPerTable["extended"], 335u);
}

// One expected item of a slot's list. An empty Resource means the item has no effect, as with
// "None" and indexes past the end.
struct TItemCase {
    int32_t Slot;
    int32_t Index;
    std::string_view Caption;
    std::string_view Resource;
};

class EffectListItems : public testing::TestWithParam<TItemCase> {};

TEST_P(EffectListItems, CaptionAndResource) {
    const TItemCase& c = GetParam();
    EXPECT_EQ(EffectCaption(c.Slot, c.Index), c.Caption);
    EXPECT_EQ(EffectResourceName(c.Slot, c.Index), c.Resource);
    // The pointer must agree with the name: null exactly where the resource is empty.
    EXPECT_EQ(FindEffect(c.Slot, c.Index) != nullptr, !c.Resource.empty());
}

// A slot's list is "None", its own table, then the extended one. Slot 1 has 296 entries of its
// own, so 297 is the first extended entry and 296 + 335 = 631 the last. Slots 2 and 3 have 274, so
// theirs ends at 609. A negative index reads as "None", one past the end as empty text.
INSTANTIATE_TEST_SUITE_P(
    SlotLists, EffectListItems,
    testing::Values(TItemCase{1, 0, "None", ""}, TItemCase{1, -3, "None", ""},
                    TItemCase{1, 1, "Boom Fire", "boomfire"},
                    TItemCase{1, 296, "Fire (WithoutSound)", "fire_withoutsound"},
                    TItemCase{1, 297, "Digital Matrix Random Chars", "matrixrandomchars"},
                    TItemCase{1, 631, "Mangirl6", "Mangirl6"}, TItemCase{1, 632, "", ""},
                    TItemCase{2, 0, "None", ""}, TItemCase{2, 4, "Water Wave", "waterwave"},
                    TItemCase{2, 274, "Zentrova29", "zentrova29"},
                    TItemCase{2, 275, "Digital Matrix Random Chars", "matrixrandomchars"},
                    TItemCase{3, 609, "Mangirl6", "Mangirl6"}, TItemCase{3, 610, "", ""},
                    // Extended captions whose movie belongs to another caption.
                    TItemCase{1, 296 + 60, "Line20", "line10"},
                    TItemCase{2, 274 + 70, "Line30", "line20"}));

TEST(EffectCatalogue, ListSizesAndItems) {
    // One for "None" plus both tables: 1 + 296 + 335 = 632, and 1 + 274 + 335 = 610 for the other
    // slots.
    EXPECT_EQ(EffectListSize(1), 632);
    EXPECT_EQ(EffectListSize(2), 610);
    EXPECT_EQ(EffectListSize(3), 610);
    const std::vector<TEffectItem> items = EffectItems(3);
    ASSERT_EQ(items.size(), 610u);
    for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_EQ(items[i].Index, int32_t(i));
        // Items of slot 3 are compared with captions of slot 2, since the two slots share one
        // list.
        ASSERT_EQ(items[i].Caption, EffectCaption(2, int32_t(i)));
    }
}

TEST(EffectCatalogue, ExtendedEntriesArePlacedOnceAtFullSize) {
    for (const TEffectEntry& entry : ExtendedEffects()) {
        EXPECT_EQ(entry.Placement.Kind, EEffectPlacement::Single) << entry.Caption;
        EXPECT_EQ(entry.Placement.DepthBase, 500) << entry.Caption;
        EXPECT_EQ(entry.Placement.Factor, 1.0) << entry.Caption;
    }
}

TEST(EffectCatalogue, AThumbnailClickSelectsTheFirstItemWithThatCaption) {
    // "Bubbles4" occurs twice in slot 1, at 315 and 460, so a search by caption cannot reach the
    // second. Both slots find the same extended entry, number 19: 296 + 19 = 315 and 274 + 19 =
    // 293.
    EXPECT_EQ(FirstEffectWithCaption(1, "Bubbles4"), 315);
    EXPECT_EQ(EffectCaption(1, 460), "Bubbles4");
    EXPECT_EQ(FirstEffectWithCaption(2, "Bubbles4"), 293);
    EXPECT_EQ(FirstEffectWithCaption(1, "None"), 0);
    // Not found is -1, because 0 is a real answer, the item "None".
    EXPECT_EQ(FirstEffectWithCaption(1, "snow"), -1);  // captions compare case-sensitively
    EXPECT_EQ(FirstEffectWithCaption(2, "Snow"), 1);
}

TEST(EffectCatalogue, ThumbnailNames) {
    // "None" and an index past the end share one picture; other items use "mc" followed by the
    // resource name.
    EXPECT_EQ(EffectThumbnailName(1, 0), "mc_thumb\\delete2.gif");
    EXPECT_EQ(EffectThumbnailName(1, 3), "mc_thumb\\mcsnow.gif");
    EXPECT_EQ(EffectThumbnailName(2, 275), "mc_thumb\\mcmatrixrandomchars.gif");
    EXPECT_EQ(EffectThumbnailName(2, 9999), "mc_thumb\\delete2.gif");
}

TEST(EffectCatalogue, ResourceNamesAreDistinctAndComplete) {
    const std::vector<std::string_view> names = EffectResourceNames();
    // The set has as many members as the list only if no name is repeated.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.front(), "boomfire");
    // One movie per name: the slot-2/3 table adds only "waterwave" to slot 1's movies, and two
    // extended captions share a movie with another ("Line20" with "Line10", the second "Bubbles4").
    EXPECT_EQ(names.size(), 296u + 1u + 335u - 2u);
}

// A wrong slot throws, while a wrong index gives empty text. The slot is checked even for index 0,
// which needs no table.
TEST(EffectCatalogue, UnknownSlotIsRefused) {
    EXPECT_THROW(EffectListSize(0), std::invalid_argument);
    EXPECT_THROW(EffectResourceName(4, 1), std::invalid_argument);
    EXPECT_THROW(EffectCaption(0, 0), std::invalid_argument);
}

// The views are used after the item list is gone, as some callers pass a temporary. This needs
// captions that refer to text outliving the list, not strings owned by the items.
std::vector<std::string_view> CaptionsOf(const std::vector<TEffectItem>& items) {
    std::vector<std::string_view> captions;
    for (const TEffectItem& item : items) {
        captions.push_back(item.Caption);
    }
    return captions;
}

// Looks the category up by its exact name, so the tests do not depend on positions in the list. An
// unknown name throws, which keeps a typing error from passing as a category.
int32_t CategoryNamed(std::string_view name) {
    const std::span<const std::string_view> categories = EffectCategories();
    for (size_t i = 0; i < categories.size(); ++i) {
        if (categories[i] == name) {
            return int32_t(i);
        }
    }
    throw std::out_of_range(std::string(name));
}

TEST(EffectCategories, TheDropDownItems) {
    const std::span<const std::string_view> categories = EffectCategories();
    ASSERT_EQ(categories.size(), 24u);
    EXPECT_EQ(categories[kAllEffectsCategory], " All");
    EXPECT_EQ(categories[kOtherEffectsCategory], " Others (None)");
    // The leading space in " All" and " Others (None)" sorts them before the letters, which keeps
    // the two special items on top of an ordered list.
    EXPECT_TRUE(std::is_sorted(categories.begin(), categories.end()));
}

TEST(EffectCategories, FilterBySubstringIgnoringCase) {
    // The name may stand anywhere in the caption, so "Two Bird Fly" and "Flybox4" both belong.
    // "Fire Fly" is listed here although its single category, tested further down, is "Fire".
    const auto fly = CaptionsOf(EffectItemsInCategory(2, CategoryNamed("Fly")));
    for (std::string_view caption :
         {"Fire Fly", "Fly Line", "Fly Box", "Flybox4", "Two Bird Fly"}) {
        EXPECT_NE(std::find(fly.begin(), fly.end(), caption), fly.end()) << caption;
    }
    const auto background = CaptionsOf(EffectItemsInCategory(1, CategoryNamed("BackGround")));
    EXPECT_NE(std::find(background.begin(), background.end(), "Background9"), background.end());
    EXPECT_EQ(std::find(background.begin(), background.end(), "None"), background.end());
}

TEST(EffectCategories, AllAndOthers) {
    // The full list, "None" included, so it equals EffectListSize(1).
    EXPECT_EQ(EffectItemsInCategory(1, kAllEffectsCategory).size(), 632u);
    const std::vector<TEffectItem> others = EffectItemsInCategory(1, kOtherEffectsCategory);
    // ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(others.empty());
    EXPECT_EQ(others.front().Index, 0);  // "None" names no category
    // The filter and EffectCategoryOf must agree: what is listed under others has no named
    // category.
    for (const TEffectItem& item : others) {
        EXPECT_EQ(EffectCategoryOf(item.Caption), kOtherEffectsCategory) << item.Caption;
    }
    const auto captions = CaptionsOf(others);
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Cloud"), captions.end());
    EXPECT_EQ(std::find(captions.begin(), captions.end(), "Snow2"), captions.end());
}

TEST(EffectCategories, WithdrawnCaptionsAndUnknownCategoriesListNothing) {
    // "DELETED" in a caption hides the effect even from the category that lists everything else.
    EXPECT_FALSE(EffectInCategory("Snow DELETED", kAllEffectsCategory));
    EXPECT_FALSE(EffectInCategory("Snow DELETED", CategoryNamed("Snow")));
    // With 24 categories the valid indexes are 0 to 23, and others simply match nothing instead of
    // throwing.
    EXPECT_FALSE(EffectInCategory("Snow", 24));
    EXPECT_FALSE(EffectInCategory("Snow", -1));
}

TEST(EffectCategories, OneCategoryPerEffect) {
    // "Fire Fly" contains two category names but gets one answer, "Fire", which comes before "Fly"
    // in the sorted list.
    EXPECT_EQ(EffectCategories()[EffectCategoryOf("Fire Fly")], "Fire");
    EXPECT_EQ(EffectCategories()[EffectCategoryOf("Banner Happy Cat")], "Banner");
    EXPECT_EQ(EffectCategories()[EffectCategoryOf("Letter_A")], "Letter");
    EXPECT_EQ(EffectCategoryOf("Cloud"), kOtherEffectsCategory);
}

}  // namespace
}  // namespace brv
