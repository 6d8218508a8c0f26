// Damaged character tags: bodies that are cut short, counts and offsets that point beyond the
// body. Reading throws a SwfError that says what is wrong; it never reads past the body or
// allocates for a count the body cannot hold.
#include <gtest/gtest.h>

#include "CharCases.h"
#include "SwfBytes.h"
#include "swf/BitsEngine.h"
#include "swf/TagFactory.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv {
namespace {

using test::Hex;

// Reads `body` into a new tag of `code` the way the reader does (with parsed or raw actions).
void ReadBody(uint16_t code, const std::vector<uint8_t>& body, bool parseActions = false) {
    // The code selects the class to create. The body comes without a tag header, so the read
    // options and BodySize have to be set by hand before ReadFromStream.
    auto tag = CreateTagByCode(code);
    tag->SetReadOptions(8, parseActions);
    tag->BodySize = static_cast<int32_t>(body.size());
    TBitsEngine be(body);
    // Whatever this throws leaves the function, and the half-read tag is freed by its owner on the
    // way out.
    tag->ReadFromStream(be);
}

// Body is the hex text of a tag body without its header, starting at the ID. Code supplies the tag
// type that a header would otherwise give.
struct TDamagedCase {
    const char* Name;
    uint16_t Code;
    const char* Body;
    const char* Message;  // a part of the error message
};

// Numbers in the messages come from little-endian fields of the body. In the DefineButton2 case
// with size 64, ActionOffset 03 00 leads past the empty record list to 40 00, a size of 64 with
// only 6 bytes left from there. Size 3 fails at the other end: the size and condition fields alone
// take 4 bytes.
const TDamagedCase kDamagedCases[] = {
    {"DefineBits without room for its markers", 6, "01 00 FF D8", "too few for its markers"},
    {"DefineBitsJPEG3 alpha offset beyond the body", 35, "01 00 FF 00 00 00 FF D8 FF D9",
     "AlphaDataOffset 255"},
    {"DefineBitsJPEG3 JPEG part too short", 35, "01 00 02 00 00 00 FF D8 00", "too few"},
    {"DefineBitsLossless cut in its header", 20, "01 00 05 02", "unexpected end"},
    {"DefineFont glyph offset outside the body", 10, "01 00 04 00 40 00 10 00",
     "lies outside the tag body"},
    {"DefineFont offset table larger than the body", 10, "01 00 FE FF", "announces 32766"},
    {"DefineFont2 glyph count larger than the body", 48, "01 00 00 00 00 FF FF 04 00",
     "announces 65536"},
    {"DefineFont2 code table outside the body", 48, "01 00 00 00 00 01 00 04 00 50 00 10 00",
     "code table at offset 80"},
    {"DefineFont2 layout cut short", 48, "01 00 80 00 00 01 00 04 00 06 00 10 00 41 84 03",
     "unexpected end"},
    {"DefineText glyph bits above 32", 11, "01 00 00 00 28 08 00", "GlyphBits of 40"},
    {"DefineText glyph count larger than the body", 11, "01 00 00 00 08 08 80 FF", "text record"},
    {"DefineText without its end byte", 11, "01 00 00 00 08 08 80 00", "unexpected end"},
    {"DefineEditText variable name without its 0", 37, "01 00 00 00 00 76",
     "without terminating 0"},
    {"StartSound envelope larger than the body", 15, "01 00 08 05 00 00 00 00 00 00 00 00",
     "sound envelope"},
    {"DefineSound MP3 without SeekSamples", 14, "01 00 2B 00 00 00 00 FF", "unexpected end"},
    {"DefineButton actions without ActionEnd", 7, "01 00 00 96 02 00 04 00",
     "without an ActionEnd"},
    {"DefineButton action longer than the body", 7, "01 00 00 96 09 00 04", "unexpected end"},
    {"DefineButton record cut short", 7, "01 00 01 01 00", "unexpected end"},
    {"DefineButton2 condition size beyond the body", 34, "01 00 00 03 00 00 40 00 00 00 07 00",
     "CondActionSize 64"},
    {"DefineButton2 condition size too small", 34, "01 00 00 03 00 00 03 00 00 00 00 00",
     "CondActionSize 3"},
    {"DefineButtonSound sound cut short", 17, "01 00 00 00 02 00", "unexpected end"},
    {"DefineFontAlignZones zone count larger than the body", 73, "01 00 00 09 00 00",
     "font align zone record"},
    {"DefineMorphShape end edges outside the body", 46, "01 00 00 00 FF 00 00 00 00 00 00 00",
     "end edges at offset 255"},
    {"DefineMorphShape fill of unknown type", 46, "01 00 00 00 00 00 00 00 01 77 00 00 00 00",
     "unknown type 0x77"},
    {"DefineMorphShape fill count larger than the body", 46, "01 00 00 00 00 00 00 00 FF FF 7F 00",
     "morph fill style array"},
    {"DefineVideoStream cut short", 60, "01 00 0A 00", "unexpected end"},
};

class CharDamaged : public ::testing::TestWithParam<TDamagedCase> {};

// Raw and parsed actions must both fail with the same message part. An exception of another type
// is not caught here, so the test framework reports it as a failure.
TEST_P(CharDamaged, ThrowsAClearSwfError) {
    const TDamagedCase& c = GetParam();
    for (bool parse : {false, true}) {
        try {
            ReadBody(c.Code, Hex(c.Body), parse);
            // Reached only when the damaged body was accepted. The failure is not fatal, so the
            // other parse mode still runs.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const SwfError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos)
                << c.Name << ": " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, CharDamaged, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique within the suite, so two case names must not differ in
                             // punctuation alone.
                             std::string name;
                             for (const char* p = info.param.Name; *p != 0; ++p) {
                                 // The cast matters because isalnum is undefined for negative char
                                 // values.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// Joins the golden tables of the six tag families. Their Bytes are complete tags, header included.
std::vector<TTagCase> AllCases() {
    std::vector<TTagCase> all;
    for (auto family : {CharBitmapCases, CharFontCases, CharTextCases, CharSoundCases,
                        CharButtonCases, CharVideoMorphCases}) {
        const auto cases = family();
        all.insert(all.end(), cases.begin(), cases.end());
    }
    return all;
}

TEST(CharDamagedSweep, EveryCutOfEveryGoldenBodyReadsOrThrowsSwfError) {
    // A body cut anywhere is read only within the bytes that are left: either it still parses
    // (a shorter data block, say) or it throws SwfError; nothing else escapes.
    for (const TTagCase& c : AllCases()) {
        const auto bytes = Hex(c.Bytes);
        // The first two bytes are a little-endian word with the code above the low 6 bits: 8C 01
        // is 0x018C, and shifted right by 6 gives 6, DefineBits.
        const uint16_t code = static_cast<uint16_t>((bytes[0] | bytes[1] << 8) >> 6);
        // Low bits of 63 announce a 4-byte length after the word, so 3F 05 starts a 6-byte header.
        const size_t headerSize = (bytes[0] & 63) == 63 ? 6 : 2;
        const std::vector<uint8_t> body(bytes.begin() + headerSize, bytes.end());
        // Runs from an empty body to one byte short; the complete body is left to the golden
        // tests.
        for (size_t length = 0; length < body.size(); ++length) {
            // Copying gives a vector that ends exactly at the cut, with no golden bytes behind it.
            const std::vector<uint8_t> cut(body.begin(), body.begin() + length);
            for (bool parse : {false, true}) {
                try {
                    ReadBody(code, cut, parse);
                } catch (const SwfError&) {
                } catch (const std::exception& e) {
                    // SwfError is taken by the handler before this one, so only other exceptions,
                    // such as a failed allocation, count as failures.
                    ADD_FAILURE() << c.Name << " cut to " << length << ": " << e.what();
                }
            }
        }
    }
}

TEST(CharDamagedSweep, TheReaderNamesTheDamagedTag) {
    // An SWF 6 file with a DefineButton2 whose condition record claims 64 bytes.
    auto file =
        Hex("46 57 53 06 00 00 00 00  00  00 0C  01 00"
            "  8C 08  01 00 00 03 00 00 40 00 00 00 07 00  00 00");
    // The low byte of the header's 4-byte file length. The file has 29 bytes, so the other three
    // stay 0.
    file[4] = static_cast<uint8_t>(file.size());
    TSWFStreamReader reader(file);
    try {
        reader.ReadBody();
        FAIL() << "no error";
    } catch (const SwfError& e) {
        // The message must name the tag as well as the bad field, so that the damage can be
        // located in a file with many tags.
        EXPECT_NE(std::string(e.what()).find("DefineButton2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("CondActionSize"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace brv
