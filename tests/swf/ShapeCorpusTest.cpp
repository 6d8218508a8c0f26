// The shape tags of movies made by other tools: every one reads, and what we write from it reads
// back to the same styles and records and writes the same bytes again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SwfBytes.h"
#include "base/Zlib.h"
#include "swf/BitsEngine.h"
#include "swf/TagFactory.h"
#include "swf/shapes/SWFDefineShape.h"

namespace brv {
namespace {

using test::ToHex;

// A shape tag lifted out of its movie. The body is a copy, because the buffer it is cut from lives
// for just one turn of the loop in CorpusShapes().
struct CorpusShape {
    std::string where;  // file and tag number, for messages
    uint16_t code;
    std::vector<uint8_t> body;
};

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's body after the 8-byte header, inflated when the signature is "CWS".
std::vector<uint8_t> MovieBody(const std::vector<uint8_t>& file) {
    if (file.size() < 8) {
        return {};
    }
    if (file[0] != 'C') {
        return {file.begin() + 8, file.end()};
    }
    // The length is stored low byte first. The top byte is widened before its shift, since as an
    // int a value of 128 or more would shift into the sign bit.
    const size_t length = file[4] | file[5] << 8 | file[6] << 16 | size_t{file[7]} << 24;
    return ZlibInflate(std::span(file).subspan(8), length, "corpus file");
}

bool IsShapeCode(uint16_t code) {
    for (const TTagClassInfo& info : ShapeTagClasses()) {
        if (info.Code == code) {
            return true;
        }
    }
    return false;
}

std::vector<CorpusShape> CorpusShapes() {
    std::vector<CorpusShape> shapes;
    for (const auto& entry : std::filesystem::directory_iterator(BRV_CORPUS_DIR)) {
        if (entry.path().extension() != ".swf") {
            continue;
        }
        const auto body = MovieBody(ReadFile(entry.path()));
        TBitsEngine be(body);
        // The frame rectangle is packed in bits and varies in length, so it has to be read to find
        // what follows it.
        be.ReadRect();
        be.Skip(4);  // frame rate and count
        for (int index = 0; !be.AtEnd(); ++index) {
            // The low 6 bits hold the length and the rest the code; 63 means that the real length
            // follows in 32 bits. 0x00BF gives code 2 and such a long length.
            const uint16_t header = be.ReadWord();
            const uint16_t code = header >> 6;
            const size_t length = (header & 63) == 63 ? be.ReadDWord() : header & 63;
            // Unwanted tags are read as well, as this moves the reader on to the next header.
            const auto tagBody = be.ReadBytes(length);
            if (IsShapeCode(code)) {
                shapes.push_back(
                    {entry.path().filename().string() + " tag " + std::to_string(index),
                     code,
                     {tagBody.begin(), tagBody.end()}});
            }
            if (code == 0) {
                break;
            }
        }
    }
    return shapes;
}

// The code must be one that IsShapeCode() accepts; otherwise no tag is created and shape stays
// null.
std::unique_ptr<TSWFDefineShape> ReadShape(uint16_t code, const std::vector<uint8_t>& body) {
    std::unique_ptr<TSWFObject> tag;
    for (const TTagClassInfo& info : ShapeTagClasses()) {
        if (info.Code == code) {
            tag = info.Create();
        }
    }
    auto shape = std::unique_ptr<TSWFDefineShape>(static_cast<TSWFDefineShape*>(tag.release()));
    // The reader gets the body without its tag header, so the size is set by hand.
    shape->BodySize = static_cast<int32_t>(body.size());
    TBitsEngine reader(body);
    shape->ReadFromStream(reader);
    return shape;
}

std::vector<uint8_t> WrittenBody(TSWFDefineShape& shape) {
    std::vector<uint8_t> body;
    TBitsEngine writer = TBitsEngine::Writer(body);
    shape.WriteTagBody(writer);
    return body;
}

std::string Summary(const TSWFDefineShape& shape) {
    std::string kinds;
    for (const auto& record : shape.Records) {
        // The record type is used as an index into the four letters, so it has to lie in 0 to 3.
        kinds += "ESLC"[record->ShapeRecType];
    }
    return std::to_string(shape.ShapeID) + " fills " + std::to_string(shape.FillStyles.size()) +
           " lines " + std::to_string(shape.LineStyles.size()) + " records " + kinds;
}

TEST(ShapeCorpus, EveryShapeReadsAndWritesBackStably) {
    const auto shapes = CorpusShapes();
    ASSERT_GE(shapes.size(), 10u) << "the corpus holds shapes of several tools";
    for (const CorpusShape& corpus : shapes) {
        SCOPED_TRACE(corpus.where);
        std::unique_ptr<TSWFDefineShape> first;
        ASSERT_NO_THROW(first = ReadShape(corpus.code, corpus.body));
        // Taken before writing, because writing can change the records it is given.
        const std::string summary = Summary(*first);
        const auto written = WrittenBody(*first);

        const auto second = ReadShape(corpus.code, written);
        EXPECT_EQ(Summary(*second), summary);
        // Compared with our own first output, not with the corpus bytes, so another tool's choice
        // of bit widths does not count as a difference.
        EXPECT_EQ(ToHex(WrittenBody(*second)), ToHex(written));
    }
}

}  // namespace
}  // namespace brv
