// The movie pickers' table: which list controls are pickers, which movie each item previews (and
// is pictured from), and that the program folder the build stages has every one of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "project/ProgramFolder.h"
#include "project/catalogue/ButtonStyles.h"
#include "project/catalogue/PickerMovies.h"

using namespace brv;

namespace {

// An empty Kind means the name must not be taken for a picker at all.
struct TListCase {
    const char* Control;
    std::optional<TPickerKind> Kind;
};

// The rows sit on the edges of the number suffix. buttonindex needs one and takes 8 but not 9,
// while buttonmemoeffect is a picker both bare and with 7, but not with 12.
const TListCase kListCases[] = {
    {"buttonindex1", TPickerKind::ButtonStyle},
    {"buttonindex8", TPickerKind::ButtonStyle},
    {"buttonindex9", std::nullopt},
    {"buttonindex", std::nullopt},
    {"buttonmemoeffect", TPickerKind::MemoPanel},
    {"buttonmemoeffect7", TPickerKind::MemoPanel},
    {"buttonmemoeffect12", std::nullopt},
    {"photoborderindex", TPickerKind::Border},
    {"buttonimagebordereffect", TPickerKind::Border},
    {"slideshoweffect", TPickerKind::Transition},
    {"TextEffectID", TPickerKind::TextEffect},
    {"TextEffectID2", std::nullopt},
    {"MouseASindex", std::nullopt},
};

TEST(PickerMoviesTest, ListControlsNameTheirKind) {
    for (const TListCase& c : kListCases) {
        EXPECT_EQ(PickerKindOfList(c.Control), c.Kind) << c.Control;
    }
}

// One item of a picker and the movie expected for it. File is compared only when Folder is set, so
// rows without a movie leave it empty.
struct TItemCase {
    TPickerKind Kind;
    int32_t Index;
    std::optional<TAssetFolder> Folder;  // nothing: the item has no movie
    std::string File;
};

// Rows come in pairs around the ends of a kind's range: the last item with a movie, then the first
// index past it. Border files are numbered from the third item after "None"-like entries, so the
// file number is the index minus 2: item 3 gives 1.swf and item 13 gives 11.swf.
const TItemCase kItemCases[] = {
    {TPickerKind::ButtonStyle, 0, std::nullopt, ""},  // "None"
    {TPickerKind::ButtonStyle, 1, TAssetFolder::Resources, FindButtonStyle(1)->Name + ".swf"},
    {TPickerKind::ButtonStyle, kButtonStyleCount - 1, TAssetFolder::Resources,
     FindButtonStyle(kButtonStyleCount - 1)->Name + ".swf"},
    {TPickerKind::ButtonStyle, kButtonStyleCount, std::nullopt, ""},
    {TPickerKind::MemoPanel, 0, std::nullopt, ""},  // "Shadow Only" is drawn
    {TPickerKind::MemoPanel, 1, TAssetFolder::Resources, "panel1_p.swf"},
    {TPickerKind::MemoPanel, 69, TAssetFolder::Resources, "panel69_p.swf"},
    {TPickerKind::MemoPanel, 70, std::nullopt, ""},
    {TPickerKind::Border, 2, std::nullopt, ""},  // "Random Color Border" is drawn
    {TPickerKind::Border, 3, TAssetFolder::AlbumBorder, "1.swf"},
    {TPickerKind::Border, 13, TAssetFolder::AlbumBorder, "11.swf"},
    {TPickerKind::Border, 14, std::nullopt, ""},
    {TPickerKind::Transition, 0, TAssetFolder::PrevSwf, "album0.swf"},
    {TPickerKind::Transition, 7, TAssetFolder::PrevSwf, "album7.swf"},
    {TPickerKind::Transition, -1, std::nullopt, ""},
    {TPickerKind::TextEffect, 10, TAssetFolder::PrevSwf, "text10.swf"},
    {TPickerKind::TextEffect, 11, std::nullopt, ""},
};

TEST(PickerMoviesTest, ItemsNameTheMovieTheyPreview) {
    for (const TItemCase& c : kItemCases) {
        const auto movie = PickerItemMovie(c.Kind, c.Index);
        SCOPED_TRACE(std::string(PickerInfo(c.Kind).PictureFolder) + " item " +
                     std::to_string(c.Index));
        // This has to be an ASSERT: when only the movie is present, going on would dereference an
        // empty Folder.
        ASSERT_EQ(movie.has_value(), c.Folder.has_value());
        if (movie) {
            EXPECT_EQ(movie->Folder, *c.Folder);
            EXPECT_EQ(movie->File, c.File);
        }
    }
}

TEST(PickerMoviesTest, PicturesLieInTheirKindsFolder) {
    EXPECT_EQ(PickerPictureFile(TPickerKind::Border, 3), "mc_thumb/pickers/borders/3.png");
    for (const TPickerInfo& info : PickerKinds()) {
        // Comparing addresses shows that the lookup returns the table's own entry and not a copy.
        // It also fails if two entries share a Kind, since one lookup cannot return both.
        EXPECT_EQ(&PickerInfo(info.Kind), &info);
        EXPECT_GT(info.CellWidth, 0);
        EXPECT_GT(info.CaptionLines, 0);
    }
}

// The table and the asset generator agree: the staged program folder has every item's movie.
TEST(PickerMoviesTest, TheProgramFolderHasEveryItemsMovie) {
    const TProgramFolder folder(BRV_APP_DIR);
    // Only the Resources folder decides about skipping. Once it exists, a movie lacking in another
    // asset folder is a failure and not a skip.
    if (!std::filesystem::is_directory(folder.Folder(TAssetFolder::Resources))) {
        GTEST_SKIP() << "the asset set is not staged in " << BRV_APP_DIR;
    }
    for (const TPickerInfo& info : PickerKinds()) {
        for (int32_t index = 0; index < info.Count; ++index) {
            // Items without a movie, such as button style 0, are passed over here; the item table
            // above pins which those are.
            if (const auto movie = PickerItemMovie(info.Kind, index)) {
                EXPECT_TRUE(folder.FindAsset(movie->Folder, movie->File))
                    << movie->File << " of " << info.PictureFolder;
            }
        }
    }
}

}  // namespace
