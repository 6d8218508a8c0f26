/*
 * Converts topic and memo pairs to tagged text and back. Button memos go through the project's own
 * functions and are only repacked here between lists and fixed arrays, while page texts are built
 * and parsed here with tags that carry the page and pair number. Reading a page gives kPagePairs
 * pairs whatever the text holds, but writing puts out just the pairs it is given.
 */
#include "shell/dialogs/MemoPairs.h"

#include "project/ButtonMemoText.h"
#include "project/TextFunctions.h"

namespace brv {
namespace {

constexpr int kPagePairs = 5;
constexpr std::string_view kBreak = "\r\n";

std::string Tagged(const std::string& tag, const std::string& content) {
    return "<" + tag + ">" + content + "</" + tag + ">";
}

std::string Between(std::string_view text, const std::string& tag) {
    return ExtractBetween(text, "<" + tag + ">", "</" + tag + ">");
}

// The stem "HtmlTopic" with page 2 and pair 3 gives "HtmlTopic2_3". Reader and writer share this,
// so their tags agree.
std::string PageTag(const char* stem, int page, int k) {
    return stem + std::to_string(page) + "_" + std::to_string(k);
}

// Page N's default pair k: the first two say "Your Topic"/"Your Memo", the rest "Topic"/"Memo".
TMemoPair DefaultPagePair(int page, int k) {
    // Page 2 gives "Your Topic2-1" for pair 1 and "Topic2-3" for pair 3.
    const std::string suffix = std::to_string(page) + "-" + std::to_string(k);
    const std::string your = k <= 2 ? "Your " : "";
    return {your + "Topic" + suffix, your + "Memo" + suffix};
}

}  // namespace

std::vector<TMemoPair> ReadButtonMemo(std::string_view text) {
    const TMemoPairs pairs = MemoPairsForEditing(text);
    std::vector<TMemoPair> result;
    for (int k = 0; k < kMemoPairCount; ++k) {
        result.push_back({pairs.Topics[k], pairs.Memos[k]});
    }
    return result;
}

std::string WriteButtonMemo(const std::vector<TMemoPair>& pairs) {
    TMemoPairs tagged;
    // Pairs beyond the array size are dropped, and slots without a pair keep their initial value.
    for (size_t k = 0; k < pairs.size() && k < tagged.Topics.size(); ++k) {
        tagged.Topics[k] = pairs[k].Topic;
        tagged.Memos[k] = pairs[k].Memo;
    }
    return TaggedMemoText(tagged);
}

std::vector<TMemoPair> ReadPageText(int page, std::string_view text) {
    std::vector<TMemoPair> pairs;
    // Only the opening tag of this page's first topic, at the very start, marks a text as tagged.
    // An empty text, one with leading blanks or one tagged for another page gives the default
    // pairs.
    const bool tagged = text.starts_with("<" + PageTag("HtmlTopic", page, 1) + ">");
    for (int k = 1; k <= kPagePairs; ++k) {
        pairs.push_back(tagged ? TMemoPair{Between(text, PageTag("HtmlTopic", page, k)),
                                           Between(text, PageTag("HtmlMemo", page, k))}
                               : DefaultPagePair(page, k));
    }
    return pairs;
}

std::string WritePageText(int page, const std::vector<TMemoPair>& pairs) {
    std::string text;
    // An empty list gives an empty text, which ReadPageText answers with the defaults.
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        // The break goes between pairs only, so the text does not end in one.
        if (i > 0) {
            text += kBreak;
        }
        text += Tagged(PageTag("HtmlTopic", page, k), pairs[i].Topic) + std::string(kBreak) +
                Tagged(PageTag("HtmlMemo", page, k), pairs[i].Memo);
    }
    return text;
}

}  // namespace brv
