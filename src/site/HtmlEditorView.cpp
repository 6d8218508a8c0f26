/*
 * Reads the HTML editor page's state from the project and writes a template choice back to it;
 * nothing is kept between calls. HtmlEditorPage and SelectPageTemplate both begin with
 * SelectedEditorPage, then read that button's options through PageButton. The first turns them
 * into a caption, a file and a list item. The second changes the project and reports how much has
 * to be built again by comparing the options before and after.
 */
#include "site/HtmlEditorView.h"

#include <array>

#include "project/Project.h"
#include "project/TextFunctions.h"
#include "site/HtmlTemplates.h"
#include "site/SitePage.h"

namespace brv {

namespace {

constexpr std::string_view kTabCaption = "HTML Editor";
constexpr int kDefaultTemplateItem = 0;

// "HTML Editor - <what the page is>".
std::string TabCaption(std::string_view what) {
    std::string caption(kTabCaption);
    caption += " - ";
    caption += what;
    return caption;
}

// The link and web page options of buttons 1 to 7, in that order.
std::array<bool, 2 * kSitePageCount> PageOptions(const TProject& project) {
    // Button n fills slots 2(n-1) and 2(n-1)+1, so button 3 uses 4 and 5.
    std::array<bool, 2 * kSitePageCount> options{};
    for (int n = 1; n <= kSitePageCount; ++n) {
        const TPageButton button = PageButton(project, n);
        options[static_cast<size_t>(2 * (n - 1))] = button.LinkOut;
        options[static_cast<size_t>(2 * (n - 1) + 1)] = button.WebPage;
    }
    return options;
}

}  // namespace

// The lowest number wins if several radio buttons are on.
std::optional<int> SelectedEditorPage(const TProject& project) {
    for (int n = 1; n <= kSitePageCount; ++n) {
        if (project.GetBool(WithNumber("htmleditorpage#", n))) {
            return n;
        }
    }
    return std::nullopt;
}

THtmlEditorPage HtmlEditorPage(const TProject& project, const TProgramFolder& folder) {
    THtmlEditorPage view;
    const std::optional<int> page = SelectedEditorPage(project);
    if (!page) {
        view.TabCaption = kTabCaption;
        view.PageFile = folder.WorkingFile(PageFileName(1));
        view.TemplateItem = kDefaultTemplateItem;
        return view;
    }
    const TPageButton button = PageButton(project, *page);
    // PageFile stays empty on this path, which stands for the blank page.
    if (!button.WebPage) {
        view.TabCaption = TabCaption("Outlink or Flash Action");
        view.TemplateItem = kNoPageTemplateItem;
        return view;
    }
    view.TabCaption = TabCaption(PageTitle(project, *page));
    view.PageFile = folder.WorkingFile(PageFileName(*page));
    // The comparison is by character order, so an empty text or a single space counts as no
    // template. "N16" gives item 2, while a name that is not in the list gives no item and leaves
    // the selection alone.
    if (button.Template > " ") {
        view.TemplateItem = HtmlTemplateItem(button.Template);
    } else {
        view.TemplateItem = kNoPageTemplateItem;
    }
    return view;
}

TTemplateChoiceResult SelectPageTemplate(TProject& project, int item) {
    const auto names = HtmlTemplateNames();
    const std::optional<int> page = SelectedEditorPage(project);
    if (item < 0 || item >= static_cast<int>(names.size())) {
        return TTemplateChoiceResult::Nothing;
    }
    // Set before the page test, so the list keeps its selection even when no page is chosen.
    project.SetIndex("HtmlTemplateid", item);
    if (!page) {
        return TTemplateChoiceResult::Nothing;
    }
    // Must be taken before the setters below, or the comparison at the end would find no change.
    const auto before = PageOptions(project);
    if (item == kNoPageTemplateItem) {
        project.SetBool(WithNumber("buttonlinkcheckbox#", *page), true);
    } else {
        project.SetText(WithNumber("ButtonLocalwebpagetemplate#", *page),
                        names[static_cast<size_t>(item)]);
        project.SetBool(WithNumber("buttoncreatewebpagecheckbox#", *page), true);
    }
    // Choosing "N16" for a button whose web page option was already on changes only the template
    // text, so Regenerate; if the option was off, Rebuild.
    return PageOptions(project) == before ? TTemplateChoiceResult::Regenerate
                                          : TTemplateChoiceResult::Rebuild;
}

}  // namespace brv
