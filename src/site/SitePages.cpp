/*
 * Fills the working pages from the templates their buttons name and gathers, in the same loop,
 * what the page radios show. The overload taking a build environment only packs its parts into a
 * site context and calls the other one. A caption does double duty: after the loop it tells
 * whether button 1 made the home page.
 */
#include "site/SitePages.h"

#include "compose/MakeButtonClick.h"
#include "project/TextFunctions.h"
#include "site/PageFiller.h"

namespace brv {

namespace {

constexpr std::string_view kDefaultTemplate = "_default";

std::string PageCaption(int page, const std::string& templateName) {
    return "B" + std::to_string(page) + "-" + PageFileName(page) + "[" + templateName + "]";
}

}  // namespace

TSitePagesView RegenerateSitePages(const TProject& project, const TSiteContext& context) {
    TSitePagesView view;
    for (int n = kSitePageCount; n >= 1; --n) {
        const TPageButton button = PageButton(project, n);
        auto& radio = view.Radios[static_cast<size_t>(n - 1)];
        if (!button.HasStyle) {
            continue;
        }
        radio.Visible = true;
        if (!button.WebPage) {
            radio.Caption = WithNumber("Button#-NonePage", n);
            continue;
        }
        FillPageTemplate(context, project, LowerCaseName(button.Template), PageFileName(n), n);
        view.TopicTabs[static_cast<size_t>(n - 1)] = true;
        radio.Caption = PageCaption(n, button.Template);
    }
    const auto& home = view.Radios[0];
    // Button 1 may be hidden or carry the caption Button1-NonePage; either way index.html is still
    // unfilled here. The literal must keep matching what PageCaption builds for page 1.
    if (!home.Visible || home.Caption.find("B1-index.html") == std::string::npos) {
        FillPageTemplate(context, project, kDefaultTemplate, PageFileName(1), 1);
    }
    return view;
}

TSitePagesView RegenerateSitePages(const TProject& project, const TBuildEnvironment& environment,
                                   TRandomSource& random) {
    const TSiteContext context{environment.Folder, environment.Fonts(), environment.Reporter,
                               environment.Product, random};
    return RegenerateSitePages(project, context);
}

}  // namespace brv
