/*
 * Pins down the edge cases of the string helpers for tag extraction, replacement and line
 * splitting. Tables of cases drive the first two, and the input text is printed with a failure to
 * identify the row.
 */
#include "project/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brv {
namespace {

struct TExtractCase {
    std::string Text, Open, Close, Expected;
};

// An empty result does not tell an empty pair from a missing or misordered tag.
TEST(TextFunctionsTest, ExtractBetweenTakesTheFirstOpenAndTheFirstClose) {
    const TExtractCase cases[] = {
        {"a<x>b</x>c", "<x>", "</x>", "b"},
        {"<x>one</x><x>two</x>", "<x>", "</x>", "one"},
        {"<x></x>", "<x>", "</x>", ""},
        {"no tags", "<x>", "</x>", ""},
        {"<x>open only", "<x>", "</x>", ""},
        {"close only</x>", "<x>", "</x>", ""},
        // The first close comes before the first open: nothing, not the later pair.
        {"</x>a<x>b</x>", "<x>", "</x>", ""},
        {"<Value>-5</Value>", "<Value>", "</Value>", "-5"},
    };
    for (const TExtractCase& c : cases) {
        EXPECT_EQ(ExtractBetween(c.Text, c.Open, c.Close), c.Expected) << c.Text;
    }
}

struct TReplaceCase {
    std::string Text, Search, Replacement, Expected;
};

// Replaced text is searched again: "aaaa" with "aa" to "a" goes to "aaa", "aa", then "a", where a
// single pass would stop at "aa". An empty search string leaves the text as it is.
TEST(TextFunctionsTest, ReplaceAllLooksAgainFromTheStart) {
    const TReplaceCase cases[] = {
        {"a<b>c", "<", "&lt;", "a&lt;b>c"},
        {"Quelmix and Quelmix", "Quelmix", "Brivanta", "Brivanta and Brivanta"},
        // A replacement completes an occurrence with the text before it: replaced again.
        {"aab", "ab", "b", "b"},
        {"xaab", "ab", "b", "xb"},
        {"aaaa", "aa", "a", "a"},
        {"nothing here", "zz", "y", "nothing here"},
        {"keep", "", "x", "keep"},
        {"", "a", "b", ""},
    };
    for (const TReplaceCase& c : cases) {
        EXPECT_EQ(ReplaceAll(c.Text, c.Search, c.Replacement), c.Expected) << c.Text;
    }
}

// Searching again from the start would never finish here, since each "aa" holds another "a"; every
// original occurrence is replaced just once.
TEST(TextFunctionsTest, ReplaceAllEndsWhenTheReplacementContainsTheSearch) {
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReplaceAll("brivanta.com", "brivanta.com", "www.brivanta.com"), "www.brivanta.com");
}

// A line end closes a line and does not open another, so a final one adds no empty entry. "\r\n"
// alone is one empty line, while empty text has no lines.
TEST(TextFunctionsTest, SplitLinesAcceptsEveryLineEnd) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\rb\r\n\r\nc"), (Lines{"a", "b", "", "c"}));
    EXPECT_EQ(SplitLines("\r\n"), (Lines{""}));
    EXPECT_EQ(SplitLines(""), Lines{});
}

// A pair already in the text counts as one break, so it gains no second CR.
TEST(TextFunctionsTest, LineBreaksBecomeCrLf) {
    EXPECT_EQ(NormalizeLineBreaks("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
}

}  // namespace
}  // namespace brv
