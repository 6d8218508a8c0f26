/*
 * Converts a button memo between its single stored string and four pairs of title and text, and
 * prepares such pairs for an HTML field. The readers for editing and for building share the same
 * two parsers and differ only in where they accept the first topic tag: at the start, or anywhere.
 * What TaggedMemoText writes starts with that tag, so both read it as tagged.
 */
#include "project/ButtonMemoText.h"

#include "project/TextFunctions.h"

namespace brv {

namespace {

constexpr std::string_view kFirstTopicTag = "<Topic1>";

// For "Memo", 2 and closing the result is "</Memo2>".
std::string Tag(std::string_view kind, int number, bool closing) {
    return std::string(closing ? "</" : "<") + std::string(kind) + std::to_string(number) + ">";
}

std::string Between(std::string_view text, std::string_view kind, int number) {
    return ExtractBetween(text, Tag(kind, number, false), Tag(kind, number, true));
}

TMemoPairs TaggedPairs(std::string_view text) {
    TMemoPairs pairs;
    for (int k = 1; k <= kMemoPairCount; ++k) {
        pairs.Topics[k - 1] = Between(text, "Topic", k);
        pairs.Memos[k - 1] = Between(text, "Memo", k);
    }
    return pairs;
}

TMemoPairs PlainPairs(std::string_view text) {
    TMemoPairs pairs;
    for (int k = 1; k <= kMemoPairCount; ++k) {
        pairs.Topics[k - 1] = "Topic" + std::to_string(k);
        pairs.Memos[k - 1] = "Memo" + std::to_string(k);
    }
    // Replaces the placeholder "Memo1" that the loop has just put there; the other placeholders
    // stay.
    pairs.Memos[0] = std::string(text);
    return pairs;
}

}  // namespace

TMemoPairs MemoPairsForEditing(std::string_view text) {
    return text.starts_with(kFirstTopicTag) ? TaggedPairs(text) : PlainPairs(text);
}

std::string TaggedMemoText(const TMemoPairs& pairs) {
    std::string text;
    for (int k = 1; k <= kMemoPairCount; ++k) {
        text += Tag("Topic", k, false) + pairs.Topics[k - 1] + Tag("Topic", k, true);
        text += Tag("Memo", k, false) + pairs.Memos[k - 1] + Tag("Memo", k, true);
        // The line break stands between pairs, outside the tags, and none follows the last pair.
        if (k < kMemoPairCount) {
            text += "\r\n";
        }
    }
    return text;
}

TMemoPairs MemoPairsForBuild(std::string_view text) {
    return text.find(kFirstTopicTag) != std::string_view::npos ? TaggedPairs(text)
                                                               : PlainPairs(text);
}

TMemoPairs MemoPairsAsHtml(TMemoPairs pairs) {
    for (std::string& topic : pairs.Topics) {
        topic = "<i><b>" + topic + "</b></i>";
    }
    for (std::string& memo : pairs.Memos) {
        // The entities have to come before the line breaks: in the other order the "<" and ">" of
        // each inserted "<br>" would be turned into entities too.
        memo = ReplaceAll(memo, "<", "&lt;");
        memo = ReplaceAll(memo, ">", "&gt;");
        memo = ReplaceAll(NormalizeLineBreaks(memo), "\r\n", "<br>");
    }
    return pairs;
}

}  // namespace brv
