/*
 * Works out the CSS background that lies behind the movie on a template's HTML page, returned as
 * one CSS value. TemplateBackdrop parses the page's style sheets into rules and lists the elements
 * open around the first mention of the movie. It then walks that list from the innermost element
 * outwards until one has a background that shows. Custom properties are replaced and picture
 * addresses made absolute only for the candidate being tried. The helpers share no state: each
 * takes text or parsed rules and returns a new value.
 */
#include "editor/player/PublishedBackdrop.h"

#include <QUrl>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brv {
namespace {

constexpr auto kNoBackdrop = kBlankPageBackdrop;
// The movie's own element on a template page: the object that shows the design's movie.
constexpr std::string_view kMovieMark = "flash.swf";

// Text that is empty or all white space gives an empty string; without that early return, substr
// would be called with npos and throw.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Changes single bytes and so keeps the length: a position found in the lowered copy is also valid
// in the original text, which StyleSheet and ClassesOf rely on. The unsigned char parameter
// matters because std::tolower is undefined for negative values, such as UTF-8 bytes in a signed
// char.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// ---- the style sheet ---------------------------------------------------------------------------

struct TRule {
    std::vector<std::string> Selectors;           // each trimmed
    std::map<std::string, std::string> Declared;  // property -> value
};

// Reads the inside of one rule's braces. Names are lowered and values keep their case: "
// Background : #FFF " is stored as "background" -> "#FFF". A name declared twice keeps its last
// value.
std::map<std::string, std::string> Declarations(std::string_view block) {
    std::map<std::string, std::string> declared;
    size_t at = 0;
    while (at < block.size()) {
        size_t end = block.find(';', at);
        if (end == std::string_view::npos) {
            end = block.size();
        }
        const std::string_view one = block.substr(at, end - at);
        // Only the first colon separates name from value, so later colons stay in the value. A
        // piece without a colon, such as the blank after the last semicolon, is dropped.
        const size_t colon = one.find(':');
        if (colon != std::string_view::npos) {
            declared[Lower(Trimmed(one.substr(0, colon)))] = Trimmed(one.substr(colon + 1));
        }
        at = end + 1;
    }
    return declared;
}

// The plain rules of a style sheet; at-rules (media queries) are left out: they apply only to
// some widths, and the preview shows the movie at its own size.
std::vector<TRule> Rules(std::string_view css) {
    // Rules stay in sheet order; OwnBackground and RootProperties depend on it to let later rules
    // win.
    std::vector<TRule> rules;
    size_t at = 0;
    while (at < css.size()) {
        const size_t open = css.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::string selector = Trimmed(css.substr(at, open - at));
        if (!selector.empty() && selector.front() == '@') {
            // Braces are counted because an at-rule can hold whole rules: in "@media print { .a {
            // } }" the depth goes 1, 2, 1, 0, and reading resumes after the last brace. If it is
            // never closed, i ends at css.size() and the outer loop stops.
            int depth = 0;
            size_t i = open;
            for (; i < css.size(); ++i) {
                depth += css[i] == '{' ? 1 : css[i] == '}' ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            at = i + 1;
            continue;
        }
        const size_t close = css.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        TRule rule;
        size_t start = 0;
        // "h1, .page" gives "h1" and ".page": the last piece has no comma, so it ends at
        // selector.size(), and start then moves past the size to end the loop.
        while (start <= selector.size()) {
            size_t comma = selector.find(',', start);
            if (comma == std::string::npos) {
                comma = selector.size();
            }
            rule.Selectors.push_back(
                Trimmed(std::string_view(selector).substr(start, comma - start)));
            start = comma + 1;
        }
        rule.Declared = Declarations(css.substr(open + 1, close - open - 1));
        rules.push_back(std::move(rule));
        at = close + 1;
    }
    return rules;
}

// The text of every <style> element of the page.
std::string StyleSheet(std::string_view page) {
    // Tags are searched in the lowered copy so that <STYLE> is found too, while the text is cut
    // from the original page to keep the case of class names and file names.
    const std::string lower = Lower(page);
    std::string css;
    size_t at = 0;
    while ((at = lower.find("<style", at)) != std::string::npos) {
        const size_t open = lower.find('>', at);
        const size_t close = lower.find("</style", open);
        if (open == std::string::npos || close == std::string::npos) {
            break;
        }
        css += std::string(page.substr(open + 1, close - open - 1)) + '\n';
        at = close;
    }
    return css;
}

// var(--name) replaced by the value the :root rule gives it.
std::string WithProperties(std::string value, const std::map<std::string, std::string>& root) {
    size_t at = 0;
    while ((at = value.find("var(", at)) != std::string::npos) {
        const size_t close = value.find(')', at);
        if (close == std::string::npos) {
            break;
        }
        const std::string name = Trimmed(std::string_view(value).substr(at + 4, close - at - 4));
        const auto found = root.find(name);
        // An unknown name becomes empty text. If nothing else is left of the value,
        // TemplateBackdrop passes over this element and tries the next one out.
        const std::string replacement = found != root.end() ? found->second : std::string();
        value.replace(at, close - at + 1, replacement);
        // Continues behind the inserted text, so a replacement is not expanded again and a
        // property that refers to itself cannot loop forever.
        at += replacement.size();
    }
    return value;
}

// url("images/x.gif") addressed in the template's folder.
std::string WithPictures(std::string value, const std::filesystem::path& folder) {
    size_t at = 0;
    while ((at = value.find("url(", at)) != std::string::npos) {
        const size_t close = value.find(')', at);
        if (close == std::string::npos) {
            break;
        }
        // The quotes are optional in CSS, so a quoted address loses its first and last character
        // and an unquoted one is used as it is.
        std::string inner = Trimmed(std::string_view(value).substr(at + 4, close - at - 4));
        if (inner.size() >= 2 && (inner.front() == '"' || inner.front() == '\'')) {
            inner = inner.substr(1, inner.size() - 2);
        }
        const QString address =
            QUrl::fromLocalFile(
                QString::fromStdString((folder / inner).lexically_normal().string()))
                .toString(QUrl::FullyEncoded);
        const std::string replacement = "url(\"" + address.toStdString() + "\")";
        value.replace(at, close - at + 1, replacement);
        // The replacement itself starts with "url(", so the search must go on behind it or it
        // would find the same address again without end.
        at += replacement.size();
    }
    return value;
}

// ---- the page ----------------------------------------------------------------------------------

struct TElement {
    std::string Tag;
    std::vector<std::string> Classes;
};

// Void elements have no closing tag. If MovieAncestors put them on its stack, they would look like
// ancestors of everything that follows. Expects the name in lower case.
bool IsVoid(const std::string& tag) {
    static const char* const kVoid[] = {"area",  "base",   "br",    "col",  "embed",
                                        "hr",    "img",    "input", "link", "meta",
                                        "param", "source", "track", "wbr",  "!doctype"};
    return std::any_of(std::begin(kVoid), std::end(kVoid), [&](const char* v) { return tag == v; });
}

std::vector<std::string> ClassesOf(std::string_view tagText) {
    const std::string lower = Lower(tagText);
    const size_t at = lower.find("class=\"");
    if (at == std::string::npos) {
        return {};
    }
    const size_t end = lower.find('"', at + 7);
    std::vector<std::string> classes;
    std::string word;
    // The value is taken from the original text because OwnBackground compares class names with
    // their case. Several spaces in a row add no empty names.
    for (char c : tagText.substr(at + 7, end - at - 7)) {
        if (c == ' ') {
            if (!word.empty())
                classes.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        classes.push_back(word);
    return classes;
}

// The elements that enclose the first mention of the movie, outermost first.
std::vector<TElement> MovieAncestors(std::string_view page) {
    const size_t mark = page.find(kMovieMark);
    // Used as a stack of the elements still open at the reading position; what remains on reaching
    // the mark encloses the movie.
    std::vector<TElement> open;
    size_t at = 0;
    while (mark != std::string_view::npos && at < mark) {
        const size_t lt = page.find('<', at);
        if (lt == std::string_view::npos || lt >= mark) {
            break;
        }
        // Comments are skipped whole, so tags written inside them do not change the stack.
        if (page.substr(lt, 4) == "<!--") {
            const size_t end = page.find("-->", lt);
            at = end == std::string_view::npos ? page.size() : end + 3;
            continue;
        }
        const size_t gt = page.find('>', lt);
        if (gt == std::string_view::npos || gt > mark) {
            break;  // the movie is named inside this tag: its element is not one of its own
                    // ancestors
        }
        const std::string_view tagText = page.substr(lt + 1, gt - lt - 1);
        const bool closing = !tagText.empty() && tagText.front() == '/';
        const std::string_view nameText = closing ? tagText.substr(1) : tagText;
        const size_t nameEnd = nameText.find_first_of(" \t\r\n/");
        const std::string tag = Lower(nameText.substr(0, nameEnd));
        if (closing) {
            const auto match = std::find_if(open.rbegin(), open.rend(),
                                            [&](const TElement& e) { return e.Tag == tag; });
            if (match != open.rend()) {
                // Closing an element also drops those left open inside it: with body, div, p on
                // the stack, "</div>" leaves body. The next/base pair turns the reverse iterator
                // into a forward one at the same element. A closing tag with no match changes
                // nothing.
                open.erase(std::next(match).base(), open.end());
            }
        } else if (!IsVoid(tag) && tagText.back() != '/') {
            open.push_back({tag, ClassesOf(tagText)});
            if (tag == "style" || tag == "script") {
                // Style and script text may contain '<' that starts no tag, so reading jumps to
                // the closing tag, which then takes the element off the stack as usual.
                const size_t end = Lower(page).find("</" + tag, gt);
                at = end == std::string::npos ? page.size() : end;
                continue;
            }
        }
        at = gt + 1;
    }
    return open;
}

// The background an element gets from a rule that names it alone (its tag or one of its classes).
std::optional<std::string> OwnBackground(const TElement& element, const std::vector<TRule>& rules) {
    std::optional<std::string> background;
    for (const TRule& rule : rules) {
        // Selectors must match exactly: for a div of class "page", "div" and ".page" count, but
        // "div.page" and "body .page" do not.
        const bool names = std::any_of(
            rule.Selectors.begin(), rule.Selectors.end(), [&](const std::string& selector) {
                if (selector == element.Tag)
                    return true;
                return std::any_of(element.Classes.begin(), element.Classes.end(),
                                   [&](const std::string& c) { return selector == "." + c; });
            });
        if (!names) {
            continue;
        }
        for (const char* property : {"background", "background-color"}) {
            const auto found = rule.Declared.find(property);
            if (found != rule.Declared.end()) {
                background = found->second;  // later rules win, as in the browser
            }
        }
    }
    return background;
}

// Merges the declarations of all rules that list :root; where a name repeats, the later rule's
// value stays.
std::map<std::string, std::string> RootProperties(const std::vector<TRule>& rules) {
    std::map<std::string, std::string> root;
    for (const TRule& rule : rules) {
        if (std::find(rule.Selectors.begin(), rule.Selectors.end(), ":root") !=
            rule.Selectors.end()) {
            for (const auto& [name, value] : rule.Declared) {
                root[name] = value;
            }
        }
    }
    return root;
}

}  // namespace

QString TemplateBackdrop(std::string_view page, const std::filesystem::path& templateFolder) {
    const std::vector<TRule> rules = Rules(StyleSheet(page));
    std::vector<TElement> ancestors = MovieAncestors(page);
    // Body is tried last even when the page has no body tag before the movie or never mentions the
    // movie, so a rule for body still counts.
    if (std::none_of(ancestors.begin(), ancestors.end(),
                     [](const TElement& e) { return e.Tag == "body"; })) {
        ancestors.insert(ancestors.begin(), {"body", {}});
    }
    for (auto element = ancestors.rbegin(); element != ancestors.rend(); ++element) {
        if (const std::optional<std::string> background = OwnBackground(*element, rules)) {
            // Properties go first: a custom property may itself hold a url(...), which
            // WithPictures can address only once it is in the value.
            const std::string value =
                WithPictures(WithProperties(*background, RootProperties(rules)), templateFolder);
            // An element whose background is empty, "none" or "transparent" lets the one around it
            // show through, so the walk goes on outwards. With div "none" inside body "#eee", the
            // result is "#eee".
            if (!Trimmed(value).empty() && Lower(Trimmed(value)) != "none" &&
                Lower(Trimmed(value)) != "transparent") {
                return QString::fromStdString(value);
            }
        }
    }
    return QString::fromLatin1(kNoBackdrop);
}

}  // namespace brv
