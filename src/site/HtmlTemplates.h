#pragma once
// The HTML page templates: the list of the editor's template list, where a template's folder,
// page and icon are, and the check that keeps a template name from a project file inside
// mc_thumb/html.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "project/ProgramFolder.h"

namespace brv {

// The 35 items of the template list, in order; item 1 ("_None") stands for no page.
std::span<const std::string_view> HtmlTemplateNames();
inline constexpr int kNoPageTemplateItem = 1;
// The position of the item with exactly this caption, or nothing.
std::optional<int> HtmlTemplateItem(std::string_view name);

// Throws AssetError for a name that could leave mc_thumb/html: empty, "." or "..", a path
// separator, a drive colon or a control character.
void CheckTemplateName(std::string_view name);

// The folder mc_thumb/html/<name> as the build stages it (lower case; found without regard to
// case when it exists). Checks the name first.
std::filesystem::path TemplateFolder(const TProgramFolder& folder, std::string_view name);
// The template's page, or nothing when the template has none.
std::optional<std::filesystem::path> TemplatePage(const TProgramFolder& folder,
                                                  std::string_view name);
// The list icon mc_thumb/html<name>.bmp, or nothing when it does not exist.
std::optional<std::filesystem::path> TemplateIcon(const TProgramFolder& folder,
                                                  std::string_view name);

}  // namespace brv
