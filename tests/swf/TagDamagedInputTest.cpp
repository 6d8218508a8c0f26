// Damaged tag bodies: cut short, with lengths that disagree with their content, or with bytes
// flipped. Reading either succeeds or throws SwfError; what was read writes out again.
#include <gtest/gtest.h>

#include <random>

#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/TagFactory.h"

namespace brv {
namespace {

using test::Hex;
using test::ToHex;

// Reads `body` as a tag of `code` through a reader bounded by the body.
std::unique_ptr<TSWFObject> ReadBody(uint16_t code, const std::vector<uint8_t>& body, int version,
                                     bool parse) {
    auto tag = CreateTagByCode(code);
    // No header is read here, so the length it would have given is set by hand. Length and read
    // options go in before ReadFromStream, which runs under them.
    tag->BodySize = static_cast<int32_t>(body.size());
    tag->SetReadOptions(version, parse);
    TBitsEngine be(body);
    tag->ReadFromStream(be);
    return tag;
}

// One row of the table below. The body is hex text without the tag header, since ReadBody takes
// the code and the length separately.
struct TDamagedCase {
    const char* what;
    uint16_t code;
    const char* body;
    // Also picks the layout of clip actions: event flags are 16 bits wide at 5 and 32 bits from 6
    // on, so the same bytes can fail at a different place under another version.
    int version;
};

// Each body is one the tag cannot be read from.
const TDamagedCase kDamaged[] = {
    {"colour cut short", 9, "FF 00", 6},
    {"label without its 0 byte", 43, "61 62 63", 6},
    {"protect with half a reserved word", 24, "00", 6},
    {"export count beyond the pairs", 56, "02 00 01 00 61 00", 6},
    {"import without reserved bytes", 71, "75 00", 8},
    {"file attributes cut short", 69, "11", 8},
    {"scaling grid RECT cut short", 78, "05 00 40 03", 8},
    {"remove object without depth", 5, "07 00", 6},
    {"init action without sprite", 59, "02", 6},
    {"place object without matrix", 4, "01 00 02 00", 6},
    {"place object 2 flags a matrix", 26, "04 01 00", 6},
    {"place object 2 name without 0", 26, "20 01 00 61 62", 6},
    // clip actions: one EnterFrame record of 200 bytes in a body of 10 bytes
    {"clip action record too long", 26, "80 01 00 00 00 02 00 02 00 C8 00 00 00 07", 5},
    // KeyPress record whose size leaves no room for its key code
    {"key press record of size 0", 26, "80 01 00 00 00 00 00 02 00 00 00 02 00 00 00 00 00", 6},
    {"clip actions without end mark", 26, "80 01 00 00 00 02 00 02 00 01 00 00 00 00", 5},
    {"unknown filter ID", 70, "00 01 01 00 01 09 00 00", 8},
    {"filter count beyond the filters", 70, "00 01 01 00 03 01 00 00 00 00 00 00 00 00 08", 8},
    // convolution of 255 x 255 values in a body of a few bytes
    {"convolution matrix cut short", 70, "00 01 01 00 01 05 FF FF 00 00 80 3F 00 00 00 00", 8},
    {"blend mode missing", 70, "00 02 01 00", 8},
    {"sprite inner tag longer than the sprite", 39, "01 00 01 00 85 06 02 01", 6},
    {"sprite inner label without its 0 byte", 39, "01 00 01 00 C3 0A 61 62 63 00 00", 6},
    {"sprite header cut", 39, "01 00 01 00 40", 6},
};

TEST(TagDamagedInput, ThrowsSwfErrorNamingThePlace) {
    for (const TDamagedCase& c : kDamaged) {
        try {
            ReadBody(c.code, Hex(c.body), c.version, false);
            // Reached only when the read succeeds. ADD_FAILURE does not throw, so the loop goes on
            // with the next row; an exception other than SwfError would leave the loop and fail
            // the whole test.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const SwfError& e) {
            EXPECT_NE(std::string(e.what()).find("byte"), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST(TagDamagedInput, InnerTagErrorsNameTheSpriteAndTheTag) {
    try {
        // The inner header 42 02 is 0x0242 = 9 << 6 | 2, and two bytes do follow it. The sprite's
        // own lengths therefore agree, and the error has to come from the colour, which needs
        // three bytes.
        ReadBody(39, Hex("01 00 01 00 42 02 FF 00"), 6, false);  // colour cut to 2 bytes
        ADD_FAILURE() << "no error";
    } catch (const SwfError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("sprite 1"), std::string::npos) << message;
        EXPECT_NE(message.find("SetBackgroundColor"), std::string::npos) << message;
    }
}

// Valid tags of every class, header and body.
const char* const kValidTags[] = {
    "43 02 11 22 33",
    "C5 0A 61 62 63 00 01",
    "0C 06 00 00 24 31 24 61 62 24 78 79 7A 00",
    "0C 10 00 00 24 31 24 61 62 24 78 79 7A 00",
    "0B 0E 02 00 01 00 61 00 03 02 62 63 00",
    "4C 0E 75 2E 73 77 66 00 01 00 07 00 78 00",
    "CE 11 75 2E 73 77 66 00 01 00 01 00 07 00 78 00",
    "44 10 00 01 0F 00",
    "84 10 03 00 02 01",
    "44 11 11 00 00 00",
    "45 13 3C 78 2F 3E 00",
    "87 13 05 00 40 03 20 01 E0",
    "44 01 07 00 10 00",
    "02 07 02 01",
    "0A 01 01 00 02 00 10 C9 D8 95 56 00",
    "8F 06 5A 03 00 02 00 69 00 40 10 02 00 34 12 0A 00",
    "A3 06 82 01 00 01 00 00 00 00 0C 02 00 00 0C 00 00 02 00 00 00 07 00"
    "00 00 02 00 02 00 00 00 63 00 00 00 00 00",
    "A9 11 02 01 02 00 03 00 02 00 00 00 00 FF 00 00 05 00 00 00 05 00 0F C9 00 00 00 00 05 00"
    "00 01 21 01 00 80 02 00 00 00 01 00 18",
    "8C 11 00 6C 01 00 43 00 01 00 FF 00 00 FF",
    "09 03 96 03 00 00 41 00 26 07 00",
    "C4 0E 02 00 07 00",
    "CF 09 01 00 01 00 85 06 02 01 00 02 00 40 00 00 00",
    "C2 0F AA BB",
};

struct TParsedTag {
    uint16_t code;
    std::vector<uint8_t> body;
};

// Splits a whole tag given as hex into code and body. The length in the low six bits is ignored
// and everything after the first two bytes counts as body, so the text has to use the short header
// form: 43 02 11 22 33 gives 0x0243 >> 6 = 9 and the body 11 22 33.
TParsedTag SplitTag(const char* hex) {
    const auto bytes = Hex(hex);
    TBitsEngine be(bytes);
    const uint16_t header = be.ReadWord();
    const auto body = be.ReadBytes(be.Remaining());
    // Builds a new vector, so the result does not depend on the local bytes after the return.
    return {static_cast<uint16_t>(header >> 6), {body.begin(), body.end()}};
}

// Reads the body; when that works, writes the tag and reads what was written.
void ReadWriteRead(uint16_t code, const std::vector<uint8_t>& body, int version, bool parse) {
    std::unique_ptr<TSWFObject> tag;
    try {
        tag = ReadBody(code, body, version, parse);
    } catch (const SwfError&) {
        // Refusing a damaged body is a valid outcome and ends the check. Any other exception type
        // passes through and fails the test.
        return;
    }
    // Outside the try on purpose: once a body has been read, an error while writing it is a
    // failure, even an SwfError.
    const auto written = test::WriteTag(*tag);
    const auto again = SplitTag(ToHex(written).c_str());
    // Asks only that the written tag can be read under the same version and parse setting. The
    // bytes need not equal the damaged input.
    EXPECT_NO_THROW(ReadBody(again.code, again.body, version, parse))
        << "code " << code << ", body " << ToHex(body) << " written as " << ToHex(written);
}

TEST(TagDamagedInput, EveryShorterBodyReadsOrThrowsSwfError) {
    for (const char* hex : kValidTags) {
        const TParsedTag tag = SplitTag(hex);
        // Runs from the empty body to one byte short of the full one: a three-byte body is tried
        // at lengths 0, 1 and 2, each with and without parsing.
        for (size_t length = 0; length < tag.body.size(); ++length) {
            const std::vector<uint8_t> cut(tag.body.begin(), tag.body.begin() + length);
            for (bool parse : {false, true}) {
                ReadWriteRead(tag.code, cut, 6, parse);
            }
        }
    }
}

TEST(TagDamagedInput, FlippedBytesReadOrThrowSwfError) {
    // A fixed seed and plain remainders instead of a library distribution give the same bodies on
    // every run and platform, so a failure can be repeated. Adding or moving a draw changes all
    // the bodies after it.
    std::mt19937 random(20240611);
    for (const char* hex : kValidTags) {
        const TParsedTag tag = SplitTag(hex);
        for (int round = 0; round < 200; ++round) {
            std::vector<uint8_t> body = tag.body;
            const int flips = 1 + static_cast<int>(random() % 3);
            // The test for an empty body keeps the remainder below from dividing by zero.
            for (int i = 0; i < flips && !body.empty(); ++i) {
                // The XOR value lies between 1 and 255, never 0, so each flip changes its byte;
                // only a later flip at the same index can undo it.
                body[random() % body.size()] ^= static_cast<uint8_t>(1 + random() % 255);
            }
            // Versions cycle through 5, 6, 7 and 8. Even rounds parse, so 5 and 7 run with parsing
            // and 6 and 8 without.
            ReadWriteRead(tag.code, body, 5 + round % 4, round % 2 == 0);
        }
    }
}

}  // namespace
}  // namespace brv
