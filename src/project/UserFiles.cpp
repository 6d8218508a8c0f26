/*
 * Turns kept file names back into paths on disk, and chosen paths into the names to keep. Both
 * finders run the same lookup and differ only in which folder it tries first, so a name present in
 * both folders can give two different files. The non-regular-file check repeats the same name
 * rules but answers false where the lookup throws.
 */
#include "project/UserFiles.h"

#include <system_error>

#include "project/AssetPath.h"
#include "project/ProjectError.h"

namespace brv {
namespace {

enum class TLookupOrder { NameFirst, FolderFirst };

// The error_code overload makes a failed query count as "not found" instead of throwing.
std::optional<std::filesystem::path> FindAbsolute(const std::string& name) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) {
        return std::filesystem::path(name);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Lookup(const TProgramFolder& folder, std::string_view name,
                                            TAssetFolder assetFolder, TLookupOrder order) {
    const std::string slashed = WithForwardSlashes(name);
    if (slashed.empty()) {
        return std::nullopt;
    }
    if (IsRootedName(slashed)) {
        // A full path: only this system's own absolute paths can exist here.
        return slashed.starts_with('/') ? FindAbsolute(slashed) : std::nullopt;
    }
    // Throws AssetError for a refused name before either folder is searched, and both public
    // finders let it through to their caller.
    const std::filesystem::path relative = SafeRelativePath(slashed, "user file");
    const std::filesystem::path first =
        order == TLookupOrder::NameFirst ? folder.Root() : folder.Folder(assetFolder);
    const std::filesystem::path second =
        order == TLookupOrder::NameFirst ? folder.Folder(assetFolder) : folder.Root();
    if (auto found = FindFileInFolder(first, relative)) {
        return found;
    }
    return FindFileInFolder(second, relative);
}

}  // namespace

std::optional<std::filesystem::path> FindUserFile(const TProgramFolder& folder,
                                                  std::string_view name, TAssetFolder assetFolder) {
    return Lookup(folder, name, assetFolder, TLookupOrder::NameFirst);
}

std::optional<std::filesystem::path> FindPreviewPicture(const TProgramFolder& folder,
                                                        std::string_view name) {
    return Lookup(folder, name, TAssetFolder::Photos, TLookupOrder::FolderFirst);
}

bool NamesNonRegularFile(const TProgramFolder& folder, std::string_view name,
                         TAssetFolder assetFolder) {
    const std::string slashed = WithForwardSlashes(name);
    if (slashed.empty() || (IsRootedName(slashed) && !slashed.starts_with('/'))) {
        return false;
    }
    const auto isOther = [](const std::filesystem::path& path) {
        std::error_code ec;
        return std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec);
    };
    if (slashed.starts_with('/')) {
        return isOther(slashed);
    }
    std::filesystem::path relative;
    try {
        relative = SafeRelativePath(slashed, "user file");
    } catch (const AssetError&) {
        return false;
    }
    return isOther(folder.Root() / relative) || isOther(folder.Folder(assetFolder) / relative);
}

std::string StoreUserFileName(const TProgramFolder& folder, std::string_view path,
                              TAssetFolder assetFolder) {
    // The closing slash keeps a sibling folder out: with the prefix "/app/photos/",
    // "/app/photos2/a.jpg" stays a full path. The size test keeps a path equal to the prefix from
    // becoming an empty name.
    const std::string prefix = folder.Folder(assetFolder).string() + "/";
    if (path.size() > prefix.size() && path.starts_with(prefix)) {
        return std::string(path.substr(prefix.size()));
    }
    return std::string(path);
}

}  // namespace brv
