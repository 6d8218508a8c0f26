// Tags of movies made by other tools: every tag of this library's classes is read and written back
// to the same body, with action byte code raw and parsed.
#include <gtest/gtest.h>

#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/TagFactory.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/tags/SWFTagHeader.h"

namespace brv {
namespace {

using test::ToHex;

bool IsControlTag(uint16_t code) {
    for (const TTagClassInfo& info : ControlTagClasses()) {
        if (info.Code == code) {
            return true;
        }
    }
    return FindTagClass(code) == nullptr;  // kept as raw bytes
}

std::vector<uint8_t> BodyOf(const std::vector<uint8_t>& tag) {
    TBitsEngine be(tag);
    const TSWFTagHeader header = ReadTagHeader(be);
    const auto body = be.ReadBytes(header.Length);
    return {body.begin(), body.end()};
}

// A sprite body as its inner tags, each as code and body: the tools that made the files write some
// short bodies with long headers, which this library writes with short ones.
std::vector<std::string> SpriteContent(const std::vector<uint8_t>& body) {
    TBitsEngine be(body);
    std::vector<std::string> content = {ToHex({body.begin(), body.begin() + 4})};
    be.Skip(4);
    while (!be.AtEnd()) {
        const TSWFTagHeader header = ReadTagHeader(be);
        const auto inner = be.ReadBytes(header.Length);
        content.push_back(std::to_string(header.Code) + ": " + ToHex({inner.begin(), inner.end()}));
    }
    return content;
}

class TagCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(TagCorpus, ControlTagsWriteBackTheirBodies) {
    const std::string file = (std::filesystem::path(BRV_CORPUS_DIR) / GetParam()).string();
    for (bool parse : {false, true}) {
        TSWFStreamReader reader{std::filesystem::path(file)};
        ASSERT_TRUE(reader.IsValid) << file;
        reader.ReadBody({.ParseActions = parse});
        int checked = 0;
        for (const TSWFTagInfo& info : reader.TagList) {
            if (!IsControlTag(info.TagID)) {
                continue;
            }
            const auto begin = reader.Body().begin() + info.Position + (info.IsLongHeader ? 6 : 2);
            const std::vector<uint8_t> original(begin, begin + info.BodySize);
            const auto written = BodyOf(test::WriteTag(*info.TagObject));
            if (info.TagID == 39) {
                EXPECT_EQ(SpriteContent(written), SpriteContent(original)) << GetParam();
                ++checked;
                continue;
            }
            EXPECT_EQ(ToHex(written), ToHex(original))
                << GetParam() << ": " << TagName(info.TagID) << " at " << info.Position
                << (parse ? ", parsed" : ", raw");
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TagCorpus,
    ::testing::Values("DoAction-CS6.swf", "DoInitAction-CS6.swf", "EnableDebugger2-CS6.swf",
                      "ExportAssets-CS6.swf", "FrameLabel-CS6.swf", "ImportAssets-CS6.swf",
                      "ImportAssets2-CS6.swf", "PlaceObject2-ClipActions-CS6.swf",
                      "PlaceObject2-ClipActionsV5-CS6.swf", "PlaceObject3-theworks.swf",
                      "DefineMorphShape-MX.swf", "SimpleRedBackground.swf"),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param; *p != '.'; ++p) {
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

}  // namespace
}  // namespace brv
