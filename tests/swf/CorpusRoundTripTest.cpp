// Whole movies written by other authoring tools: every file reads, writing it back gives a file
// that reads again to the same tags, and a second write is byte-identical to the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "MovieStructureCheck.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv {
namespace {

std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(BRV_CORPUS_DIR)) {
        if (entry.path().extension() == ".swf") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint16_t> Codes(const TSWFStreamReader& reader) {
    std::vector<uint16_t> codes;
    for (const TSWFTagInfo& info : reader.TagList) {
        codes.push_back(info.TagID);
    }
    return codes;
}

// Reads, rebuilds and saves; returns the saved file.
std::vector<uint8_t> RoundTrip(std::span<const uint8_t> file, bool parseActions, bool compressed,
                               std::vector<uint16_t>* codes) {
    TSWFStreamReader reader(file);
    EXPECT_TRUE(reader.IsValid);
    reader.ReadBody({.ParseActions = parseActions});
    if (codes != nullptr) {
        *codes = Codes(reader);
    }
    reader.MakeStream();
    const int version = reader.Version();
    reader.SetCompressed(compressed);
    reader.SetVersion(version);
    std::vector<uint8_t> out;
    reader.SaveToStream(out);
    return out;
}

TEST(CorpusRoundTrip, EveryMovieWritesBackStably) {
    const auto files = CorpusFiles();
    ASSERT_GE(files.size(), 20u);
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> original(std::istreambuf_iterator<char>(in), {});
        for (bool parseActions : {false, true}) {
            std::vector<uint16_t> codes, codesAgain;
            const auto first = RoundTrip(original, parseActions, false, &codes);
            EXPECT_TRUE(test::MovieStructureIsValid(first, "the movie written back"));
            const auto second = RoundTrip(first, parseActions, false, &codesAgain);
            EXPECT_EQ(codes, codesAgain);
            EXPECT_EQ(first, second) << "a second write differs";
            // The compressed form inflates to the same movie.
            const auto packed = RoundTrip(first, parseActions, true, nullptr);
            TSWFStreamReader plain(first), unpacked(packed);
            EXPECT_EQ(plain.Body(), unpacked.Body());
        }
    }
}

TEST(CorpusRoundTrip, RawTagsComeBackByteIdentical) {
    // Without objects every tag is copied: the body is the original's.
    for (const auto& path : CorpusFiles()) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> original(std::istreambuf_iterator<char>(in), {});
        TSWFStreamReader reader(original);
        const std::vector<uint8_t> body = reader.Body();
        reader.ReadBody({.CreateObjects = false});
        reader.MakeStream();
        EXPECT_EQ(reader.Body(), body);
    }
}

}  // namespace
}  // namespace brv
