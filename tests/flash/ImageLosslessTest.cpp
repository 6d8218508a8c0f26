// BMP pictures as lossless bitmap tags: the format each depth takes, the packed rows, the palette
// and its transparency, and the errors of pictures the builder cannot take.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "MediaFixtures.h"
#include "SwfBytes.h"
#include "base/Zlib.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "media/common/MediaError.h"
#include "swf/BitsEngine.h"

namespace brv {
namespace {

using test::BmpPicture;
using test::Hex;
using test::ToHex;

// Tag codes of DefineBitsLossless and DefineBitsLossless2. The second form carries alpha, so which
// code is written shows whether the picture was taken as transparent.
constexpr uint16_t kLossless = 20;
constexpr uint16_t kLossless2 = 36;
// Lies outside the range of the size byte (0 to 255), so a missing colour table cannot be confused
// with a table of one entry, whose size byte is 0.
constexpr int kNoTable = -1;

// A lossless tag taken apart, with its zlib data inflated.
struct LosslessTag {
    uint16_t code = 0;
    uint16_t id = 0;
    uint8_t format = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    // Holds the byte as stored, which is the number of palette entries less one.
    int tableSize = kNoTable;
    std::vector<uint8_t> pixels;
};

LosslessTag WrittenTag(TFlashImage& image) {
    std::vector<uint8_t> out;
    TBitsEngine be = TBitsEngine::Writer(out);
    image.WriteToStream(be);
    const std::vector<test::TagView> tags = test::SplitTags(out);
    // Throws instead of using an expectation, because the fields below cannot be read from
    // anything but a single complete tag.
    if (tags.size() != 1 || !tags[0].longHeader) {
        throw std::runtime_error("expected one tag with a long header");
    }
    const std::vector<uint8_t>& body = tags[0].body;
    LosslessTag tag;
    tag.code = tags[0].code;
    // SWF stores 16-bit values low byte first; at() turns a body that is too short into an
    // exception.
    tag.id = static_cast<uint16_t>(body.at(0) | body.at(1) << 8);
    tag.format = body.at(2);
    tag.width = static_cast<uint16_t>(body.at(3) | body.at(4) << 8);
    tag.height = static_cast<uint16_t>(body.at(5) | body.at(6) << 8);
    size_t dataAt = 7;
    // Only format 3, the palette form, has a size byte after the height. It moves the start of the
    // zlib data from offset 7 to 8.
    if (tag.format == 3) {
        tag.tableSize = body.at(7);
        dataAt = 8;
    }
    // Deflate cannot expand data by more than about 1032 to 1, so this limit leaves room for
    // whatever the body can hold.
    tag.pixels = ZlibInflate(std::span(body).subspan(dataAt), body.size() * 1032, "lossless data");
    return tag;
}

class ImageLossless : public ::testing::Test {
  protected:
    // Goes through a real file, so reading the BMP is tested together with packing it. Tests that
    // load several pictures under the default name write the same file again.
    TFlashImage* Load(const BmpPicture& picture, const std::string& name = "picture.bmp") {
        return movie.AddImage(folder.Write(name, test::MakeBmp(picture)).string());
    }

