// The BMP reader: row layout of every bit depth, palettes and their alpha, RLE decoding, colour
// counting with palette compaction, and damaged files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <numeric>

#include "MediaTestFiles.h"
#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/image/BMPReader.h"

namespace brv {
namespace {

using test::ByteWriter;

// A BMP file with a 40-byte info header (or a longer one), built in code.
struct BmpFile {
    BmpFile() = default;
    BmpFile(int32_t w, int32_t h, uint16_t b, uint32_t c = kBmpRgb)
        : width(w), height(h), bits(b), compression(c) {}
    BmpFile& Palette(std::vector<uint32_t> p) {
        palette = std::move(p);
        return *this;
    }
    BmpFile& Pixels(std::vector<uint8_t> p) {
        pixels = std::move(p);
        return *this;
    }

    int32_t width = 0;
    int32_t height = 0;
    uint16_t bits = 24;
    uint32_t compression = kBmpRgb;
    uint32_t headerSize = 40;       // longer headers hold the masks after the first 40 bytes
    std::vector<uint32_t> masks;    // written before the palette (bit-field pictures)
    std::vector<uint32_t> palette;  // 0xAARRGGBB, stored as blue, green, red, alpha
    std::vector<uint8_t> pixels;    // the pixel data as stored

    std::vector<uint8_t> Bytes() const {
        const size_t extension = headerSize - 40;
        const size_t maskBytes = std::max(4 * masks.size(), extension);
        const auto offset = static_cast<uint32_t>(54 + maskBytes + 4 * palette.size());
        ByteWriter w;
        w.Text("BM").LE32(offset + static_cast<uint32_t>(pixels.size())).LE32(0).LE32(offset);
        w.LE32(headerSize).LE32(width).LE32(height).LE16(1).LE16(bits).LE32(compression);
        w.LE32(static_cast<uint32_t>(pixels.size())).LE32(2835).LE32(2835);
        w.LE32(static_cast<uint32_t>(palette.size())).LE32(0);
        for (uint32_t m : masks) {
            w.LE32(m);
        }
        w.Bytes(std::vector<uint8_t>(maskBytes - 4 * masks.size(), 0));
        for (uint32_t p : palette) {
            w.LE32(p);
        }
        w.Bytes(pixels);
        return w.bytes;
    }
};

void Load(TBMPReader& reader, const std::vector<uint8_t>& bytes) {
    TMemorySource source(bytes, "picture.bmp");
    reader.LoadFromSource(source);
}

std::vector<uint8_t> Row(const TBMPReader& reader, size_t memoryRow) {
    const uint8_t* row = reader.Rows()[memoryRow];
    return {row, row + reader.Stride()};
}

std::vector<uint8_t> Sequence(size_t count, uint8_t first = 1) {
    std::vector<uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

std::vector<uint32_t> GreyPalette(size_t entries, uint32_t alpha) {
    std::vector<uint32_t> palette(entries);
    for (size_t i = 0; i < entries; ++i) {
        palette[i] = alpha << 24 | static_cast<uint32_t>(i * 0x010101);
    }
    return palette;
}

// ---- row layout -----------------------------------------------------------------------------

TEST(BMPReaderLayout, BottomUpPictureKeepsStoredRowOrderWithPaddedStride) {
    BmpFile file(3, 2, 24);
    // Bottom row: pixels 1..9 then 3 padding bytes; top row: 21..29.
    file.pixels = Sequence(9, 1);
    file.pixels.insert(file.pixels.end(), {0, 0, 0});
    const std::vector<uint8_t> top = Sequence(9, 21);
    file.pixels.insert(file.pixels.end(), top.begin(), top.end());
    file.pixels.insert(file.pixels.end(), {0, 0, 0});

    TBMPReader reader;
    Load(reader, file.Bytes());

    EXPECT_EQ(reader.Stride(), 12u);
    EXPECT_EQ(reader.RowPadding(), 3u);
    EXPECT_EQ(reader.ImageSize(), 24u);
    ASSERT_EQ(reader.Rows().size(), 2u);
    EXPECT_EQ(Row(reader, 0)[0], 1) << "row 0 is the bottom row";
    EXPECT_EQ(reader.TopDownRow(0)[0], 21);
    EXPECT_EQ(reader.TopDownRow(1)[0], 1);
}

TEST(BMPReaderLayout, NegativeHeightPutsTopRowFirst) {
    BmpFile file = BmpFile(1, -2, 32).Pixels({1, 2, 3, 4, 5, 6, 7, 8});
    TBMPReader reader;
    Load(reader, file.Bytes());

    EXPECT_EQ(reader.Height(), -2);
    EXPECT_EQ(Row(reader, 0), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(reader.TopDownRow(0), reader.Rows()[0]);
    EXPECT_EQ(reader.TopDownRow(1), reader.Rows()[1]);
}

struct DepthCase {
    uint16_t bits;
    uint32_t stride;   // for a width of 5
    uint32_t padding;  // stride minus the bytes 5 pixels use
};

class BMPReaderDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(BMPReaderDepth, RowsHoldTheStoredBytes) {
    const DepthCase c = GetParam();
    BmpFile file(5, 3, c.bits);
    if (c.bits <= 8) {
        file.palette = GreyPalette(size_t{1} << c.bits, 0);
    }
    file.pixels = Sequence(c.stride * 3, 7);

    TBMPReader reader;
    Load(reader, file.Bytes());

    EXPECT_EQ(reader.Width(), 5);
    EXPECT_EQ(reader.Height(), 3);
    EXPECT_EQ(reader.BitsPerPixel(), c.bits);
    EXPECT_EQ(reader.Stride(), c.stride);
    EXPECT_EQ(reader.RowPadding(), c.padding);
    EXPECT_EQ(reader.ImageSize(), c.stride * 3);
    for (size_t y = 0; y < 3; ++y) {
        const auto expected = Sequence(c.stride, static_cast<uint8_t>(7 + y * c.stride));
        EXPECT_EQ(Row(reader, y), expected) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDepth, BMPReaderDepth,
                         testing::Values(DepthCase{1, 4, 3}, DepthCase{4, 4, 1}, DepthCase{8, 8, 3},
                                         DepthCase{16, 12, 2}, DepthCase{24, 16, 1},
                                         DepthCase{32, 20, 0}),
                         [](const auto& info) { return std::to_string(info.param.bits) + "bit"; });

TEST(BMPReaderLayout, ColourMasksComeFromBitFieldsOrDefaults) {
    struct Case {
        uint16_t bits;
        uint32_t compression;
        uint32_t red, green, blue;
    };
    const Case cases[] = {
        {16, kBmpBitFields, 0xF800, 0x07E0, 0x001F},
        {16, kBmpRgb, 0x7C00, 0x03E0, 0x001F},
        {32, kBmpRgb, 0xFF0000, 0x00FF00, 0x0000FF},
        {32, kBmpBitFields, 0x0000FF00, 0x00FF0000, 0xFF000000},
    };
    for (const Case& c : cases) {
        BmpFile file(1, 1, c.bits, c.compression);
        if (c.compression == kBmpBitFields) {
            file.masks = {c.red, c.green, c.blue};
        }
        file.pixels = {0x12, 0x34, 0x56, 0x78};
        TBMPReader reader;
        Load(reader, file.Bytes());
        EXPECT_EQ(reader.RedMask, c.red) << c.bits << "-bit, compression " << c.compression;
        EXPECT_EQ(reader.GreenMask, c.green);
        EXPECT_EQ(reader.BlueMask, c.blue);
        EXPECT_EQ(reader.InfoHeader().biCompression, c.compression);
        EXPECT_EQ(Row(reader, 0), (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78}));
    }
}

// The longer info headers (the 108- and 124-byte ones are what common tools write) keep the
// 40-byte header's fields and pixel layout; the palette follows the header, the masks of
// bit-field pictures stand where they stand after a 40-byte header.
TEST(BMPReaderLayout, LongerInfoHeadersReadLikeTheFortyByteHeader) {
    for (const uint32_t size : {40u, 52u, 56u, 108u, 124u}) {
        BmpFile indexed = BmpFile(3, 2, 8).Palette(GreyPalette(4, 0xFF)).Pixels(Sequence(8, 0));
        indexed.headerSize = size;
        TBMPReader paletted;
        Load(paletted, indexed.Bytes());
        ASSERT_EQ(paletted.Rows().size(), 2u) << size;
        EXPECT_EQ(Row(paletted, 1), (std::vector<uint8_t>{4, 5, 6, 7})) << size;
        EXPECT_EQ(paletted.Palette[3], (TRGBQuad{3, 3, 3, 0xFF})) << size;

        BmpFile fields = BmpFile(2, 1, 16, kBmpBitFields).Pixels({0x1F, 0xF8, 0xE0, 0x07});
        fields.headerSize = size;
        fields.masks = {0xF800, 0x07E0, 0x001F};
        TBMPReader masked;
        Load(masked, fields.Bytes());
        EXPECT_EQ(masked.BitsPerPixel(), 16) << size;
        EXPECT_EQ(masked.RedMask, 0xF800u) << size;
        EXPECT_EQ(masked.BlueMask, 0x001Fu) << size;
        EXPECT_EQ(Row(masked, 0), (std::vector<uint8_t>{0x1F, 0xF8, 0xE0, 0x07})) << size;
    }
}

TEST(BMPReaderLayout, CoreHeaderPictureTakesSizeDepthAndThreeBytePalette) {
    ByteWriter w;
    const uint32_t offset = 14 + 12 + 16 * 3;
    w.Text("BM").LE32(offset + 8).LE32(0).LE32(offset);
    w.LE32(12).LE16(3).LE16(2).LE16(1).LE16(4);
    for (uint32_t i = 0; i < 16; ++i) {
        w.U8(i).U8(i + 100).U8(i + 200);  // blue, green, red
    }
    w.Bytes(std::vector<uint8_t>{0x01, 0x20, 0, 0, 0x34, 0x50, 0, 0});

    TBMPReader reader;
    Load(reader, w.bytes);

    EXPECT_EQ(reader.Width(), 3);
    EXPECT_EQ(reader.Height(), 2);
    EXPECT_EQ(reader.BitsPerPixel(), 4);
    EXPECT_EQ(reader.InfoHeader().biSize, 0u) << "fields the core header lacks stay 0";
    EXPECT_EQ(reader.Palette[5], (TRGBQuad{5, 105, 205, 255}));
    EXPECT_EQ(Row(reader, 1), (std::vector<uint8_t>{0x34, 0x50, 0, 0}));
}

// ---- palette alpha --------------------------------------------------------------------------

TEST(BMPReaderPalette, EightBitAlphaDecidesOpacityAndTransparentIndex) {
    struct Case {
        const char* name;
        std::vector<uint8_t> alphas;  // fourth bytes of the first entries, the rest as `rest`
        uint8_t rest;
        int transparentIndex;
        uint8_t alphaOfEntry0;
    };
    const Case cases[] = {
        {"all zero: opaque", {}, 0, -1, 255},
        {"zero and 255 mixed", {255, 255, 0, 255, 0}, 255, 2, 255},
        {"no zero: unchanged", {7}, 128, -1, 7},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> palette = GreyPalette(256, c.rest);
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            palette[i] = (palette[i] & 0xFFFFFF) | uint32_t{c.alphas[i]} << 24;
        }
        BmpFile file = BmpFile(4, 1, 8).Palette(palette).Pixels({0, 1, 2, 3});
        TBMPReader reader;
        Load(reader, file.Bytes());
        EXPECT_EQ(reader.TransparentIndex, c.transparentIndex) << c.name;
        EXPECT_EQ(reader.Palette[0].Alpha, c.alphaOfEntry0) << c.name;
    }
}

TEST(BMPReaderPalette, OneAndFourBitEntriesBecomeOpaque) {
    for (uint16_t bits : {1, 4}) {
        BmpFile file = BmpFile(1, 1, bits).Palette(GreyPalette(size_t{1} << bits, 0));
        file.pixels = {0, 0, 0, 0};
        TBMPReader reader;
        Load(reader, file.Bytes());
        for (size_t i = 0; i < (size_t{1} << bits); ++i) {
            EXPECT_EQ(reader.Palette[i].Alpha, 255) << bits << "-bit entry " << i;
        }
        EXPECT_EQ(reader.Palette[1u << bits].Alpha, 0) << "entries past the depth's count stay";
        EXPECT_EQ(reader.TransparentIndex, -1);
    }
}

TEST(BMPReaderPalette, ShortPaletteDoesNotTakePixelBytesAsEntries) {
    // Four opaque-less entries, then pixels whose bytes would read as alpha 255.
    BmpFile file = BmpFile(8, 1, 8).Palette(GreyPalette(4, 0));
    file.pixels = {3, 0xFF, 0xFF, 0xFF, 2, 1, 0, 0xFF};
    TBMPReader reader;
    Load(reader, file.Bytes());
    EXPECT_EQ(reader.TransparentIndex, -1);
    EXPECT_EQ(reader.Palette[3], (TRGBQuad{3, 3, 3, 255}));
    EXPECT_EQ(reader.Palette[4], (TRGBQuad{0, 0, 0, 255}));
}

// ---- RLE ------------------------------------------------------------------------------------

TEST(BMPReaderRle, Rle8RunsEscapesAndDeltaFillTheRows) {
    BmpFile file(6, 3, 8, kBmpRle8);
    file.palette = GreyPalette(256, 0);
    file.pixels = {
        3, 9,              // run of three 9s
        0, 3, 4, 5, 6, 0,  // absolute run of three, padded to four bytes
        0, 0,              // end of line
        0, 2, 2, 1,        // delta: two right, one up
        2, 7,              // run of two 7s on the top row at x = 2
        0, 1,              // end of bitmap
        5, 5,              // ignored
    };
    TBMPReader reader;
    Load(reader, file.Bytes());

    EXPECT_EQ(reader.InfoHeader().biCompression, kBmpRgb) << "held decoded";
    EXPECT_EQ(reader.ImageSize(), 24u);
    EXPECT_EQ(Row(reader, 0), (std::vector<uint8_t>{9, 9, 9, 4, 5, 6, 0, 0}));
    EXPECT_EQ(Row(reader, 1), (std::vector<uint8_t>(8, 0)));
    EXPECT_EQ(Row(reader, 2), (std::vector<uint8_t>{0, 0, 7, 7, 0, 0, 0, 0}));
}

TEST(BMPReaderRle, Rle8RunPastTheRowWidthIsClipped) {
    BmpFile file(200, 2, 8, kBmpRle8);
    file.palette = GreyPalette(256, 0);
    file.pixels = {255, 1, 45, 1, 0, 0, 1, 2, 0, 1};  // 300 pixels of 1, then one 2 on row 1
    TBMPReader reader;
    Load(reader, file.Bytes());

    const std::vector<uint8_t> bottom = Row(reader, 0);
    EXPECT_EQ(std::count(bottom.begin(), bottom.end(), 1), 200);
    EXPECT_EQ(Row(reader, 1)[0], 2) << "the clipped pixels do not spill into the next row";
    EXPECT_EQ(Row(reader, 1)[1], 0);
}

TEST(BMPReaderRle, Rle4AlternatesNibblesInRunsAndAbsoluteRuns) {
    BmpFile file(8, 1, 4, kBmpRle4);
    file.palette = GreyPalette(16, 0);
    file.pixels = {
        5, 0x12,              // 1 2 1 2 1
        0, 3,    0xAB, 0xC0,  // absolute: A B C (two bytes, already even)
        0, 1,
    };
    TBMPReader reader;
    Load(reader, file.Bytes());
    EXPECT_EQ(Row(reader, 0), (std::vector<uint8_t>{0x12, 0x12, 0x1A, 0xBC}));
}

// ---- colour counting ------------------------------------------------------------------------

TEST(BMPReaderCountColors, FourBitPictureCompactsUsedEntries) {
    BmpFile file = BmpFile(4, 2, 4).Palette(GreyPalette(16, 0));
    file.pixels = {0x29, 0x92, 0, 0, 0x99, 0x22, 0, 0};
    TBMPReader reader;
    Load(reader, file.Bytes());

    EXPECT_EQ(reader.CountColors(), 2);
    EXPECT_EQ(reader.Palette[0], (TRGBQuad{2, 2, 2, 255}));
    EXPECT_EQ(reader.Palette[1], (TRGBQuad{9, 9, 9, 255}));
    EXPECT_EQ(Row(reader, 0), (std::vector<uint8_t>{0x01, 0x10, 0, 0}));
    EXPECT_EQ(Row(reader, 1), (std::vector<uint8_t>{0x11, 0x00, 0, 0}));
}

TEST(BMPReaderCountColors, EightBitPictureCompactsAndFollowsTheTransparentEntry) {
    std::vector<uint32_t> palette = GreyPalette(256, 255);
    palette[40] &= 0xFFFFFF;  // first entry with alpha 0: transparent
    BmpFile file = BmpFile(4, 1, 8).Palette(palette).Pixels({200, 40, 7, 40});
    TBMPReader reader;
    Load(reader, file.Bytes());
    ASSERT_EQ(reader.TransparentIndex, 40);

    EXPECT_EQ(reader.CountColors(), 3);
    EXPECT_EQ(Row(reader, 0), (std::vector<uint8_t>{2, 1, 0, 1}));
    EXPECT_EQ(reader.TransparentIndex, 1);
    EXPECT_EQ(reader.Palette[1], (TRGBQuad{40, 40, 40, 0}));
}

TEST(BMPReaderCountColors, FullPaletteIsCountedWithoutChange) {
    BmpFile file = BmpFile(16, 16, 8).Palette(GreyPalette(256, 0));
    file.pixels = Sequence(256, 0);
    std::reverse(file.pixels.begin(), file.pixels.end());
    TBMPReader reader;
    Load(reader, file.Bytes());
    EXPECT_EQ(reader.CountColors(), 256);
    EXPECT_EQ(Row(reader, 0)[0], 255);
}

TEST(BMPReaderCountColors, OneBitPictureCountsOneOrTwo) {
    struct Case {
        uint8_t pixelByte;
        int colours;
    };
    // Width 3: the padding bits of 0xFF rows do not count as pixels.
    for (const Case c : {Case{0x00, 1}, Case{0x1F, 1}, Case{0xE0, 2}, Case{0x40, 2}}) {
        BmpFile file = BmpFile(3, 1, 1).Palette(GreyPalette(2, 0));
        file.pixels = {c.pixelByte, 0, 0, 0};
        TBMPReader reader;
        Load(reader, file.Bytes());
        EXPECT_EQ(reader.CountColors(), c.colours) << "pixel byte " << int{c.pixelByte};
        EXPECT_EQ(Row(reader, 0)[0], c.pixelByte) << "no compaction";
    }
}

TEST(BMPReaderCountColors, DirectColourPicturesCountDistinctValues) {
    BmpFile rgb(3, 2, 24);
    rgb.pixels = {1, 2, 3, 1, 2, 3, 9, 9, 9, 0, 0, 0, 1, 2, 4, 1, 2, 3, 9, 9, 9, 0, 0, 0};
    TBMPReader reader;
    Load(reader, rgb.Bytes());
    EXPECT_EQ(reader.CountColors(), 3);

    BmpFile hicolor = BmpFile(2, 1, 16).Pixels({0x34, 0x12, 0x34, 0x12});
    Load(reader, hicolor.Bytes());
    EXPECT_EQ(reader.CountColors(), 1);
}

// ---- damaged files --------------------------------------------------------------------------

TEST(BMPReaderDamaged, TruncatedPixelDataLeavesTheRestZero) {
    BmpFile file = BmpFile(2, 2, 24).Pixels(Sequence(16, 1));
    std::vector<uint8_t> bytes = file.Bytes();
    bytes.erase(bytes.end() - 6, bytes.end());
    TBMPReader reader;
    Load(reader, bytes);
    EXPECT_EQ(Row(reader, 0), Sequence(8, 1));
    EXPECT_EQ(Row(reader, 1), (std::vector<uint8_t>{9, 10, 0, 0, 0, 0, 0, 0}));
}

TEST(BMPReaderDamaged, HugeDeclaredPictureInSmallFileThrowsWithoutAllocating) {
    BmpFile file = BmpFile(100000, 100000, 24).Pixels(Sequence(146, 1));
    const std::vector<uint8_t> bytes = file.Bytes();
    ASSERT_EQ(bytes.size(), 200u);
    TBMPReader reader;
    try {
        Load(reader, bytes);
        FAIL() << "expected MediaError";
    } catch (const MediaError& e) {
        EXPECT_NE(std::string(e.what()).find("picture.bmp"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("100000 x 100000"), std::string::npos) << e.what();
    }
}

TEST(BMPReaderDamaged, HugeRlePictureInSmallFileThrows) {
    BmpFile file(60000, -60000, 8, kBmpRle8);
    file.pixels = {0, 1};
    TBMPReader reader;
    EXPECT_THROW(Load(reader, file.Bytes()), MediaError);
}

TEST(BMPReaderDamaged, UnreadableHeadersGiveAnEmptyPicture) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    BmpFile v5 = BmpFile(2, 2, 24).Pixels(Sequence(16));
    const std::vector<uint8_t> valid = v5.Bytes();
    std::vector<uint8_t> v5Bytes = valid;
    v5Bytes[14] = 64;  // an info header size the reader does not take
    BmpFile negativeWidth = BmpFile(-5, 2, 24).Pixels(Sequence(40));
    BmpFile zeroBits = BmpFile(5, 2, 0).Pixels(Sequence(40));
    const Case cases[] = {
        {"empty file", {}},
        {"file header only", BmpFile{}.Bytes()},
        {"cut inside the info header", std::vector<uint8_t>(valid.begin(), valid.begin() + 20)},
        {"unknown info header size", v5Bytes},
        {"negative width", negativeWidth.Bytes()},
        {"zero bits", zeroBits.Bytes()},
    };
    for (const Case& c : cases) {
        TBMPReader reader;
        ASSERT_NO_THROW(Load(reader, c.bytes)) << c.name;
        EXPECT_TRUE(reader.Rows().empty()) << c.name;
        EXPECT_EQ(reader.ImageSize(), 0u) << c.name;
        EXPECT_NO_THROW(reader.CountColors()) << c.name;
    }
}

// Headers whose numbers overflow the size arithmetic (a long fuzzing run found the first: a
// 30-byte file whose picture size wrapped to 0 and then allocated 671 million row pointers).
TEST(BMPReaderDamaged, OverflowingHeadersAllocateNothing) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool throws;
    };
    const std::vector<uint8_t> finding = {
        0x42, 0x4d, 0x3a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xca, 0xff, 0xff, 0x00, 0x28,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x80};
    const Case cases[] = {
        {"fuzz finding: 32768 bits, size wraps to 0", finding, false},
        {"24 bits, size wraps past 2^64", BmpFile(0x7FFFFFFF, 0x7FFFFFFF, 24).Bytes(), true},
        {"32 bits, lowest height", BmpFile(0x40000000, INT32_MIN, 32).Bytes(), true},
        {"RLE8, size wraps past 2^64", BmpFile(0x7FFFFFFF, -0x7FFFFFFF, 8, kBmpRle8).Bytes(), true},
    };
    for (const Case& c : cases) {
        TBMPReader reader;
        if (c.throws) {
            EXPECT_THROW(Load(reader, c.bytes), MediaError) << c.name;
        } else {
            ASSERT_NO_THROW(Load(reader, c.bytes)) << c.name;
        }
        EXPECT_TRUE(reader.Rows().empty()) << c.name;
        EXPECT_EQ(reader.ImageSize(), 0u) << c.name;
    }
}

TEST(BMPReaderDamaged, DamagedRleDataStopsAtTheEndOfTheBuffer) {
    const std::vector<std::vector<uint8_t>> streams = {
        {0, 200, 1, 2},          // absolute run longer than the data
        {0, 2, 255},             // delta cut short
        {0, 2, 255, 255, 3, 1},  // delta past the last row
        {7},                     // odd byte
    };
    for (const auto& data : streams) {
        BmpFile file = BmpFile(9, 2, 8, kBmpRle8).Pixels(data);
        TBMPReader reader;
        ASSERT_NO_THROW(Load(reader, file.Bytes()));
        EXPECT_EQ(reader.Rows().size(), 2u);
    }
}

TEST(BMPReaderDamaged, RleDepthMismatchLeavesPixelsZero) {
    BmpFile file = BmpFile(4, 1, 8, kBmpRle4).Pixels({4, 0x11, 0, 1});
    file.palette = GreyPalette(256, 0);
    TBMPReader reader;
    Load(reader, file.Bytes());
    EXPECT_EQ(Row(reader, 0), (std::vector<uint8_t>{0, 0, 0, 0}));
}

// ---- files ----------------------------------------------------------------------------------

TEST(BMPReaderFile, LoadsFromDiskAndThrowsForMissingFiles) {
    test::MediaTempFolder folder;
    BmpFile file = BmpFile(1, 1, 24).Pixels({10, 20, 30, 0});
    TBMPReader reader;
    reader.LoadFromFile(folder.Write("one.bmp", file.Bytes()));
    EXPECT_EQ(Row(reader, 0), (std::vector<uint8_t>{10, 20, 30, 0}));

    try {
        reader.LoadFromFile(folder.Path("missing.bmp"));
        FAIL() << "expected MediaError";
    } catch (const MediaError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.bmp"), std::string::npos) << e.what();
    }
}

// A FIFO, a device or a folder named as a picture is refused at once, never waited on or read.
TEST(BMPReaderFile, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    test::MediaTempFolder folder;
    const std::filesystem::path fifo = folder.Path("pipe.bmp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(folder.Path("folder.bmp"));
    for (const std::filesystem::path& file :
         {fifo, std::filesystem::path("/dev/zero"), folder.Path("folder.bmp")}) {
        TBMPReader reader;
        try {
            reader.LoadFromFile(file);
            ADD_FAILURE() << file << " loaded";
        } catch (const MediaError& e) {
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace brv
