/*
 * Plain string helpers that search, replace and split text without any state. Each takes views and
 * returns new strings, so results do not depend on the input staying alive. WithNumber is built on
 * ReplaceAll; the two line functions share the rule that CR LF counts as one break.
 */
#include "project/TextFunctions.h"

#include <algorithm>

namespace brv {

std::string ExtractBetween(std::string_view text, std::string_view open, std::string_view close) {
    if (open.empty() || close.empty()) {
        return {};
    }
    const size_t openAt = text.find(open);
    // Searched from the start of the text, not from after the opening mark. In "]a[b]" with "["
    // and "]" the first "]" stands before the "[", so the result is empty.
    const size_t closeAt = text.find(close);
    if (openAt == std::string_view::npos || closeAt == std::string_view::npos) {
        return {};
    }
    const size_t start = openAt + open.size();
    // An empty stretch between the marks also ends here, so a caller cannot tell it from missing
    // marks.
    if (openAt >= closeAt || start >= closeAt) {
        return {};
    }
    return std::string(text.substr(start, closeAt - start));
}

std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement) {
    std::string result(text);
    if (search.empty()) {
        return result;
    }
    // Looking again from the start finds nothing before `pos - (search.size() - 1)`: the text
    // there is unchanged and held no occurrence, so resuming there gives the same result.
    const bool selfContaining = replacement.find(search) != std::string_view::npos;
    size_t pos = result.find(search);
    while (pos != std::string::npos) {
        result.replace(pos, search.size(), replacement);
        // Steps back far enough to catch a match that the replacement completes. With "aab" and
        // "ab" replaced by "b", the match at 1 leaves "ab", the search resumes at 0 and the result
        // is "b". The min keeps the position from going below 0.
        const size_t resume =
            selfContaining ? pos + replacement.size() : pos - std::min(pos, search.size() - 1);
        pos = result.find(search, resume);
    }
    return result;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A break at the very end leaves start equal to the size, so no empty last line is added,
    // while "a\n\nb" still gives an empty middle line.
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // Takes the LF of a CR LF pair along with its CR, as it would otherwise yield an extra
        // empty line.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

std::string WithNumber(std::string_view pattern, int number) {
    return ReplaceAll(pattern, "#", std::to_string(number));
}

std::string NormalizeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            // Skips the LF of a pair that has already been written, so text with CR LF breaks
            // comes out unchanged.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace brv
