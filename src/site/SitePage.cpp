/*
 * Answers questions about the site's pages by reading the project's numbered controls on each
 * call, so a changed control shows at once and nothing has to be refreshed. The topic functions
 * cut their part out of PageText by its tags. HasSitePage and WorkingPageTemplate decide from the
 * options that PageButton collects.
 */
#include "site/SitePage.h"

#include <algorithm>

#include "project/Project.h"
#include "project/TextFunctions.h"

namespace brv {

namespace {

bool IsPage(int page) {
    return page >= 1 && page <= kSitePageCount;
}

// The prefix brings the opening bracket and the word: "<HtmlTopic" with page 2 and topic 3 gives
// "<HtmlTopic2_3>".
std::string PairTag(std::string_view prefix, int page, int topic) {
    return std::string(prefix) + std::to_string(page) + "_" + std::to_string(topic) + ">";
}

}  // namespace

// The number is not checked here, so 8 would give "page8.html"; callers keep to 1 to 7.
std::string PageFileName(int page) {
    return page == 1 ? "index.html" : WithNumber("page#.html", page);
}

std::string PageText(const TProject& project, int page) {
    return IsPage(page) ? project.GetMemo(WithNumber("HTMLMemoXML#", page)) : std::string();
}

std::string PageTitle(const TProject& project, int page) {
    return IsPage(page) ? project.GetText(WithNumber("ButtonLocalwebpagetitle#", page))
                        : std::string();
}

std::string TopicOpenTag(int page, int topic) {
    return PairTag("<HtmlTopic", page, topic);
}
std::string TopicCloseTag(int page, int topic) {
    return PairTag("</HtmlTopic", page, topic);
}
std::string MemoOpenTag(int page, int topic) {
    return PairTag("<HtmlMemo", page, topic);
}
std::string MemoCloseTag(int page, int topic) {
    return PairTag("</HtmlMemo", page, topic);
}

// A page outside 1 to 7 has an empty text, so no tag is found and the title is empty too.
std::string TopicTitle(const TProject& project, int page, int topic) {
    return ExtractBetween(PageText(project, page), TopicOpenTag(page, topic),
                          TopicCloseTag(page, topic));
}

std::string TopicMemo(const TProject& project, int page, int topic) {
    return ExtractBetween(PageText(project, page), MemoOpenTag(page, topic),
                          MemoCloseTag(page, topic));
}

// Does not check the number, unlike PageText and PageTitle; HasSitePage tests the range before it
// calls this.
TPageButton PageButton(const TProject& project, int button) {
    TPageButton result;
    // Index 0 is "None", and a negative index counts as no style as well.
    result.HasStyle = project.GetIndex(WithNumber("buttonindex#", button)) > 0;
    result.WebPage = project.GetBool(WithNumber("buttoncreatewebpagecheckbox#", button));
    result.LinkOut = project.GetBool(WithNumber("buttonlinkcheckbox#", button));
    result.ShowsMemo = project.GetBool(WithNumber("buttonmemocheckbox#", button));
    result.Caption = project.GetText(WithNumber("buttontext#", button));
    result.Address = project.GetText(WithNumber("buttonurl#", button));
    result.Template = project.GetText(WithNumber("ButtonLocalwebpagetemplate#", button));
    return result;
}

bool HasSitePage(const TProject& project, int page) {
    if (!IsPage(page)) {
        return false;
    }
    const TPageButton button = PageButton(project, page);
    return button.HasStyle && button.WebPage;
}

// A site page whose button names "N16" gives "n16", and one with an empty template text gives an
// empty name, even for page 1. The "_default" fallback applies only when page 1 is not a page of
// the site.
std::string WorkingPageTemplate(const TProject& project, int page) {
    if (HasSitePage(project, page)) {
        return LowerCaseName(PageButton(project, page).Template);
    }
    return page == 1 ? "_default" : std::string();
}

std::string LowerCaseName(std::string_view name) {
    std::string lower(name);
    // Only A to Z change, whatever the locale, so the bytes of UTF-8 characters stay intact.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

}  // namespace brv
