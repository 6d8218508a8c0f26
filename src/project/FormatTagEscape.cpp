#include "project/FormatTagEscape.h"

#include <array>

namespace brv {
namespace {

constexpr char kMark = '~';

// The words the format's tags begin with (every "FontXxx" tag starts with "Font").
constexpr std::array<std::string_view, 8> kTagWords = {
    "Name", "Value", "Font", "Photos", "Memo", "ButtonMemo", "HtmlXML", "StaticMemo",
};

// Whether `text` at `pos` (just after a '<' and its marks) goes on as a tag of the format.
bool StartsFormatTag(std::string_view text, size_t pos) {
    if (pos < text.size() && text[pos] == '/') {
        ++pos;
    }
    const std::string_view rest = text.substr(pos);
    for (const std::string_view word : kTagWords) {
        if (rest.starts_with(word)) {
            return true;
        }
    }
    return false;
}

// Copies `text`, and at each '<' that starts a tag of the format (after any marks) adds one mark
// (`delta` 1) or takes one away (`delta` -1, only where there is one).
std::string ChangeMarks(std::string_view text, int delta) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] != '<') {
            continue;
        }
        size_t marks = 0;
        while (i + 1 + marks < text.size() && text[i + 1 + marks] == kMark) {
            ++marks;
        }
        if (!StartsFormatTag(text, i + 1 + marks)) {
            continue;
        }
        if (delta > 0) {
            out += kMark;
        } else if (marks > 0) {
            ++i;  // the first mark is dropped
        }
    }
    return out;
}

}  // namespace

std::string EscapeFormatTags(std::string_view text) { return ChangeMarks(text, 1); }

std::string UnescapeFormatTags(std::string_view text) { return ChangeMarks(text, -1); }

}  // namespace brv
