// The button memo's text: the memo edit dialog's four titled texts and the tagged form it writes,
// and how the builder reads and escapes them.
#include <gtest/gtest.h>

#include "project/ButtonMemoText.h"

namespace brv {
namespace {

TEST(ButtonMemoTextTest, PlainTextBecomesTheFirstMemoUnderDefaultTitles) {
    const TMemoPairs pairs = MemoPairsForEditing("Just text");
    EXPECT_EQ(pairs.Topics, (std::array<std::string, 4>{"Topic1", "Topic2", "Topic3", "Topic4"}));
    EXPECT_EQ(pairs.Memos, (std::array<std::string, 4>{"Just text", "Memo2", "Memo3", "Memo4"}));
}

TEST(ButtonMemoTextTest, DialogReadsBackWhatItWrote) {
    TMemoPairs pairs;
    // The empty topic and memo must come back empty and not as the default "Topic2" or "Memo3".
    // "<Topic9>" inside a memo must survive as plain text, and "\r\n" must stay as it is.
    pairs.Topics = {"One", "", "Three <x>", "Four"};
    pairs.Memos = {"a\r\nb", "second", "", "<Topic9>"};
    const std::string text = TaggedMemoText(pairs);
    EXPECT_TRUE(text.starts_with("<Topic1>"));
    EXPECT_EQ(MemoPairsForEditing(text), pairs);
    EXPECT_EQ(MemoPairsForBuild(text), pairs);
}

TEST(ButtonMemoTextTest, OnlyATextBeginningWithTheFirstTagIsTaggedForTheDialog) {
    // The two readers differ on purpose-built input: for the dialog the whole text becomes the
    // first memo, while the builder finds the tags after the intro and drops what precedes them.
    const std::string text = "intro <Topic1>T</Topic1><Memo1>M</Memo1>";
    EXPECT_EQ(MemoPairsForEditing(text).Memos[0], text);
    EXPECT_EQ(MemoPairsForBuild(text).Topics[0], "T");
    EXPECT_EQ(MemoPairsForBuild(text).Memos[0], "M");
}

TEST(ButtonMemoTextTest, HtmlFormMakesTitlesBoldItalicAndEscapesOnlyTheTexts) {
    // A "\r\n" pair must give one <br>, not two, and a lone "\n" gives one as well.
    TMemoPairs pairs = MemoPairsForBuild("1 < 2 > 0\r\nline\nbreak");
    pairs = MemoPairsAsHtml(pairs);
    EXPECT_EQ(pairs.Topics[0], "<i><b>Topic1</b></i>");
    EXPECT_EQ(pairs.Memos[0], "1 &lt; 2 &gt; 0<br>line<br>break");
    // Titles get their markup but no escaping, so the '<' in "a<b" goes through unchanged.
    TMemoPairs tagged = MemoPairsForBuild("<Topic1>a<b</Topic1><Memo1></Memo1>");
    EXPECT_EQ(MemoPairsAsHtml(tagged).Topics[0], "<i><b>a<b</b></i>");
}

}  // namespace
}  // namespace brv
