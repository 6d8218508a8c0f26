#pragma once
// The slideshow dialog's operations that are not widgets: editing the photo list ("Add New",
// "Remove", "Remove All", moving a photo) and the files its preview players and picture show.
// The dialog calls these on the project; they never touch a widget.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project/ProgramFolder.h"

namespace brv {

class TProject;

// The longest list entry kept.
constexpr size_t kMaxPhotoEntryLength = 1000;

// "Add New": appends the chosen files in order. A file inside the photos folder is kept as its
// path below that folder, any other as its full path (at most 1000 characters). Files that are
// blank, or whose entry is already in the list, are skipped. Returns how many were added.
int AddPhotos(TProject& project, const TProgramFolder& folder,
              const std::vector<std::string>& files);
// "Remove": the photo at `index`; nothing for an index outside the list (no selection is -1).
void RemovePhoto(TProject& project, int index);
// "Remove All".
void RemoveAllPhotos(TProject& project);
// Moves the photo at `from` to `to` (the photos between shift by one); false when either index
// lies outside the list.
bool MovePhoto(TProject& project, int from, int to);

// The picture a list entry shows in the preview: the entry inside the photos folder, else the
// entry as a path; nothing when neither exists.
std::optional<std::filesystem::path> PhotoPreviewFile(const TProgramFolder& folder,
                                                      const std::string& entry);
// The placeholder movie the preview players load first, so that the next movie really reloads.
std::filesystem::path PreviewPlaceholderFile(const TProgramFolder& folder);
// The transition preview for a transition item: prevswf/album<item>.swf (item 0 "None" has one
// too); nothing without a selection.
std::optional<std::filesystem::path> TransitionPreviewFile(const TProgramFolder& folder,
                                                           int32_t item);
// The border preview: the border movie of items 3 to 13; nothing for the others (the
// placeholder alone shows).
std::optional<std::filesystem::path> BorderPreviewFile(const TProgramFolder& folder, int32_t item);

}  // namespace brv
