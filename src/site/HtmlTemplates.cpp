/*
 * Holds the fixed template list and turns a template name into its folder, page or icon path. A
 * name passes CheckTemplateName before it becomes part of a path: TemplatePage gets that through
 * TemplateFolder, while TemplateIcon calls the check itself. Finding a list position needs no
 * check, as it touches no file.
 */
#include "site/HtmlTemplates.h"

#include <algorithm>
#include <array>

#include "base/MessageText.h"
#include "project/AssetPath.h"
#include "project/ProjectError.h"
#include "site/SitePage.h"

namespace brv {

namespace {

// Positions count from 0 and are what HtmlTemplateItem returns, so N16 is item 2, and _None must
// stay at kNoPageTemplateItem.
constexpr std::array<std::string_view, 35> kTemplateNames = {
    "_Default", "_None",    "N16",   "N22_1", "N22_2", "N28_1", "N28_2",  "N31_1",    "ZZ~N32_1",
    "ZZ~N32_2", "ZZ~N32_3", "N34_1", "N34_2", "N34_3", "N35_1", "N35_2",  "N35_3",    "N37_1",
    "N37_2",    "N37_3",    "N40_1", "N40_2", "N41_1", "N41_2", "ZZ~I23", "ZZ~N42_1", "ZZ~N42_2",
    "N44_1",    "N44_2",    "N17_1", "N17_2", "N47_1", "N47_2", "N50_1",  "N50_2"};

constexpr std::string_view kTemplateRoot = "html";

// Without the cast, bytes above 127 would be negative where char is signed, and names with UTF-8
// letters would be refused as control characters.
bool IsRefusedCharacter(char c) {
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < ' ';
}

}  // namespace

std::span<const std::string_view> HtmlTemplateNames() {
    return kTemplateNames;
}

std::optional<int> HtmlTemplateItem(std::string_view name) {
    const auto found = std::find(kTemplateNames.begin(), kTemplateNames.end(), name);
    if (found == kTemplateNames.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - kTemplateNames.begin());
}

void CheckTemplateName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." ||
        std::any_of(name.begin(), name.end(), IsRefusedCharacter)) {
        throw AssetError("template \"" + MessageValue(name) + "\"",
                         "refused: a template is a folder name inside mc_thumb/html");
    }
}

std::filesystem::path TemplateFolder(const TProgramFolder& folder, std::string_view name) {
    CheckTemplateName(name);
    const std::filesystem::path root = folder.Folder(TAssetFolder::McThumb) / kTemplateRoot;
    const std::filesystem::path staged = root / LowerCaseName(name);
    if (std::filesystem::is_directory(staged)) {
        return staged;
    }
    // Reached when there is no lower-case folder; the search is for the index.html inside, whose
    // parent is then the template's folder.
    if (const auto page = FindFileInFolder(root, std::filesystem::path(name) / "index.html")) {
        return page->parent_path();
    }
    // This folder does not exist at this point; TemplatePage therefore tests for the file itself.
    return staged;
}

std::optional<std::filesystem::path> TemplatePage(const TProgramFolder& folder,
                                                  std::string_view name) {
    std::filesystem::path page = TemplateFolder(folder, name) / "index.html";
    if (std::filesystem::is_regular_file(page)) {
        return page;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> TemplateIcon(const TProgramFolder& folder,
                                                  std::string_view name) {
    CheckTemplateName(name);
    // The root serves as a plain prefix here, with no separator after it: N16 gives htmlN16.bmp.
    return folder.FindAsset(TAssetFolder::McThumb,
                            std::string(kTemplateRoot) + std::string(name) + ".bmp");
}

}  // namespace brv
