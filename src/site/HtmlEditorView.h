#pragma once
// The decisions of the HTML editor page of the main window: which working page the web view
// shows with which tab caption and template selection, and what a template choice changes. The
// window (a QWebEngineView, the radio buttons htmleditorpage1 to 7 and the template list
// HtmlTemplateid) carries them out.
#include <filesystem>
#include <optional>
#include <string>

#include "project/ProgramFolder.h"

namespace brv {

class TProject;

inline constexpr std::string_view kBlankPage = "about:blank";

struct THtmlEditorPage {
    std::string TabCaption;  // of suiTabSheet2: "HTML Editor - <title>", ...
    // The page to show: a working page of the program folder, or nothing for "about:blank".
    std::optional<std::filesystem::path> PageFile;
    // The template list item to select; nothing keeps the selection as it is.
    std::optional<int> TemplateItem;
};

// The HTML editor page for the page radio button that is on (htmleditorpage1 to 7): the page of a
// button with a web page, "about:blank" for a button that links out or shows a memo, the working
// index.html when no radio button is on.
THtmlEditorPage HtmlEditorPage(const TProject& project, const TProgramFolder& folder);

// The page radio button that is on (1 to 7), or nothing.
std::optional<int> SelectedEditorPage(const TProject& project);

enum class TTemplateChoiceResult {
    Nothing,     // no page radio button is on, or no item
    Regenerate,  // only the template changed: regenerate the site pages
    Rebuild,     // a page or link option changed: rebuild (which regenerates the pages)
};

// A click on (or key release in) the template list with item `item` selected: "_None" turns the
// selected page's button into a link button, any other item becomes its template and gives it
// a web page. The list's selection (HtmlTemplateid) is set too.
TTemplateChoiceResult SelectPageTemplate(TProject& project, int item);

}  // namespace brv
