#pragma once
// The page model of the web site: page N (1 to 7) belongs to navigation button N. Its file name is
// fixed, its title and text live in the topic dialog's controls, and the button decides whether
// the page exists (a style and the web page option), which template fills it and what its entry
// in the link row is.
#include <string>
#include <string_view>

namespace brv {

class TProject;

inline constexpr int kSitePageCount = 7;
inline constexpr int kTopicCount = 5;

// "index.html" for page 1, "page2.html" to "page7.html" for the others.
std::string PageFileName(int page);

// The text of page N's memo (HTMLMemoXML1 to HTMLMemoXML7); empty for any other N.
std::string PageText(const TProject& project, int page);
std::string PageTitle(const TProject& project, int page);
// Title and memo of topic k (1 to 5) of page N, read from the page text; empty when missing.
std::string TopicTitle(const TProject& project, int page, int topic);
std::string TopicMemo(const TProject& project, int page, int topic);
// The tags that enclose them: "<HtmlTopicN_k>" / "</HtmlTopicN_k>", "<HtmlMemoN_k>" / ...
std::string TopicOpenTag(int page, int topic);
std::string TopicCloseTag(int page, int topic);
std::string MemoOpenTag(int page, int topic);
std::string MemoCloseTag(int page, int topic);

// What navigation button N (1 to 7) says about its page.
struct TPageButton {
    bool HasStyle = false;  // a style other than "None": the button is built
    bool WebPage = false;   // "Create Web Page For This Button"
    bool LinkOut = false;   // "On Click Goto External Web Page"
    bool ShowsMemo = false;
    std::string Caption;
    std::string Address;   // the external address of a link button
    std::string Template;  // the template edit's text, as the user sees it
};
TPageButton PageButton(const TProject& project, int button);

// True when button N has a style and its web page option: the site has page N.
bool HasSitePage(const TProject& project, int page);

// The template that the working page N is filled from, lower case: the button's template for a
// page of the site, "_default" for a home page that no button asks for, else empty.
std::string WorkingPageTemplate(const TProject& project, int page);

// ASCII lower case, as template folder names are kept.
std::string LowerCaseName(std::string_view name);

}  // namespace brv
