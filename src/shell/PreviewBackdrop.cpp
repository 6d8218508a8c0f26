#include "shell/PreviewBackdrop.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "base/FileBytes.h"
#include "editor/player/PublishedBackdrop.h"
#include "site/HtmlTemplates.h"
#include "site/SitePage.h"

namespace brv {

QString PublishedBackdrop(const TProgramFolder& folder, const TProject& project) {
    const std::string name = WorkingPageTemplate(project, 1);
    try {
        const std::optional<std::filesystem::path> page =
            name.empty() ? std::nullopt : TemplatePage(folder, name);
        if (!page) {
            return QString::fromLatin1(kBlankPageBackdrop);
        }
        const std::vector<uint8_t> bytes = ReadFileBytes(*page);
        return TemplateBackdrop(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            page->parent_path());
    } catch (const std::exception&) {
        // A template name that would leave the template folder, or a page that cannot be read:
        // there is no published page to show.
        return QString::fromLatin1(kBlankPageBackdrop);
    }
}

}  // namespace brv
