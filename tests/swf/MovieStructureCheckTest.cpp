// The structural checker of the test support: one small hand-made movie per kind of fault, each
// reported naming its tag and character; movies of other tools pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "MovieStructureCheck.h"
#include "base/Zlib.h"

namespace brv::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Bits written most significant first, as the movie format stores them.
class TBits {
  public:
    // Takes the low `bits` bits of value, highest first. A new zero byte is added only when the
    // last one is full, so bits not written later stay 0. At most 64 bits can be asked for, since
    // the shift by i must stay below the width of value.
    TBits& U(unsigned bits, uint64_t value) {
        for (unsigned i = bits; i-- > 0;) {
            if (used_ == 0) {
                bytes_.push_back(0);
            }
            bytes_.back() |= static_cast<uint8_t>(((value >> i) & 1) << (7 - used_));
            used_ = (used_ + 1) % 8;
        }
        return *this;
    }
    // Starts on a byte boundary, so whole-byte fields may follow bit fields directly; the rest of
    // a half-filled byte is left as zero padding.
    TBits& Byte(uint8_t value) { return Align().U(8, value); }
    // Low byte first: 0x0686 becomes 86 06. Only bit fields are stored most significant first.
    TBits& Word(uint16_t value) { return Byte(value & 0xFF).Byte(value >> 8); }
    TBits& Text(std::string_view text) {
        for (char c : text) {
            Byte(static_cast<uint8_t>(c));
        }
        return Byte(0);
    }
    TBits& Raw(const Bytes& bytes) {
        for (uint8_t b : bytes) {
            Byte(b);
        }
        return *this;
    }
    // Only forgets the bit position; it adds no byte, so calling it on an aligned writer changes
    // nothing.
    TBits& Align() {
        used_ = 0;
        return *this;
    }
    Bytes Done() { return bytes_; }

  private:
    Bytes bytes_;
    // Bits taken in the last byte, 0 to 7. At 0 the next bit opens a new byte.
    unsigned used_ = 0;
};

constexpr uint8_t kEmptyRect = 0x00;    // five bits of 0: no coordinates
constexpr uint8_t kEmptyMatrix = 0x00;  // no scale, no rotation, 0-bit translation

// The header word holds the code above a six-bit length. Place2 has code 26 and a 6-byte body: 26
// << 6 | 6 = 0x0686. A length of 63 marks the long form, so 62 is the longest body in the short
// form.
Bytes Tag(uint16_t code, const Bytes& body) {
    TBits out;
    if (body.size() < 0x3F) {
        out.Word(static_cast<uint16_t>(code << 6 | body.size()));
    } else {
        out.Word(static_cast<uint16_t>(code << 6 | 0x3F));
        // The real length follows as 32 bits, written as two words with the low word first.
        out.Word(body.size() & 0xFFFF).Word(static_cast<uint16_t>(body.size() >> 16));
    }
    return out.Raw(body).Done();
}

// An uncompressed version-8 movie of the tags followed by End, its header's frame count the
// number of ShowFrame tags among them.
Bytes Movie(std::initializer_list<Bytes> tags) {
    // One byte of frame rectangle, two of frame rate (12.0, fraction byte first), then the frame
    // count at indexes 3 and 4.
    Bytes body{kEmptyRect, 0x00, 0x0C, 0x00, 0x00};
    uint16_t frames = 0;
    for (const Bytes& tag : tags) {
        // Matches the exact two bytes of ShowFrame(). A sprite arrives as one long tag, so the
        // frames inside it are not counted for the movie.
        frames += (tag.size() == 2 && tag[0] == 0x40 && tag[1] == 0x00) ? 1 : 0;
        body.insert(body.end(), tag.begin(), tag.end());
    }
    // Only the low byte of the count is filled in, which limits these movies to 255 frames.
    body[3] = frames & 0xFF;
    body.push_back(0), body.push_back(0);
    // The length covers the whole file, including the 8 bytes before the body: a movie of one
    // ShowFrame has 8 + 5 + 2 + 2 = 17.
    const uint32_t size = static_cast<uint32_t>(body.size() + 8);
    Bytes movie{'F',
                'W',
                'S',
                8,
                static_cast<uint8_t>(size),
                static_cast<uint8_t>(size >> 8),
                static_cast<uint8_t>(size >> 16),
                static_cast<uint8_t>(size >> 24)};
    movie.insert(movie.end(), body.begin(), body.end());
    return movie;
}

