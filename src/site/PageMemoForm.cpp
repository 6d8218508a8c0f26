/*
 * Converts between a page's tagged text and the ten dialog fields, in both directions.
 * LoadPageMemoForm splits the text with PageMemoFields and puts the parts into the project's
 * controls; PageMemoFormText collects them again and joins them with PageTextOf. WithPagePart
 * takes a separate path and edits one part inside the stored text without rebuilding the rest.
 * Topics count from 1, so array access subtracts 1.
 */
#include "site/PageMemoForm.h"

#include <array>

#include "project/Project.h"
#include "project/TextFunctions.h"
#include "site/SitePage.h"

namespace brv {

namespace {

constexpr std::array<std::string_view, kTopicCount> kTopicControls = {"topic1", "topic2", "topic3",
                                                                      "topic4", "Topic5"};
constexpr std::array<std::string_view, kTopicCount> kMemoControls = {"memo1", "memo2", "memo3",
                                                                     "memo4", "Memo5"};
// Defaults: topics 1 and 2 read "Your Topic", the others "Topic"; the same for memos.
constexpr int kTopicsWithYour = 2;

// For page 2 and the word "Topic", topic 1 gives "Your Topic2-1" and topic 3 gives "Topic2-3".
std::string DefaultPart(std::string_view word, int page, int topic) {
    const std::string prefix = topic <= kTopicsWithYour ? "Your " : "";
    return prefix + std::string(word) + std::to_string(page) + "-" + std::to_string(topic);
}

}  // namespace

TPageMemoFields PageMemoFields(int page, std::string_view text) {
    TPageMemoFields fields;
    // Decided once for all ten fields: a text that does not begin with the first topic's tag, an
    // empty one included, yields defaults throughout, even if later tags are present.
    const bool read = text.starts_with(TopicOpenTag(page, 1));
    for (int k = 1; k <= kTopicCount; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        fields.Topics[i] = read
                               ? ExtractBetween(text, TopicOpenTag(page, k), TopicCloseTag(page, k))
                               : DefaultPart("Topic", page, k);
        fields.Memos[i] = read ? ExtractBetween(text, MemoOpenTag(page, k), MemoCloseTag(page, k))
                               : DefaultPart("Memo", page, k);
    }
    return fields;
}

std::string PageTextOf(int page, const TPageMemoFields& fields) {
    std::string text;
    for (int k = 1; k <= kTopicCount; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        // A break goes before each title except the first, so nine breaks join the ten parts and
        // none trails at the end.
        text += (k > 1 ? "\r\n" : "") + TopicOpenTag(page, k) + fields.Topics[i] +
                TopicCloseTag(page, k) + "\r\n" + MemoOpenTag(page, k) + fields.Memos[i] +
                MemoCloseTag(page, k);
    }
    return text;
}

std::string WithPagePart(std::string_view text, int page, int topic, TPagePart part,
                         std::string_view value) {
    const bool title = part == TPagePart::Title;
    const std::string open = title ? TopicOpenTag(page, topic) : MemoOpenTag(page, topic);
    const std::string close = title ? TopicCloseTag(page, topic) : MemoCloseTag(page, topic);
    const size_t openAt = text.find(open);
    const size_t closeAt = text.find(close);
    std::string result(text);
    // A closing tag ahead of its opening tag counts as a missing part, which also keeps the length
    // below from wrapping round.
    if (openAt != std::string_view::npos && closeAt != std::string_view::npos &&
        openAt + open.size() <= closeAt) {
        // With a 14-character opening tag at 0 and the closing tag at 17, the 3 characters from 14
        // on are replaced.
        const size_t start = openAt + open.size();
        return result.replace(start, closeAt - start, value);
    }
    // The line break the text already uses; the format's CR LF when it has none.
    const bool bareLineFeeds =
        text.find('\n') != std::string_view::npos && text.find("\r\n") == std::string_view::npos;
    // A text that mixes both kinds of line break counts as CR LF.
    const std::string_view lineBreak = bareLineFeeds ? "\n" : "\r\n";
    if (!text.empty()) {
        result += lineBreak;
    }
    return result + open + std::string(value) + close;
}

// A topic outside the array makes at() throw std::out_of_range; 0 does too, since -1 becomes a
// huge index.
std::string_view PageMemoTopicControl(int topic) {
    return kTopicControls.at(static_cast<size_t>(topic - 1));
}

std::string_view PageMemoMemoControl(int topic) {
    return kMemoControls.at(static_cast<size_t>(topic - 1));
}

void LoadPageMemoForm(TProject& project, int page, std::string_view text) {
    const TPageMemoFields fields = PageMemoFields(page, text);
    for (int k = 1; k <= kTopicCount; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        project.SetText(PageMemoTopicControl(k), fields.Topics[i]);
        project.SetMemo(PageMemoMemoControl(k), fields.Memos[i]);
    }
}

// Rebuilds the whole text, so all ten parts are written even when fields are empty, and anything
// that stood outside the tags is not carried over.
std::string PageMemoFormText(const TProject& project, int page) {
    TPageMemoFields fields;
    for (int k = 1; k <= kTopicCount; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        fields.Topics[i] = project.GetText(PageMemoTopicControl(k));
        fields.Memos[i] = project.GetMemo(PageMemoMemoControl(k));
    }
    return PageTextOf(page, fields);
}

}  // namespace brv