    test::FixtureFolder folder;
    TFlashMovie movie{0, 0, 2000, 2000, 12};
};

struct DepthCase {
    const char* name;
    BmpPicture picture;
    uint16_t code;
    uint8_t format;
    int tableSize;
    const char* pixels;  // the inflated data: palette, then the rows from the top
};

// Palette rows are padded to four bytes, so three pixels take 4 and five take 8. Only used entries
// stay, renumbered: pixels 2 9 9 2 2 become 0 1 1 0 0 with two colours and a table size of 1. For
// 565 pixels, full red F800 becomes 7C00 and full green 07E0 becomes 03E0. With 32 bits, a pixel
// of zero alpha loses its colour, while 80FF8000 keeps FF 80 00 unscaled. If every alpha is zero,
// the picture counts as opaque.
const DepthCase kDepthCases[] = {
    {"OneBitRowsPaddedToFour",
     {.bits = 1,
      .width = 3,
      .height = 2,
      .palette = {0x112233, 0x445566},
      .pixels = {1, 0, 1, 0, 0, 1}},
     kLossless,
     3,
     1,
     "11 22 33 44 55 66  01 00 01 00  00 00 01 00"},
    {"FourBitPaletteCompacted",
     {.bits = 4,
      .width = 5,
      .height = 1,
      .palette = {0, 0, 0xAA0000, 0, 0, 0, 0, 0, 0, 0x00BB00},
      .pixels = {2, 9, 9, 2, 2}},
     kLossless,
     3,
     1,
     "AA 00 00 00 BB 00  00 01 01 00 00 00 00 00"},
    {"EightBitThreeColours",
     {.bits = 8,
      .width = 5,
      .height = 2,
      .palette = {0xFF0000, 0x00FF00, 0x0000FF},
      .pixels = {0, 1, 2, 1, 0, 2, 2, 2, 2, 2}},
     kLossless,
     3,
     2,
     "FF 00 00 00 FF 00 00 00 FF  00 01 02 01 00 00 00 00  02 02 02 02 02 00 00 00"},
    {"EightBitTransparentEntryGivesRgbaPalette",
     {.bits = 8,
      .width = 2,
      .height = 1,
      .palette = {0xFF102030, 0x00405060, 0xFF708090},
      .paletteFill = 0xFF000000,
      .pixels = {0, 1}},
     kLossless2,
     3,
     1,
     "10 20 30 FF 40 50 60 00  00 01 00 00"},
    {"SixteenBitHighByteFirstPaddedToEven",
     {.bits = 16, .width = 3, .height = 1, .pixels = {0x7C00, 0x03E0, 0x001F}},
     kLossless,
     4,
     kNoTable,
     "7C 00 03 E0 00 1F 00 00"},
    {"SixteenBit565TakenAs555",
     {.bits = 16,
      .width = 2,
      .height = 1,
      .masks = std::array<uint32_t, 3>{0xF800, 0x07E0, 0x001F},
      .pixels = {0xF800, 0x07E0}},
     kLossless,
     4,
     kNoTable,
     "7C 00 03 E0"},
    {"TwentyFourBitFourBytesAPixel",
     {.bits = 24,
      .width = 3,
      .height = 2,
      .pixels = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203}},
     kLossless,
     5,
     kNoTable,
     "FF 10 20 30 FF 40 50 60 FF 70 80 90  FF A0 B0 C0 FF D0 E0 F0 FF 01 02 03"},
    {"TopDownPictureSameRows",
     {.bits = 24,
      .width = 3,
      .height = 2,
      .topDown = true,
      .pixels = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203}},
     kLossless,
     5,
     kNoTable,
     "FF 10 20 30 FF 40 50 60 FF 70 80 90  FF A0 B0 C0 FF D0 E0 F0 FF 01 02 03"},
    {"ThirtyTwoBitStraightAlpha",
     {.bits = 32, .width = 3, .height = 1, .pixels = {0xFF102030, 0x00405060, 0x80FF8000}},
     kLossless2,
     5,
     kNoTable,
     "FF 10 20 30  00 00 00 00  80 FF 80 00"},
    {"ThirtyTwoBitWithoutAlphaIsOpaque",
     {.bits = 32, .width = 2, .height = 1, .pixels = {0x00102030, 0x00405060}},
     kLossless,
     5,
     kNoTable,
     "FF 10 20 30 FF 40 50 60"},
};

