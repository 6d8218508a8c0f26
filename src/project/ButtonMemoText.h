#pragma once
// A button memo's text: plain text, or up to four titled texts in the tagged form
// "<Topic1>…</Topic1><Memo1>…</Memo1>" … "<Topic4>…</Topic4><Memo4>…</Memo4>". The memo edit
// dialog shows the four pairs and writes the tagged form back; the builder reads the pairs and
// prepares them for an HTML text field.
#include <array>
#include <string>
#include <string_view>

namespace brv {

inline constexpr int kMemoPairCount = 4;

struct TMemoPairs {
    std::array<std::string, kMemoPairCount> Topics;
    std::array<std::string, kMemoPairCount> Memos;
    bool operator==(const TMemoPairs&) const = default;
};

// What the memo edit dialog shows: the tagged pairs when the text begins with "<Topic1>", else the
// whole text as the first memo under the title "Topic1", with "Topic2" … and "Memo2" … after it.
TMemoPairs MemoPairsForEditing(std::string_view text);
// What the dialog writes back on OK: the tagged form, beginning with "<Topic1>".
std::string TaggedMemoText(const TMemoPairs& pairs);

// What a memo shows: the tagged pairs when the text holds "<Topic1>" anywhere, else the text as
// the first memo, as for editing.
TMemoPairs MemoPairsForBuild(std::string_view text);
// The pairs as HTML for a memo whose texts are not HTML already: each title bold and italic,
// each "<" and ">" of a text as an entity and each line break as "<br>".
TMemoPairs MemoPairsAsHtml(TMemoPairs pairs);

}  // namespace brv
