/*
 * Maps asset folder kinds and file names to paths below one absolute root. Names that come in as
 * text go through SafeRelativePath before they are joined to a folder, so a new method taking a
 * name must do the same. Lookups rely on FindFileInFolder, and only EnsureTempFolder creates
 * anything on disk.
 */
#include "project/ProgramFolder.h"

#include <array>
#include <string>
#include <system_error>

#include "project/AssetPath.h"
#include "project/ProjectError.h"

namespace brv {
namespace {

struct TFolderName {
    TAssetFolder Folder;
    std::string_view Name;
};

// FolderName indexes this table by the enumerator's value instead of searching it, so the rows
// must keep the order of TAssetFolder: AlbumBorder has the value 3 and must stay in row 3.
constexpr std::array<TFolderName, 9> kFolderNames = {{
    {TAssetFolder::DefaultTemplate, "default_template"},
    {TAssetFolder::McThumb, "mc_thumb"},
    {TAssetFolder::Resources, "resources"},
    {TAssetFolder::AlbumBorder, "albumboader"},
    {TAssetFolder::PrevSwf, "prevswf"},
    {TAssetFolder::Photos, "photos"},
    {TAssetFolder::Sound, "sound"},
    {TAssetFolder::Temp, "temp"},
    {TAssetFolder::Images, "images"},
}};

}  // namespace

// The current directory is consulted once, here, so a later change of it does not move the folder.
// Normalising is purely textual and needs no existing path.
TProgramFolder::TProgramFolder(const std::filesystem::path& root)
    : root_(std::filesystem::absolute(root).lexically_normal()) {}

std::string_view TProgramFolder::FolderName(TAssetFolder folder) {
    return kFolderNames[static_cast<size_t>(folder)].Name;
}

std::filesystem::path TProgramFolder::Folder(TAssetFolder folder) const {
    return root_ / FolderName(folder);
}

std::filesystem::path TProgramFolder::WorkingFile(std::string_view name) const {
    return root_ / SafeRelativePath(name, "working file");
}

std::optional<std::filesystem::path> TProgramFolder::FindAsset(TAssetFolder folder,
                                                               std::string_view name) const {
    const std::string what = std::string(FolderName(folder)) + " file";
    return FindFileInFolder(Folder(folder), SafeRelativePath(name, what));
}

std::filesystem::path TProgramFolder::AssetPath(TAssetFolder folder, std::string_view name) const {
    const std::string what = std::string(FolderName(folder)) + " file";
    const std::filesystem::path relative = SafeRelativePath(name, what);
    return FindFileInFolder(Folder(folder), relative).value_or(Folder(folder) / relative);
}

void TProgramFolder::EnsureTempFolder() const {
    // With the error code, a failure surfaces as a ProjectError naming the folder instead of a
    // filesystem exception. A folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(Folder(TAssetFolder::Temp), ec);
    if (ec) {
        throw ProjectError(Folder(TAssetFolder::Temp).string(),
                           "cannot create the folder: " + ec.message());
    }
}

}  // namespace brv
