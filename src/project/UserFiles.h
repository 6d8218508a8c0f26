#pragma once
// Files that the user chose (pictures, sounds): how their names are kept in the project and found
// again. A file inside the asset folder (photos, sound) is kept as its path relative to that
// folder, any other file as its full path.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "project/ProgramFolder.h"

namespace brv {

// The file a kept name stands for: the name itself when that file exists (a relative name counts
// from the program folder), else the name inside `assetFolder`; nothing when neither exists, for
// an empty name, and for a drive path of another system. Relative names are looked up again
// without regard to case; one that would leave its folder ("..") is refused with AssetError.
std::optional<std::filesystem::path> FindUserFile(const TProgramFolder& folder,
                                                  std::string_view name, TAssetFolder assetFolder);

// The same lookup with the asset folder first: how a loaded project finds the pictures of its
// preview boxes (the static image, the page background, the letter picture fill).
std::optional<std::filesystem::path> FindPreviewPicture(const TProgramFolder& folder,
                                                        std::string_view name);

// True when the kept name, taken as the lookups take it (a full path, or a name inside the program
// folder or inside `assetFolder`), stands for something that is there but is no regular file: a
// folder or a device. The lookups pass over such entries; a message should say why.
bool NamesNonRegularFile(const TProgramFolder& folder, std::string_view name,
                         TAssetFolder assetFolder);

// The text kept for a file chosen in an open dialog: its path relative to `assetFolder` when it
// lies inside it ("<program>/photos/summer/a.jpg" -> "summer/a.jpg"), else the path unchanged.
std::string StoreUserFileName(const TProgramFolder& folder, std::string_view path,
                              TAssetFolder assetFolder);

}  // namespace brv
