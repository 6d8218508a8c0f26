#pragma once
// The tagged texts that hold titled memo pairs: a button memo ("<Topic1>…</Topic1><Memo1>…
// </Memo1>" up to 4) and a web page's text ("<HtmlTopicN_1>…</HtmlTopicN_1>" and
// "<HtmlMemoN_1>…</HtmlMemoN_1>" up to 5).
#include <string>
#include <string_view>
#include <vector>

namespace brv {

struct TMemoPair {
    std::string Topic;
    std::string Memo;
    bool operator==(const TMemoPair&) const = default;
};

// The four pairs of a button memo, as the project's memo text rules read and write them.
std::vector<TMemoPair> ReadButtonMemo(std::string_view text);
std::string WriteButtonMemo(const std::vector<TMemoPair>& pairs);

// The five pairs of page N's text: read from the tags when the text begins with
// "<HtmlTopicN_1>", otherwise the page's default titles and memos.
std::vector<TMemoPair> ReadPageText(int page, std::string_view text);
std::string WritePageText(int page, const std::vector<TMemoPair>& pairs);

}  // namespace brv
