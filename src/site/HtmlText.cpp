/*
 * Turns project text into pieces of a web page: escaped text, memo lines, percent-encoded file
 * names and filled-in templates. The functions share no state and return new strings.
 * IsSafeLinkTarget only judges an address and does not change it, so a caller still has to escape
 * what it accepts before writing it into an attribute.
 */
#include "site/HtmlText.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "project/TextFunctions.h"
#include "site/SitePage.h"

namespace brv {

namespace {

constexpr std::array<std::string_view, 3> kSafeSchemes = {"http://", "https://", "mailto:"};

// The prefix must already be lower case, because only the text is converted.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && LowerCaseName(text.substr(0, prefix.size())) == prefix;
}

// The comparison is exact, so "Index.html" is not one of the site's pages.
bool IsSitePageFile(std::string_view address) {
    for (int page = 1; page <= kSitePageCount; ++page) {
        if (address == PageFileName(page)) {
            return true;
        }
    }
    return false;
}

// The cast keeps UTF-8 bytes above 0x7F from counting as control characters.
bool HasControlOrBlank(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
}

}  // namespace

// Each input character is looked at once, so the "&" of an inserted reference is not escaped
// again: "a<b" becomes "a&lt;b".
std::string EscapeHtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HtmlMemoText(std::string_view text) {
    std::string out;
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line is escaped before the break is added; escaping the joined text would turn the
        // breaks into visible text.
        out += (i > 0 ? "<br>" : "") + EscapeHtmlText(lines[i]);
    }
    return out;
}

bool IsSafeLinkTarget(std::string_view address) {
    if (address.empty() || HasControlOrBlank(address)) {
        return false;
    }
    if (IsSitePageFile(address)) {
        return true;
    }
    for (const std::string_view scheme : kSafeSchemes) {
        // The size test refuses a bare scheme such as "mailto:" with nothing after it.
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

std::string FileNameAddress(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        // std::isalnum is undefined for negative values, hence the unsigned byte.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High half first, then low half: a blank is 0x20 and gives "%20".
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

// With "a" to "b" and "b" to "c", the text "ab" becomes "bc", not "cc". Where one search string
// begins another, the longer one must come first in the list.
std::string ReplaceInOnePass(std::string_view text, const TReplacements& replacements) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const auto match = std::find_if(replacements.begin(), replacements.end(), [&](auto& r) {
            // An empty search string would match everywhere without moving the position on, and
            // the loop would not end.
            return !r.first.empty() && text.substr(at, r.first.size()) == r.first;
        });
        if (match == replacements.end()) {
            out += text[at++];
            continue;
        }
        out += match->second;
        at += match->first.size();
    }
    return out;
}

}  // namespace brv