Bytes ShowFrame() {
    return Tag(1, {});
}
Bytes Shape(uint16_t id) {  // DefineShape without styles or edges
    return Tag(2, TBits().Word(id).Raw({kEmptyRect, 0, 0, 0x00, 0x00}).Done());
}
// Flags 0x06 say that a character ID and a matrix are present; the depth comes before both. The
// body is 6 bytes long.
Bytes Place2(uint16_t id, uint16_t depth = 1) {
    return Tag(26, TBits().Byte(0x06).Word(depth).Word(id).Byte(kEmptyMatrix).Done());
}
// The frame count is passed in and not counted from the tags, so a case can declare a wrong one.
// The closing zero word is the sprite's own End tag.
Bytes Sprite(uint16_t id, uint16_t frames, std::initializer_list<Bytes> tags) {
    TBits body;
    body.Word(id).Word(frames);
    for (const Bytes& tag : tags) {
        body.Raw(tag);
    }
    return Tag(39, body.Word(0).Done());
}
Bytes Sound(uint16_t id) {
    // The two words after the format byte are one 32-bit sample count of 1.
    return Tag(14, TBits().Word(id).Byte(0x3E).Word(1).Word(0).Byte(0).Done());
}
Bytes Bitmap(uint16_t id) {  // a 1x1 lossless bitmap (the data is not looked at)
    return Tag(20, TBits().Word(id).Byte(5).Word(1).Word(1).Raw({0x78, 0x9C}).Done());
}
Bytes Font2(uint16_t id, uint16_t glyphs = 0) {  // glyphs without outlines
    TBits body;
    body.Word(id).Byte(0x00).Byte(0).Byte(1).Byte('F').Word(glyphs);
    // The offset table has one entry per glyph plus one for the character codes, each 2 bytes and
    // counted from the table's start. With one glyph the table takes 4 bytes and holds 4 and 6:
    // the outline at 4, its code at 6.
    const uint16_t tableSize = static_cast<uint16_t>(2 * (glyphs + 1));
    for (uint16_t i = 0; i <= glyphs; ++i) {
        body.Word(static_cast<uint16_t>(tableSize + 2 * i));
    }
    for (uint16_t i = 0; i < glyphs; ++i) {
        body.Byte(0x00).Byte(0x00);  // no style bits, the end record
    }
    for (uint16_t i = 0; i < glyphs; ++i) {
        body.Byte(static_cast<uint8_t>('a' + i));
    }
    return Tag(48, body.Done());
}
Bytes Text(uint16_t id, uint16_t font, uint8_t glyph = 0) {  // one glyph in one record
    TBits body;
    body.Word(id).Byte(kEmptyRect).Byte(kEmptyMatrix).Byte(8).Byte(8);
    // 0x88 starts a record that sets a font, so the font ID and height follow. Glyph index and
    // advance were declared 8 bits wide above, which lets both be written as whole bytes; the last
    // zero ends the records.
    body.Byte(0x88).Word(font).Word(240).Byte(1).Byte(glyph).Byte(10).Byte(0);
    return Tag(11, body.Done());
}
Bytes EditText(uint16_t id, uint16_t font, std::string_view text) {
    TBits body;
    body.Word(id).Byte(kEmptyRect).Byte(0x81).Byte(0x00).Word(font).Word(240).Text("v");
    // The text's bytes go in unchanged, so a zero inside it ends the field early and leaves the
    // remaining bytes behind it.
    return Tag(37, body.Raw(Bytes(text.begin(), text.end())).Byte(0).Done());
}
Bytes Button2(uint16_t id, uint16_t character) {
    TBits body;
    body.Word(id).Byte(0).Word(0);
    // One record shown in all four button states, at depth 1. The six zero bits are an empty
    // colour transform, padded to a byte before the zero that ends the records.
    body.Byte(0x0F).Word(character).Word(1).Byte(kEmptyMatrix).U(6, 0).Align();
    return Tag(34, body.Byte(0).Done());
}
Bytes ButtonSound(uint16_t button, uint16_t sound) {
    // There are four sound slots, one per button event, and only the second is used. A slot with
    // ID 0 has no sound settings after it, so just the used one is followed by a flags byte.
    return Tag(17, TBits().Word(button).Word(0).Word(sound).Byte(0).Word(0).Word(0).Done());
}
// A DefineShape3 filled with the bitmap.
Bytes BitmapFilledShape(uint16_t id, uint16_t bitmap) {
    TBits body;
    body.Word(id).Byte(kEmptyRect).Byte(1).Byte(0x41).Word(bitmap).Byte(kEmptyMatrix).Byte(0);
    // The end record needs six zero bits; five are written and the padding of the last byte
    // supplies the rest.
    body.U(4, 1).U(4, 0).U(6, 0x02).U(1, 1).U(5, 0);  // choose fill 1, then the end record
    return Tag(32, body.Done());
}
Bytes Export(uint16_t id) {
    return Tag(56, TBits().Word(1).Word(id).Text("name").Done());
}

