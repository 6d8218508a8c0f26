// The JSON reader of the harness client: the results it reads carry console lines with any text.
#include <gtest/gtest.h>

#include <limits>

#include "PlayerJson.h"

namespace brv::player {
namespace {

TEST(PlayerJson, ReadsResultsWithAnyText) {
    JsonValue value = JsonValue::Parse(
        R"( [ {"ok": true, "width": 100, "timeMs": 1.25e2, "error": null,
               "console": ["a \"quoted\" \\ line\n", "\u00e9\u20ac\ud83d\ude00", ""]},
              {"ok": false, "nested": {"list": [[], {}]}} ] )");
    const std::vector<JsonValue>& results = value.AsArray();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].Find("ok")->AsBool());
    EXPECT_EQ(results[0].Find("width")->AsNumber(), 100);
    EXPECT_EQ(results[0].Find("timeMs")->AsNumber(), 125);
    // A member holding null is found and has kind Null, while an absent one gives a null pointer.
    EXPECT_EQ(results[0].Find("error")->GetKind(), JsonValue::Kind::Null);
    EXPECT_EQ(results[0].Find("missing"), nullptr);
    const std::vector<JsonValue>& lines = results[0].Find("console")->AsArray();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].AsString(), "a \"quoted\" \\ line\n");
    EXPECT_EQ(lines[1].AsString(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_FALSE(results[1].Find("ok")->AsBool());
    EXPECT_THROW(results[1].Find("ok")->AsString(), JsonError);
}

TEST(PlayerJson, RejectsMalformedText) {
    // The brackets balance, so only the nesting depth of 1000 can make the parser refuse this
    // text.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    for (const std::string& text :
         {std::string(""), std::string("[1,]"), std::string("{\"a\" 1}"), std::string("[1] 2"),
          std::string("\"open"), std::string("\"\\x\""), std::string("\"\\u12\""),
          std::string("tru"), std::string("-"), deep}) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_THROW(JsonValue::Parse(text), JsonError);
    }
}

TEST(PlayerJson, WritesWhatItReads) {
    const std::string text = std::string("path with \"quotes\", \\ and \x01 control") + "\xC3\xA9";
    EXPECT_EQ(JsonValue::Parse(JsonQuote(text)).AsString(), text);
    // 0.1 has no exact binary form, so exact equality holds only if enough digits are written to
    // read back the same double.
    EXPECT_EQ(JsonValue::Parse(JsonNumber(0.1)).AsNumber(), 0.1);
    // JSON has no notation for infinity.
    EXPECT_THROW(JsonNumber(std::numeric_limits<double>::infinity()), JsonError);
}

}  // namespace
}  // namespace brv::player
