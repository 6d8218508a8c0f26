/*
 * Walks a copy of the HTML with a three-state scanner, inserting the prefix into the copy as it
 * goes.
 */
#include "flash/HtmlFontFacePrefix.h"

#include <cctype>

namespace brv {

namespace {

bool FaceStartsAt(const std::string& text, size_t at) {
    static constexpr std::string_view kFace = "face";
    // Keeps the comparison inside the text when fewer than four characters remain.
    if (at + kFace.size() > text.size()) {
        return false;
    }
    for (size_t i = 0; i < kFace.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != kFace[i]) {
            return false;
        }
    }
    return true;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

}  // namespace

std::string PrefixHtmlFontFaces(std::string_view html, std::string_view prefix) {
    enum class TState { SeekFace, AwaitOpeningQuote, AwaitClosingQuote };
    std::string text(html);
    TState state = TState::SeekFace;
    char quote = 0;
    size_t i = 0;
    // The size is read again on each pass because insertions lengthen the text.
    while (i + 1 < text.size()) {
        switch (state) {
            case TState::SeekFace:
                if (FaceStartsAt(text, i)) {
                    state = TState::AwaitOpeningQuote;
                    i += 4;
                    continue;
                }
                break;
            case TState::AwaitOpeningQuote:
                if (IsQuote(text[i])) {
                    quote = text[i];
                    text.insert(i + 1, prefix);
                    // Steps over the inserted prefix, so a quote inside it cannot close the value.
                    // With the quote at 11 and prefix "4711", i becomes 15 and the increment below
                    // moves it to 16, the value's first original character.
                    i += prefix.size();
                    state = TState::AwaitClosingQuote;
                }
                break;
            case TState::AwaitClosingQuote:
                if (text[i] == quote) {
                    state = TState::SeekFace;
                }
                break;
        }
        ++i;
    }
    return text;
}

}  // namespace brv