struct TFaultCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Bytes movie;
    const char* fault;  // the one line expected
};

class MovieStructureFault : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(MovieStructureFault, IsReportedNamingTagAndCharacter) {
    const std::vector<std::string> faults = CheckMovieStructure(GetParam().movie);
    // Exactly one fault is wanted, so a single mistake must not cause follow-up reports. Stopping
    // here also keeps faults[0] from being read when the list is empty.
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0], GetParam().fault);
}

Bytes PlacementWithWrappedBitCount() {
    // A translation of 2^32 twips needs 34 bits; the five-bit count field kept only 34 & 31 = 2.
    TBits body;
    body.Byte(0x06).Word(1).Word(1);
    // The body has 5 + 10 = 15 bytes. A reader that believes the count of 2 takes 1 + 1 + 5 + 2 +
    // 2 = 11 bits, or 2 bytes, for the matrix, which leaves 15 - 7 = 8 bytes over.
    body.U(1, 0).U(1, 0).U(5, 34 & 31).U(34, uint64_t{1} << 32).U(34, 0);
    return Tag(26, body.Done());
}

Bytes CutShortTag() {
    Bytes tag = Tag(26, TBits().Byte(0x26).Word(1).Word(1).Byte(kEmptyMatrix).Done());
    return tag;  // HasName is set, but no name follows
}

Bytes LengthBeyondTheFile() {
    Bytes movie = Movie({Shape(1)});
    movie.resize(movie.size() - 3);  // the End tag and the shape's last byte are gone
    // The header must agree with the shortened file, or a length fault would be reported as well.
    // Patching one byte is enough because the movie is below 256 bytes.
    movie[4] = static_cast<uint8_t>(movie.size());
    return movie;
}