TEST_F(ImageLossless, EachDepthPacksItsPixels) {
    for (const DepthCase& c : kDepthCases) {
        SCOPED_TRACE(c.name);
        TFlashImage* image = Load(c.picture, std::string(c.name) + ".bmp");
        EXPECT_FALSE(image->IsJpeg());
        EXPECT_EQ(image->Width(), c.picture.width);
        EXPECT_EQ(image->Height(), c.picture.height);
        // The alpha form needs version 3, the plain one version 2.
        EXPECT_EQ(image->MinVersion(), c.code == kLossless2 ? 3 : 2);
        const LosslessTag tag = WrittenTag(*image);
        EXPECT_EQ(tag.code, c.code);
        // All cases share one movie, so the ID grows from case to case and has to be taken from
        // the image.
        EXPECT_EQ(tag.id, image->CharacterID());
        EXPECT_EQ(tag.format, c.format);
        EXPECT_EQ(tag.width, c.picture.width);
        EXPECT_EQ(tag.height, c.picture.height);
        EXPECT_EQ(tag.tableSize, c.tableSize);
        // Converting the expected text to bytes and back removes the double spaces that separate
        // palette and rows in the table.
        EXPECT_EQ(ToHex(tag.pixels), ToHex(Hex(c.pixels)));
    }
}

// Red and blue entries; pixels red, blue.
BmpPicture RedBluePicture() {
    // Palette words have red in the high byte, the reverse of the colour words that
    // SetTransparentColor takes.
    return {.bits = 8, .width = 2, .height = 1, .palette = {0xFF0000, 0x0000FF}, .pixels = {0, 1}};
}

TEST_F(ImageLossless, TransparentColourClearsMatchingEntries) {
    struct Case {
        const char* name;
        uint32_t colour;  // colour word: red in the low byte, alpha on top
        const char* palette;
    };
    // The low three bytes pick the entry and the top byte is its new alpha. 0x000000FF matches red
    // with alpha 0, which also clears the colour to 00 00 00 00. 0x800000FF matches red with alpha
    // 80 and keeps the colour as FF 00 00 80. 0x0000FF00 is green and matches nothing.
    const Case cases[] = {
        {"RedFullyTransparent", 0x000000FF, "00 00 00 00  00 00 FF FF"},
        {"RedHalfTransparent", 0x800000FF, "FF 00 00 80  00 00 FF FF"},
        {"NoEntryMatches", 0x0000FF00, "FF 00 00 FF  00 00 FF FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFlashImage* image = Load(RedBluePicture());
        ASSERT_FALSE(image->HasAlpha());
        image->SetTransparentColor(c.colour);
        // Holds even when no entry matches: the call itself switches the picture to an RGBA
        // palette, whose entries are then all opaque.
        EXPECT_TRUE(image->HasAlpha());
        EXPECT_EQ(image->MinVersion(), 3);
        const LosslessTag tag = WrittenTag(*image);
        EXPECT_EQ(tag.code, kLossless2);
        // The appended row holds indices 0 and 1 and two bytes of padding.
        EXPECT_EQ(ToHex(tag.pixels), ToHex(Hex(std::string(c.palette) + " 00 01 00 00")));
    }
}

TEST_F(ImageLossless, PaletteAlphaOfUsedEntriesOnly) {
    TFlashImage* image = Load(RedBluePicture());
    image->SetPaletteAlpha(2, 0);  // beyond the two used entries: nothing happens
    EXPECT_FALSE(image->HasAlpha());
    // Writing here also builds the data once without alpha, so the second write below can show
    // that a later change is not lost to data built earlier.
    EXPECT_EQ(WrittenTag(*image).code, kLossless);

    image->SetPaletteAlpha(1, 0);
    const LosslessTag tag = WrittenTag(*image);  // the data is built again with the alpha
    EXPECT_EQ(tag.code, kLossless2);
    // Entry 1, blue, has alpha 0 and is therefore written as four zero bytes.
    EXPECT_EQ(ToHex(tag.pixels), ToHex(Hex("FF 00 00 FF  00 00 00 00  00 01 00 00")));
}

TEST_F(ImageLossless, TransparencyLeavesDirectColourPicturesAlone) {
    TFlashImage* image = Load({.bits = 24, .width = 1, .height = 1, .pixels = {0x0000FF}});
    // This colour word is pure blue, the very colour of the pixel, so the picture stays opaque
    // because it has no palette and not because nothing matched.
    image->SetTransparentColor(0x00FF0000);
    image->SetPaletteAlpha(0, 0);
    EXPECT_FALSE(image->HasAlpha());
    const LosslessTag tag = WrittenTag(*image);
    EXPECT_EQ(tag.code, kLossless);
    // One pixel of four bytes: an opaque FF first, then red, green and blue.
    EXPECT_EQ(ToHex(tag.pixels), "FF 00 00 FF");
}

TEST_F(ImageLossless, CopyWritesTheSamePicture) {
    TFlashImage* image = Load(RedBluePicture());
    // Set before copying, so that the comparison also covers the changed palette and the switch to
    // the alpha tag.
    image->SetTransparentColor(0x000000FF);
    // Created without a movie; Assign has to bring over the owner and the character ID along with
    // the picture.
    TFlashImage copy;
    copy.Assign(*image);
    EXPECT_EQ(copy.Owner(), &movie);
    EXPECT_EQ(copy.CharacterID(), image->CharacterID());
    const LosslessTag original = WrittenTag(*image);
    const LosslessTag copied = WrittenTag(copy);
    EXPECT_EQ(copied.code, original.code);
    EXPECT_EQ(copied.pixels, original.pixels);
}

TEST_F(ImageLossless, MovieAddsImagesAsCharacters) {
    TFlashImage* empty = movie.AddImage();
    TFlashImage* picture = Load(RedBluePicture());
    // An image takes its ID when it is added, so the empty one uses up 1 although it writes no
    // tag.
    EXPECT_EQ(empty->CharacterID(), 1);
    EXPECT_EQ(picture->CharacterID(), 2);
    EXPECT_EQ(empty->Owner(), &movie);
    EXPECT_EQ(movie.Images, (std::vector<TFlashImage*>{empty, picture}));
    EXPECT_EQ(movie.ObjectList().size(), 2u);
    movie.MakeData();
    // The image without a picture writes nothing; the BMP's lossless tag, then End.
    const auto tags = test::SplitTags(movie.Body());
    // The count shows that the empty image leaves no trace in the body, not even a tag without
    // data.
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].code, kLossless);
    EXPECT_EQ(movie.Version(), 5);
}

