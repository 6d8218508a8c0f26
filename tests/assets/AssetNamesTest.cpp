// The name table against the program's own lists: every movie the program looks up by name is
// generated, and every generated program resource is one that some list names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "AssetTable.h"
#include "project/catalogue/ButtonStyles.h"
#include "project/catalogue/EffectCatalogue.h"
#include "project/catalogue/LoaderAndSoundLists.h"
#include "project/catalogue/MemoPanels.h"
#include "project/catalogue/MouseEffects.h"

namespace brv::gen {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can have outside ASCII.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Lower-case names of the rows of the kinds asked for.
std::set<std::string> RowNames(std::initializer_list<TKind> kinds) {
    // Being a set, this folds names that become equal in lower case, so comparing against it shows
    // which names exist but not whether a row is repeated.
    std::set<std::string> names;
    for (const TAssetRow& row : AssetRows()) {
        if (std::find(kinds.begin(), kinds.end(), row.Kind) != kinds.end()) {
            names.insert(Lower(row.Name));
        }
    }
    return names;
}

// Cuts four characters without looking at them, so it relies on a name with an extension such as
// ".swf": "Loader1.swf" becomes "loader1".
std::string WithoutSwf(const std::string& file) {
    return Lower(file.substr(0, file.size() - 4));
}

TEST(AssetNames, EveryCatalogueEffectIsGeneratedAndNothingElse) {
    std::set<std::string> catalogue;
    for (std::string_view name : EffectResourceNames()) {
        catalogue.insert(Lower(name));
    }
    // The fixed count catches an entry dropped from the catalogue and the table together, which
    // the comparison of the two sets would pass.
    EXPECT_EQ(catalogue.size(), 630u);
    // Equality of the sets works both ways: a catalogue name without a row fails, and so does a
    // row that the catalogue does not name.
    EXPECT_EQ(catalogue, RowNames({TKind::Catalogue}));
}

TEST(AssetNames, MouseEffectsAreGeneratedAsPointerFollowers) {
    // Starts at 1 because entry 0 has no movie to look for; the count includes it, so the last
    // index is the count less one.
    for (int32_t i = 1; i < kMouseEffectCount; ++i) {
        const std::string name = MouseEffectName(i);
        SCOPED_TRACE(name);
        // Stays null when no row matches, and the ASSERT below then ends the test before the
        // pointer is used.
        const TAssetRow* row = nullptr;
        for (const TAssetRow& r : AssetRows()) {
            if (Lower(r.Name) == Lower(name))
                row = &r;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Family, TFamily::Follower);
        EXPECT_EQ(row->Ship, TShip::Resource);  // looked up as a program resource only
    }
}

TEST(AssetNames, ButtonStylesAndTheirOverLooksMatchBothWays) {
    std::set<std::string> up, over;
    // The first style is left out here and in the second loop, so it is not expected to have a
    // row.
    for (const TButtonStyle& style : ButtonStyles().subspan(1)) {
        up.insert(Lower(style.Name));
        // Just the styles with an over look add a name, so a ButtonOver row for a style without
        // one makes the comparison below fail.
        if (style.HasOver) {
            over.insert(Lower(style.OverName()));
        }
    }
    EXPECT_EQ(up, RowNames({TKind::ButtonUp}));
    EXPECT_EQ(over, RowNames({TKind::ButtonOver}));
    // The two looks of a style share their size.
    for (const TButtonStyle& style : ButtonStyles().subspan(1)) {
        const TAssetRow* row = FindAssetRow(style.Name);
        ASSERT_NE(row, nullptr) << style.Name;
        EXPECT_EQ(row->Width, style.Width) << style.Name;
        EXPECT_EQ(row->Height, style.Height) << style.Name;
        // The over look is measured against the up row, which has already been checked against the
        // style's own size.
        if (style.HasOver) {
            const TAssetRow* overRow = FindAssetRow(style.OverName());
            ASSERT_NE(overRow, nullptr) << style.OverName();
            EXPECT_EQ(overRow->Width, row->Width);
            EXPECT_EQ(overRow->Height, row->Height);
        }
    }
}

TEST(AssetNames, MemoPanelsMatchBothWays) {
    std::set<std::string> panels;
    // Panel 0 is skipped like entry 0 of the other numbered lists, so a generated row for it would
    // show up as a surplus name.
    for (int32_t i = 1; i < kMemoPanelCount; ++i) {
        panels.insert(Lower(MemoPanelResource(i)));
    }
    EXPECT_EQ(panels, RowNames({TKind::MemoPanel}));
}

// These lists give file names while the rows have bare names, hence the trip through WithoutSwf
// before comparing.
TEST(AssetNames, PreloadersAndSoundControlsAreTheListsFiles) {
    std::set<std::string> loaders, controls;
    for (int32_t i = 1; i < kPreloaderCount; ++i) {
        loaders.insert(WithoutSwf(PreloaderFileName(i)));
    }
    for (int32_t i = 1; i < kSoundControlCount; ++i) {
        controls.insert(WithoutSwf(SoundControlFileName(i)));
    }
    EXPECT_EQ(loaders, RowNames({TKind::Preloader}));
    EXPECT_EQ(controls, RowNames({TKind::SoundControl}));
}

TEST(AssetNames, NamesAreUniqueWithoutRegardToCase) {
    // Resources are matched without regard to case: two rows differing only in case would clash.
    std::set<std::string> seen;
    for (const TAssetRow& row : AssetRows()) {
        // insert reports false in its second member when the path is already there. The shipped
        // path is compared, not the name, so two rows may share a name if their paths differ.
        EXPECT_TRUE(seen.insert(Lower(ShippedPath(row))).second) << row.Name;
    }
}

}  // namespace
}  // namespace brv::gen