// Each movie is valid apart from the one fault, so whatever else a tag refers to is defined ahead
// of it. Several cases differ only in tag order, which separates "never defined" from "used before
// its definition".
const TFaultCase kFaults[] = {
    {"PlacementOfUndefined", Movie({Place2(5), ShowFrame()}),
     "PlaceObject2 in the movie: character 5 is never defined"},
    {"PlacementBeforeDefinition", Movie({Place2(5), Shape(5), ShowFrame()}),
     "PlaceObject2 in the movie: character 5 is used before its definition (DefineShape)"},
    {"SpritePlacementBeforeDefinition", Movie({Sprite(3, 1, {Place2(4), ShowFrame()}), Shape(4)}),
     "PlaceObject2 in sprite 3: character 4 is used before its definition (DefineShape)"},
    {"SpriteBeforeTheSpritePlacingIt",
     Movie({Sprite(3, 1, {Place2(4), ShowFrame()}), Sprite(4, 1, {ShowFrame()})}),
     "PlaceObject2 in sprite 3: character 4 is used before its definition (DefineSprite)"},
    {"ButtonRecordBeforeItsCharacter", Movie({Button2(7, 8), Shape(8)}),
     "DefineButton2 7 in the movie: character 8 is used before its definition (DefineShape)"},
    {"ButtonSoundBeforeItsSound", Movie({Shape(8), Button2(7, 8), ButtonSound(7, 9), Sound(9)}),
     "DefineButtonSound 7 in the movie: sound 9 is used before its definition (DefineSound)"},
    {"ButtonSoundOfUndefinedButton", Movie({Sound(9), ButtonSound(7, 9)}),
     "DefineButtonSound 7 in the movie: button 7 is never defined"},
    {"ButtonColorTransformOfUndefinedButton", Movie({Tag(23, TBits().Word(6).Byte(0).Done())}),
     "DefineButtonCxform 6 in the movie: button 6 is never defined"},
    {"BitmapFillBeforeItsBitmap", Movie({BitmapFilledShape(2, 12), Bitmap(12)}),
     "DefineShape3 2 in the movie: bitmap 12 is used before its definition (DefineBitsLossless)"},
    {"TextBeforeItsFont", Movie({Text(4, 20), Font2(20, 1)}),
     "DefineText 4 in the movie: font 20 is used before its definition (DefineFont2)"},
    {"EditTextOfUndefinedFont", Movie({EditText(4, 21, "hi")}),
     "DefineEditText 4 in the movie: font 21 is never defined"},
    {"FontInfoOfUndefinedFont",
     Movie({Tag(62, TBits().Word(22).Byte(1).Byte('F').Byte(0).Byte(1).Done())}),
     "DefineFontInfo2 22 in the movie: font 22 is never defined"},
    {"AlignZonesOfUndefinedFont", Movie({Tag(73, TBits().Word(23).Byte(0).Done())}),
     "DefineFontAlignZones 23 in the movie: font 23 is never defined"},
    {"ExportOfUndefined", Movie({Export(30)}),
     "ExportAssets in the movie: character 30 is never defined"},
    {"TextFontThatIsAShape", Movie({Shape(20), Text(4, 20)}),
     "DefineText 4 in the movie: font 20 is a shape (DefineShape)"},
    {"TextFontThatIsASpriteDefinedLater", Movie({Text(4, 20), Sprite(20, 1, {ShowFrame()})}),
     "DefineText 4 in the movie: font 20 is defined only later, and as a sprite (DefineSprite)"},
    {"GlyphBeyondTheFont", Movie({Font2(20, 1), Text(4, 20, 3)}),
     "DefineText 4 in the movie: glyph 3 of font 20, which has 1"},
    {"DefinedTwice", Movie({Shape(1), Sound(1)}),
     "DefineSound 1 in the movie: character 1 is defined twice (first by DefineShape)"},
    {"CharacterZero", Movie({Shape(0)}),
     "DefineShape 0 in the movie: defines character 0, which is no valid ID"},
    {"DefinitionInASprite", Movie({Sprite(3, 1, {Shape(4), ShowFrame()})}),
     "DefineShape 4 in sprite 3: may not stand in a sprite"},
    {"SpriteFrameCount", Movie({Sprite(3, 2, {ShowFrame()})}),
     "DefineSprite 3 in the movie: declares 2 frames but shows 1"},
    {"BitCountThatCannotHoldItsValue", Movie({Shape(1), PlacementWithWrappedBitCount()}),
     "PlaceObject2 in the movie: 8 bytes after the end of its fields (of 15)"},
    {"FillStyleIndexBeyondTheStyles",
     Movie({Tag(2, TBits()
                       .Word(1)
                       .Byte(kEmptyRect)
                       .Byte(0)
                       .Byte(0)
                       .U(4, 2)
                       .U(4, 0)
                       .U(6, 0x02)
                       .U(2, 3)
                       .U(6, 0)
                       .Done())}),
     "DefineShape 1 in the movie: fill style 3 of 0 (the index field cannot hold its value)"},
    {"NulInsideAText", Movie({Font2(20), EditText(4, 20, std::string_view("ab\0cd", 5))}),
     "DefineEditText 4 in the movie: 3 bytes after the end of its fields (of 17)"},
    {"FieldsBeyondTheTag", Movie({Shape(1), CutShortTag()}),
     "PlaceObject2 in the movie: content ends before its declared length of 6 bytes"},
    {"TagBeyondTheFile", LengthBeyondTheFile(),
     "DefineShape in the movie: content ends before its declared length of 7 bytes (6 left)"},
};

