// Action blocks written by other tools: parsed into the right classes and written back unchanged.
#include <gtest/gtest.h>

#include <filesystem>

#include "ActionTestHelpers.h"
#include "SwfBytes.h"
#include "base/FileBytes.h"
#include "swf/SWFRect.h"

namespace brv {
namespace {

// The body of the first tag with `code` in an uncompressed SWF file.
std::vector<uint8_t> FirstTagBody(const std::string& fileName, uint16_t code) {
    const std::vector<uint8_t> bytes =
        ReadFileBytes(std::filesystem::path(BRV_CORPUS_DIR) / fileName);
    if (bytes.size() < 9 || bytes[0] != 'F') {
        throw std::runtime_error(fileName + ": not an uncompressed SWF file");
    }
    TBitsEngine be(bytes);
    be.Seek(8);
    be.ReadRect();
    be.Skip(4);  // frame rate and frame count
    while (!be.AtEnd()) {
        const uint16_t header = be.ReadWord();
        size_t length = header & 63;
        if (length == 63) {
            length = be.ReadDWord();
        }
        const auto body = be.ReadBytes(length);
        if (header >> 6 == code) {
            return {body.begin(), body.end()};
        }
    }
    throw std::runtime_error(fileName + ": no tag " + std::to_string(code));
}

struct TCorpusBlock {
    const char* File;
    uint16_t TagCode;
    size_t Skip;  // bytes before the actions (DoInitAction's sprite ID)
    std::vector<std::string> Actions;
};

const TCorpusBlock kBlocks[] = {
    {"DoAction-CS6.swf", 12, 0, {"ActionPush", "ActionTrace"}},
    {"DoInitAction-CS6.swf", 59, 2, {"ActionPush", "ActionTrace"}},
};

TEST(ActionCorpusTest, ParsesAndWritesBackBlocksOfOtherTools) {
    for (const TCorpusBlock& c : kBlocks) {
        const auto body = FirstTagBody(c.File, c.TagCode);
        const std::vector<uint8_t> block(body.begin() + c.Skip, body.end());
        auto list = test::ReadActions(block);
        std::vector<std::string> names;
        for (const auto& action : list) {
            names.push_back(ActionName(action->ActionCode));
        }
        EXPECT_EQ(names, c.Actions) << c.File;
        auto written = test::WriteActions(list);
        written.push_back(0);  // the ActionEnd the tag adds
        EXPECT_EQ(test::ToHex(written), test::ToHex(block)) << c.File;
    }
}

}  // namespace
}  // namespace brv
