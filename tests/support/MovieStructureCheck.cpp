/*
 * Takes a whole movie in memory, checks its header and tags, and returns the faults as lines of
 * text. Body turns the file into plain bytes, inflating them if need be; CheckMovieStructure reads
 * the frame fields from these and leaves the tags to CheckTagList, with one TMovieCheck gathering
 * the lines. The two functions with gtest results wrap that list for assertions.
 */
#include "MovieStructureCheck.h"

#include <fstream>
#include <iterator>

#include "MovieCheckState.h"
#include "base/Zlib.h"

namespace brv::test {

namespace {

constexpr size_t kHeaderSize = 8;
constexpr uint32_t kLargestBody = 1u << 30;

uint32_t LittleEndian32(std::span<const uint8_t> bytes) {
    // The cast keeps the top byte from being shifted into the sign bit of an int.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// The bytes after the 8-byte header, inflated when the movie is compressed; faults for a header
// that disagrees with them.
std::optional<std::vector<uint8_t>> Body(std::span<const uint8_t> movie, TMovieCheck& check) {
    if (movie.size() < kHeaderSize) {
        check.FaultText("header: only " + std::to_string(movie.size()) + " bytes");
        return std::nullopt;
    }
    const std::string signature(movie.begin(), movie.begin() + 3);
    const uint32_t declared = LittleEndian32(movie.subspan(4, 4));
    // A length below 8 would wrap in the subtraction, so it is tested first; the upper bound
    // limits the size asked of ZlibInflate.
    if (declared < kHeaderSize || declared - kHeaderSize > kLargestBody) {
        check.FaultText("header: file length " + std::to_string(declared));
        return std::nullopt;
    }
    std::vector<uint8_t> body;
    if (signature == "FWS") {
        body.assign(movie.begin() + kHeaderSize, movie.end());
    } else if (signature == "CWS") {
        try {
            body = ZlibInflate(movie.subspan(kHeaderSize), declared - kHeaderSize, "movie body");
        } catch (const std::exception& e) {
            check.FaultText(std::string("header: the compressed body does not inflate: ") +
                            e.what());
            return std::nullopt;
        }
    } else {
        check.FaultText("header: signature \"" + signature + "\" is not checked");
        return std::nullopt;
    }
    // The declared length counts the 8 header bytes and the uncompressed body, so 100 goes with 92
    // body bytes. A mismatch is only reported, and the tags are still checked.
    if (body.size() + kHeaderSize != declared) {
        check.FaultText("header: file length " + std::to_string(declared) + ", but the movie has " +
                        std::to_string(body.size() + kHeaderSize) + " bytes");
    }
    return body;
}

}  // namespace

std::vector<std::string> CheckMovieStructure(std::span<const uint8_t> movie) {
    TMovieCheck check;
    const auto body = Body(movie, check);
    if (!body) {
        return check.Finish();
    }
    TMovieBitCursor in(*body);
    try {
        CheckRect(in);
        in.U16();  // frame rate
        const uint16_t declared = in.U16();
        // The fourth byte is the SWF version, which decides the width of clip event flags. Body
        // has already refused movies under 8 bytes, so the index is in range.
        const size_t frames = CheckTagList(in, check, std::nullopt, movie[3]);
        if (frames != declared) {
            check.FaultText("header: declares " + std::to_string(declared) +
                            " frames but the movie shows " + std::to_string(frames));
        }
    } catch (const CursorPastEnd&) {
        // CheckTagList deals with cut tags itself, so only the three fields before it can end up
        // here.
        check.FaultText("header: the frame size, rate and count are cut short");
    }
    return check.Finish();
}

::testing::AssertionResult MovieStructureIsValid(std::span<const uint8_t> movie,
                                                 std::string_view name) {
    const std::vector<std::string> faults = CheckMovieStructure(movie);
    if (faults.empty()) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure();
    failure << name << ": " << faults.size() << " structural fault(s)";
    for (const std::string& fault : faults) {
        failure << "\n  " << fault;
    }
    return failure;
}

::testing::AssertionResult MovieFileStructureIsValid(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return ::testing::AssertionFailure() << path << ": cannot be opened";
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>()};
    return MovieStructureIsValid(bytes, path);
}

}  // namespace brv::test