INSTANTIATE_TEST_SUITE_P(Checker, MovieStructureFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses most of the builders together in a valid order, with limits just met: glyph 1 is the last
// of two, and sprite 3 shows both frames it declares.
TEST(MovieStructureCheck, WellFormedHandMadeMovieHasNoFault) {
    const Bytes movie = Movie({Font2(20, 2), Text(4, 20, 1), EditText(5, 20, "hello"), Bitmap(12),
                               BitmapFilledShape(2, 12), Sound(9), Button2(7, 2), ButtonSound(7, 9),
                               Sprite(3, 2, {Place2(2), ShowFrame(), Place2(4, 2), ShowFrame()}),
                               Place2(3), Place2(7, 2), Export(3), ShowFrame()});
    EXPECT_TRUE(MovieStructureIsValid(movie));
}

TEST(MovieStructureCheck, CompressedMovieIsInflatedFirst) {
    Bytes plain = Movie({Place2(5), ShowFrame()});
    // The first 8 bytes stay uncompressed, and the length in them remains that of the inflated
    // movie. Finding the placement fault shows that the tags behind them were really read.
    const Bytes packed = ZlibCompress(std::span(plain).subspan(8));
    Bytes movie(plain.begin(), plain.begin() + 8);
    movie[0] = 'C';
    movie.insert(movie.end(), packed.begin(), packed.end());
    EXPECT_EQ(CheckMovieStructure(movie),
              std::vector<std::string>{"PlaceObject2 in the movie: character 5 is never defined"});
}

TEST(MovieStructureCheck, HeaderFaults) {
    Bytes wrongLength = Movie({ShowFrame()});
    wrongLength[4] += 1;
    EXPECT_EQ(CheckMovieStructure(wrongLength),
              std::vector<std::string>{"header: file length 18, but the movie has 17 bytes"});
    Bytes wrongFrames = Movie({ShowFrame()});
    // Index 11 is the low byte of the frame count: 8 header bytes, then index 3 of the body.
    wrongFrames[11] = 3;
    EXPECT_EQ(CheckMovieStructure(wrongFrames),
              std::vector<std::string>{"header: declares 3 frames but the movie shows 1"});
    Bytes noEnd = Movie({ShowFrame()});
    noEnd.resize(noEnd.size() - 2);
    // Lowers the length from 17 to 15 along with the file, so that the missing End tag is the only
    // fault.
    noEnd[4] -= 2;
    EXPECT_EQ(CheckMovieStructure(noEnd),
              std::vector<std::string>{"the movie: ends without an End tag"});
    EXPECT_EQ(CheckMovieStructure(Bytes{'F', 'W', 'S'}),
              std::vector<std::string>{"header: only 3 bytes"});
}

TEST(MovieStructureCheck, MoviesOfOtherToolsPass) {
    size_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BRV_CORPUS_DIR)) {
        if (entry.path().extension() == ".swf") {
            EXPECT_TRUE(MovieFileStructureIsValid(entry.path().string()));
            ++checked;
        }
    }
    // Without this, an empty or wrong directory would pass with nothing checked. At least 21
    // movies are required.
    EXPECT_GT(checked, 20u);
}

}  // namespace
}  // namespace brv::test