TEST_F(ImageLossless, PicturesItCannotTakeThrowNamingTheFile) {
    struct Case {
        const char* name;
        std::string file;
        const char* message;
    };
    // A well-formed BMP whose depth is not supported, so the refusal comes from its header values.
    BmpPicture twoBit = {.bits = 2, .width = 2, .height = 1, .pixels = {1, 2}};
    BmpPicture noPixels = {.bits = 24, .width = 0, .height = 3};
    const std::vector<uint8_t> text = Hex("48 65 6C 6C 6F");
    // The GIF is never written to the folder, so its refusal rests on the file name alone. The
    // text file is refused for a depth of 0 bits and not for a missing BMP signature.
    const Case cases[] = {
        {"OtherFormat", folder.Path("photo.gif").string(), "Image format \"GIF\" not supported!"},
        {"Missing", folder.Path("missing.bmp").string(), "missing.bmp"},
        {"TwoBitsPerPixel", folder.Write("two.bmp", test::MakeBmp(twoBit)).string(),
         "2 bits per pixel"},
        {"NoPixels", folder.Write("empty.bmp", test::MakeBmp(noPixels)).string(),
         "declares no pixels"},
        {"NotABitmap", folder.Write("text.bmp", text).string(), "0 bits per pixel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            movie.AddImage(c.file);
            ADD_FAILURE() << "no exception";
        } catch (const MediaError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
        // A failed load must leave the movie as it was. The cases share one movie, so an image
        // left in a list or an ID used up would show here at once, and the next image added still
        // gets ID 1.
        EXPECT_TRUE(movie.ObjectList().empty());
        EXPECT_TRUE(movie.Images.empty());
        EXPECT_EQ(movie.CurrentID, 1);
    }
}

}  // namespace
}  // namespace brv
