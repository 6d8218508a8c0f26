/*
 * Edits the project's photo list and finds the files for the dialog's previews. Each edit works on
 * a local copy of the list and takes effect only when SetItems writes it back, so a rejected index
 * leaves the project as it was. The preview functions only work out paths and change nothing in
 * the project.
 */
#include "compose/slideshow/PhotoList.h"

#include <algorithm>

#include "compose/TextOrder.h"
#include "compose/slideshow/PhotoFrames.h"
#include "compose/slideshow/Transitions.h"
#include "project/Project.h"
#include "project/UserFiles.h"

namespace brv {

namespace {

constexpr std::string_view kPhotoList = "photogallerygrid";

// The index is signed, so that -1 for no selection is refused and not turned into a huge position.
bool InRange(const TItemList& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size());
}

}  // namespace

int AddPhotos(TProject& project, const TProgramFolder& folder,
              const std::vector<std::string>& files) {
    TItemList items = project.GetItems(kPhotoList);
    int added = 0;
    for (const std::string& file : files) {
        if (!SortsAfterBlank(file)) {
            continue;
        }
        std::string entry = StoreUserFileName(folder, file, TAssetFolder::Photos);
        // Cut before the duplicate check, so that entries are compared as they are stored. Two
        // paths that agree in their first 1000 characters count as the same photo.
        entry.resize(std::min(entry.size(), kMaxPhotoEntryLength));
        if (std::find(items.begin(), items.end(), entry) != items.end()) {
            continue;
        }
        items.push_back(std::move(entry));
        ++added;
    }
    project.SetItems(kPhotoList, items);
    return added;
}

void RemovePhoto(TProject& project, int index) {
    TItemList items = project.GetItems(kPhotoList);
    if (!InRange(items, index)) {
        return;
    }
    items.erase(items.begin() + index);
    project.SetItems(kPhotoList, items);
}

void RemoveAllPhotos(TProject& project) {
    project.SetItems(kPhotoList, {});
}

bool MovePhoto(TProject& project, int from, int to) {
    TItemList items = project.GetItems(kPhotoList);
    if (!InRange(items, from) || !InRange(items, to)) {
        return false;
    }
    std::string moved = std::move(items[static_cast<size_t>(from)]);
    items.erase(items.begin() + from);
    // The target counts in the list after the removal: moving A from 0 to 2 in A B C D leaves B C
    // D and then gives B C A D. A move to the last index inserts at the end.
    items.insert(items.begin() + to, std::move(moved));
    project.SetItems(kPhotoList, items);
    return true;
}

std::optional<std::filesystem::path> PhotoPreviewFile(const TProgramFolder& folder,
                                                      const std::string& entry) {
    return FindPreviewPicture(folder, entry);
}

std::filesystem::path PreviewPlaceholderFile(const TProgramFolder& folder) {
    return folder.WorkingFile("demo.swf");
}

std::optional<std::filesystem::path> TransitionPreviewFile(const TProgramFolder& folder,
                                                           int32_t item) {
    // A negative item, as with no selection, gives no file.
    if (item < kTransitionNone || item > kTransparencyLine2) {
        return std::nullopt;
    }
    return folder.AssetPath(TAssetFolder::PrevSwf, "album" + std::to_string(item) + ".swf");
}

std::optional<std::filesystem::path> BorderPreviewFile(const TProgramFolder& folder, int32_t item) {
    // Also keeps BorderMovieFileName within 1.swf to 11.swf.
    if (!BorderMovieOf(item)) {
        return std::nullopt;
    }
    return folder.AssetPath(TAssetFolder::AlbumBorder, BorderMovieFileName(item));
}

}  // namespace brv
