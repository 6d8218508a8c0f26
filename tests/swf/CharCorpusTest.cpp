// Character tags of movies made by other tools. Each file is read, its tags are written into a new
// movie, and that movie is read and written again: the second movie's character tags must equal
// the first's (a round trip loses and changes nothing), keep their key fields, and, where the
// other tool chose the same encoding as this library, repeat the original body byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>

#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/TagFactory.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv {
namespace {

using test::ToHex;

bool IsCharacterTag(uint16_t code) {
    for (const TTagClassInfo& info : CharacterTagClasses()) {
        if (info.Code == code) {
            return true;
        }
    }
    return false;
}

// The body of a complete tag.
std::vector<uint8_t> BodyOf(const std::vector<uint8_t>& tag) {
    TBitsEngine be(tag);
    size_t length = be.ReadWord() & 63;
    if (length == 63) {
        length = be.ReadDWord();
    }
    const auto body = be.ReadBytes(length);
    return {body.begin(), body.end()};
}

std::vector<uint8_t> BodyOf(const TSWFStreamReader& reader, const TSWFTagInfo& info) {
    const auto begin = reader.Body().begin() + info.Position + (info.IsLongHeader ? 6 : 2);
    return {begin, begin + info.BodySize};
}

// Tags whose tool chose another valid encoding than ours, and why.
const std::set<std::pair<std::string, std::string>> kOtherEncodings = {
    // The font name's length counts a terminating 0; a font without glyphs has no code-table
    // offset and is not marked ANSI.
    {"DefineFont3-DeviceText.swf", "DefineFont3"},
    // The name's terminating 0; empty bounds written with 1-bit fields (2 bytes, ours 1).
    {"DefineFont3-CS6.swf", "DefineFont3"},
    {"DefineFont2-CS6.swf", "DefineFont2"},
    // WasStatic is set (this library always writes it 0).
    {"DefineFont3-CS6.swf", "DefineEditText"},
    // Two more colour transforms follow the button's one (the published tag has one).
    {"DefineButtonCxformSound-MX.swf", "DefineButtonCxform"},
};

class CharCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(CharCorpus, CharacterTagsSurviveARoundTrip) {
    const std::string name = GetParam();
    const auto path = std::filesystem::path(BRV_CORPUS_DIR) / name;
    for (bool parse : {false, true}) {
        TSWFStreamReader source(path);
        ASSERT_TRUE(source.IsValid) << name;
        source.ReadBody({.ParseActions = parse});
        TSWFStreamReader copied(path);
        copied.ReadBody({.ParseActions = parse});
        copied.MakeStream();
        std::vector<uint8_t> file;
        copied.SaveToStream(file);
        TSWFStreamReader first(file);
        first.ReadBody({.ParseActions = parse});

        ASSERT_EQ(first.TagList.size(), source.TagList.size()) << name;
        int checked = 0;
        for (size_t i = 0; i < first.TagList.size(); ++i) {
            const TSWFTagInfo& original = source.TagList[i];
            const TSWFTagInfo& written = first.TagList[i];
            if (!IsCharacterTag(original.TagID)) {
                continue;
            }
            const std::string tagName = TagName(original.TagID);
            const std::string where = name + ": " + tagName + (parse ? ", parsed" : ", raw");
            ASSERT_EQ(written.TagID, original.TagID) << where;
            EXPECT_EQ(written.TagObject->Summary(), original.TagObject->Summary()) << where;
            const auto once = BodyOf(first, written);
            EXPECT_EQ(ToHex(BodyOf(test::WriteTag(*written.TagObject))), ToHex(once)) << where;
            if (!kOtherEncodings.contains({name, tagName})) {
                EXPECT_EQ(ToHex(once), ToHex(BodyOf(source, original))) << where;
            }
            ++checked;
        }
        EXPECT_GT(checked, 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CharCorpus,
    ::testing::Values("BitmapLineStyle.swf", "DefineBits-JpegTables-MX.swf",
                      "DefineBitsJpeg2-MX.swf", "DefineButton-MX.swf", "DefineButton2-CS6.swf",
                      "DefineButtonCxformSound-MX.swf", "DefineEditText-MX.swf",
                      "DefineFont-MX.swf", "DefineFont2-CS6.swf", "DefineFont3-CS6.swf",
                      "DefineFont3-DeviceText.swf", "DefineMorphShape-MX.swf",
                      "DefineMorphShape2-GradientFlags.swf", "DefineText2-MX.swf"),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param; *p != '.'; ++p) {
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

}  // namespace
}  // namespace brv
