/*
 * Finds SWF movies by plain name in the program folder and returns their bytes, with the path they
 * came from where the caller wants it. Names are checked before they become part of a path.
 * Effects may be loose or packed, and a loose one can be converted to the packed form.
 */
#include "project/EffectMovie.h"

#include <string>

#include "base/FileBytes.h"
#include "base/MessageText.h"
#include "project/DatFile.h"
#include "project/ProjectError.h"

namespace brv {
namespace {

// Resource and effect names are plain names: no folders, nothing that leads elsewhere.
std::string CheckedName(std::string_view name, std::string_view what) {
    // Separators, the colon, the two dot names and an embedded zero are refused, so "a/b" or ".."
    // throws before any lookup.
    if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos || name == "." ||
        name == ".." || name.find('\0') != std::string_view::npos) {
        throw AssetError(std::string(what) + " \"" + MessageValue(name) + "\"",
                         "refused: not a plain name");
    }
    return std::string(name);
}

}  // namespace

TEffectMovieFile ReadEffectMovie(const TProgramFolder& folder, std::string_view name) {
    const std::string checked = CheckedName(name, "effect movie");
    // The order matters: a loose .swf wins over a .dat of the same name, and the program resource
    // is only the last resort.
    if (const auto loose = folder.FindAsset(TAssetFolder::McThumb, checked + ".swf")) {
        return {*loose, ReadFileBytes(*loose)};
    }
    if (const auto packed = folder.FindAsset(TAssetFolder::McThumb, checked + ".dat")) {
        return {*packed, LoadDatFile(*packed)};
    }
    if (const auto resource = folder.FindAsset(TAssetFolder::Resources, checked + ".swf")) {
        return {*resource, ReadFileBytes(*resource)};
    }
    throw AssetError("effect movie \"" + MessageValue(checked) + "\"",
                     "not found as mc_thumb/" + checked + ".swf, mc_thumb/" + checked +
                         ".dat or the program resource resources/" + checked + ".swf in " +
                         folder.Root().string());
}

// Looks in the resources folder only, so an effect file of the same name cannot take its place.
TEffectMovieFile ReadProgramResource(const TProgramFolder& folder, std::string_view name) {
    const std::string checked = CheckedName(name, "program resource");
    if (const auto resource = folder.FindAsset(TAssetFolder::Resources, checked + ".swf")) {
        return {*resource, ReadFileBytes(*resource)};
    }
    throw AssetError("program resource \"" + MessageValue(checked) + "\"",
                     "not found as resources/" + checked + ".swf in " + folder.Root().string());
}

std::vector<uint8_t> LoadEffectMovie(const TProgramFolder& folder, std::string_view name) {
    return ReadEffectMovie(folder, name).Bytes;
}

std::vector<uint8_t> LoadProgramResource(const TProgramFolder& folder, std::string_view name) {
    return ReadProgramResource(folder, name).Bytes;
}

// Returns false when there is no loose file, which leaves an existing .dat as it is.
bool ConvertLooseEffectToDat(const TProgramFolder& folder, std::string_view name) {
    const std::string checked = CheckedName(name, "effect movie");
    const auto loose = folder.FindAsset(TAssetFolder::McThumb, checked + ".swf");
    if (!loose) {
        return false;
    }
    // The .dat is written before the loose file is deleted, so a failed write throws with the
    // original still in place.
    SaveDatFile(ReadFileBytes(*loose), folder.AssetPath(TAssetFolder::McThumb, checked + ".dat"));
    std::error_code ec;
    std::filesystem::remove(*loose, ec);
    if (ec) {
        // Both files now exist, and ReadEffectMovie goes on using the loose one.
        throw AssetError(loose->string(), "cannot delete the file: " + ec.message());
    }
    return true;
}

}  // namespace brv
