/*
 * Builds the starting texts for web pages and button memos from constants and a few numbering
 * rules. A page's text is put together pair by pair: the topic and memo wording is chosen first,
 * then each is wrapped in its numbered tags. Button memos are plain lookups in a fixed array.
 */
#include "project/DefaultTexts.h"

#include <array>
#include <string_view>

namespace brv {
namespace {

constexpr std::string_view kSampleMemo = "Wide range excellent flash templates";

// Pages 1 and 2 number their samples "2-1", the later pages "3_1".
std::string PairNumber(int page, int pair) {
    return std::to_string(page) + (page <= 2 ? "-" : "_") + std::to_string(pair);
}

// The pairs whose memo is the sample sentence: all of page 1, and pair 2-1, 3-2, 4-3 and 5-1.
// Pages 6 and 7 have none.
bool HasSampleMemo(int page, int pair) {
    return page == 1 || (pair == 1 && (page == 2 || page == 5)) || (page == 3 && pair == 2) ||
           (page == 4 && pair == 3);
}

// The tag's number is joined by "_" on every page, unlike the visible number from PairNumber: page
// 2, pair 1 gives "<HtmlTopic2_1>Your Topic2-1</HtmlTopic2_1>".
std::string Tagged(std::string_view tag, int page, int pair, std::string_view content) {
    const std::string suffix = std::to_string(page) + "_" + std::to_string(pair) + ">";
    return "<" + std::string(tag) + suffix + std::string(content) + "</" + std::string(tag) +
           suffix;
}

constexpr std::array<std::string_view, 6> kButtonMemos = {
    "Memo1, MouseOver button1 to show the memo2\r\nYou sould change it by your self.\r\n"
    "[Button]->[Button1]->[On Click Show Memo]",
    "Memo2, MouseOver button2 to show the memo2\r\nWide range excellent flash template to help "
    "you \r\neasy to create flash banner effect, \r\nflash text effect and flash ads.",
    "Memo3, MouseOver button3 to show the memo3\r\nBrivanta is the quick way to design animated "
    "intros\r\nand banners for your web site.",
    "Memo4, MouseOver button4 to show the memo4\r\nBrivanta is easy to use:\r\npick one of "
    "hundreds "
    "of ready-made effect templates\r\nand make it your own in minutes.",
    "Memo5, MouseOver button5 to show the memo5\r\nYou sould change it by your self.\r\n"
    "[Button]->[Button5]->[On Click Show Memo]",
    "Memo6, MouseOver button6 to show the memo6\r\nYou sould change it by your self.\r\n"
    "[Button]->[Button6]->[On Click Show Memo]",
};

}  // namespace

std::string DefaultPageText(int page) {
    std::string text;
    for (int pair = 1; pair <= 5; ++pair) {
        // This one topic goes without the "Your " prefix.
        const std::string topic =
            page == 4 && pair == 3 ? "Topic4_3" : "Your Topic" + PairNumber(page, pair);
        const std::string memo = HasSampleMemo(page, pair) ? std::string(kSampleMemo)
                                                           : "Your Memo" + PairNumber(page, pair);
        if (pair > 1) {
            text += "\r\n";
        }
        text +=
            Tagged("HtmlTopic", page, pair, topic) + "\r\n" + Tagged("HtmlMemo", page, pair, memo);
    }
    return text;
}

std::string DefaultButtonMemo(int button) {
    // Button 0 wraps to the largest size_t and button 7 gives index 6, so at() throws
    // std::out_of_range for both.
    return std::string(kButtonMemos.at(static_cast<size_t>(button - 1)));
}

}  // namespace brv
