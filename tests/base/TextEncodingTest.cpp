/*
 * Checks the conversion between the bytes of text files and UTF-8 in both directions, with tests
 * that share no state. The choice of encoding falls on a text as a whole: one invalid sequence
 * makes decoding read every byte as Windows-1252, and one character that does not fit makes
 * encoding keep UTF-8 throughout.
 */
#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace brv {
namespace {

struct TDecodeCase {
    const char* Label;
    std::string Bytes;
    std::string Utf8;
};

TEST(TextEncodingTest, DecodesUtf8WhenValidElseWindows1252) {
    // In the failing UTF-8 cases each byte becomes a character of its own. ED A0 80 would be the
    // surrogate U+D800, so it is read as U+00ED, U+00A0 and, for byte 80, the euro sign U+20AC.
    const TDecodeCase cases[] = {
        {"ASCII", "Link1", "Link1"},
        {"Windows-1252 e acute", "caf\xE9", "caf\xC3\xA9"},
        {"UTF-8 e acute", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"euro sign byte", "\x80", "\xE2\x82\xAC"},
        {"curly quotes", "\x93q\x94", "\xE2\x80\x9Cq\xE2\x80\x9D"},
        {"undefined byte keeps its control character", "\x81", "\xC2\x81"},
        {"byte-order mark dropped", "\xEF\xBB\xBFok", "ok"},
        {"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"cut sequence is not UTF-8", "a\xE2\x82", "a\xC3\xA2\xE2\x80\x9A"},
    };
    for (const TDecodeCase& c : cases) {
        EXPECT_EQ(DecodeFileText(c.Bytes), c.Utf8) << c.Label;
    }
}

TEST(TextEncodingTest, EncodesWindows1252WhenEveryCharacterFitsElseUtf8) {
    EXPECT_EQ(EncodeFileText("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
    EXPECT_EQ(EncodeFileText("plain"), "plain");
    // One character outside Windows-1252 keeps the whole text in UTF-8, e acute included.
    EXPECT_EQ(EncodeFileText("\xC3\xA9\xE6\x97\xA5"), "\xC3\xA9\xE6\x97\xA5");
}

TEST(TextEncodingTest, EveryWindows1252ByteSurvivesTheRoundTrip) {
    // Holds the zero byte and the bytes Windows-1252 leaves undefined, so both conversions must go
    // by length and map undefined bytes back.
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

TEST(TextEncodingTest, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length("d\xC3\xA9\xC3\xA9"), 3u);
    EXPECT_EQ(Utf8Length(""), 0u);
}

}  // namespace
}  // namespace brv
