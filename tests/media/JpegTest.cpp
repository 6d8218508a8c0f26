// JPEG pictures: the frame-header size reader, and decoding and encoding through the JPEG library.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "MediaTestFiles.h"
#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/image/JpegCodec.h"
#include "media/image/JpegImageSize.h"

namespace brv {
namespace {

// A picture with smooth gradients, which JPEG keeps close to the original.
TRgbPicture Gradient(uint32_t width, uint32_t height) {
    // Widening to size_t before multiplying keeps the byte count from overflowing 32 bits. The
    // layout is three bytes per pixel, row after row without padding.
    TRgbPicture picture{width, height, std::vector<uint8_t>(size_t{width} * height * 3)};
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = &picture.Pixels[(size_t{y} * width + x) * 3];
            // Red grows with x and green with y, so a swap of axes or channels shows up as a large
            // difference. The ramp stays below 255: at width 48 the last column has 47 * 255 / 48
            // = 249.
            p[0] = static_cast<uint8_t>(x * 255 / width);
            p[1] = static_cast<uint8_t>(y * 255 / height);
            p[2] = 128;
        }
    }
    return picture;
}

struct SizeResult {
    bool found;
    uint16_t width;
    uint16_t height;
};

SizeResult SizeOf(const std::vector<uint8_t>& bytes) {
    TMemorySource source(bytes, "photo.jpg");
    SizeResult r{false, 0, 0};
    r.found = JpegImageSize(source, r.width, r.height);
    return r;
}

// The bytes with an extra segment (marker, length, payload) inserted after the start marker.
std::vector<uint8_t> WithSegmentAfterStart(std::vector<uint8_t> jpeg, uint8_t marker,
                                           const std::vector<uint8_t>& payload) {
    // A JPEG segment length counts its own two bytes but not the marker. A payload of 300 bytes
    // gives 302, stored high byte first as 0x01 0x2E.
    const size_t length = payload.size() + 2;
    std::vector<uint8_t> segment = {0xFF, marker, static_cast<uint8_t>(length >> 8),
                                    static_cast<uint8_t>(length)};
    segment.insert(segment.end(), payload.begin(), payload.end());
    // The offset of 2 steps over the start marker FF D8, which must remain the first thing in the
    // file.
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

// A CMYK JPEG (with the Adobe marker the library writes for CMYK) of one flat colour.
std::vector<uint8_t> FlatCmykJpeg(uint32_t side, std::array<uint8_t, 4> cmyk) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which already reports its
    // problems through it.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the output itself with malloc and leaves it to the
    // caller to free.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = side;
    cinfo.image_height = side;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    // The defaults are derived from in_color_space, so it has to be set first. The quality
    // follows, because this call installs tables of its own.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t{side} * 4);
    for (uint32_t x = 0; x < side; ++x) {
        std::copy(cmyk.begin(), cmyk.end(), row.begin() + x * 4);
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop. The same row is written
    // each time, as the colour is flat.
    while (cinfo.next_scanline < side) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The pointer and size are final only after jpeg_finish_compress has flushed the remaining
    // data. The bytes are copied before the buffer is freed.
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

// Returns the largest difference in any channel byte. It runs over the length of a, so b must have
// at least as many bytes; the bytes are promoted to int, so a negative difference does not wrap.
int MaxDifference(const TRgbPicture& a, const TRgbPicture& b) {
    int worst = 0;
    for (size_t i = 0; i < a.Pixels.size(); ++i) {
        worst = std::max(worst, std::abs(a.Pixels[i] - b.Pixels[i]));
    }
    return worst;
}

// ---- JpegImageSize --------------------------------------------------------------------------

TEST(JpegImageSize, FindsTheSizeOfBaselinePictures) {
    const std::vector<uint8_t> baseline = EncodeJpeg(Gradient(33, 17), "g.jpg");
    std::vector<uint8_t> withFill = baseline;
    withFill.insert(withFill.begin() + 2, {0xFF, 0xFF});  // fill bytes before the first marker
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The EXIF payload is filled with 0xC0, the code of a baseline frame marker, so the segment
    // has to be stepped over by its length. JPEG also allows any number of 0xFF fill bytes before
    // a marker.
    const Case cases[] = {
        {"baseline", baseline},
        {"EXIF segment before the frame",
         WithSegmentAfterStart(baseline, 0xE1, std::vector<uint8_t>(300, 0xC0))},
        {"fill bytes", withFill},
    };
    for (const Case& c : cases) {
        const SizeResult r = SizeOf(c.bytes);
        EXPECT_TRUE(r.found) << c.name;
        EXPECT_EQ(r.width, 33) << c.name;
        EXPECT_EQ(r.height, 17) << c.name;
    }
}

TEST(JpegImageSize, LeavesTheSizeUnchangedWhenNoSequentialFrameIsFound) {
    const std::vector<uint8_t> baseline = EncodeJpeg(Gradient(40, 30), "g.jpg");
    // The length field holds 1, although it counts its own two bytes and cannot be below 2. A
    // reader that went on from there would lose its place in the stream.
    std::vector<uint8_t> badLength = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xC0};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The frame cut short declares 0x11 = 17 bytes but ends after the precision and one byte of
    // the height. The progressive picture is complete, but its frame is not sequential and so must
    // not be reported.
    const Case cases[] = {
        {"progressive", EncodeJpeg(Gradient(40, 30), "p.jpg", std::nullopt, true)},
        {"no start marker", std::vector<uint8_t>(baseline.begin() + 2, baseline.end())},
        {"cut before the frame", std::vector<uint8_t>(baseline.begin(), baseline.begin() + 30)},
        {"cut inside the frame",
         WithSegmentAfterStart({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00}, 0xE0, {1})},
        {"segment length below 2", badLength},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        TMemorySource source(c.bytes, "photo.jpg");
        // Values that no test picture has, so any write to the outputs on a failed search is
        // noticed.
        uint16_t width = 7;
        uint16_t height = 9;
        EXPECT_FALSE(JpegImageSize(source, width, height)) << c.name;
        EXPECT_EQ(width, 7) << c.name;
        EXPECT_EQ(height, 9) << c.name;
    }
}

TEST(JpegImageSize, ReadsFilesAndThrowsForMissingOnes) {
    test::MediaTempFolder folder;
    uint16_t width = 0;
    uint16_t height = 0;
    EXPECT_TRUE(
        JpegImageSize(folder.Write("a.jpg", EncodeJpeg(Gradient(5, 3), "a.jpg")), width, height));
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 3);
    // A missing file is an error and throws, unlike a readable file without a usable frame, which
    // only returns false.
    EXPECT_THROW(JpegImageSize(folder.Path("none.jpg"), width, height), MediaError);
}

// ---- decoding and encoding ------------------------------------------------------------------

TEST(JpegCodec, BaselineRoundTripKeepsSizeAndColours) {
    const TRgbPicture original = Gradient(48, 20);
    const std::vector<uint8_t> bytes = EncodeJpeg(original, "g.jpg", 95);

    const TJpegHeaderInfo info = ReadJpegHeader(bytes, "g.jpg");
    EXPECT_EQ(info.Width, 48u);
    EXPECT_EQ(info.Height, 20u);
    EXPECT_EQ(info.Components, 3);
    EXPECT_FALSE(info.Progressive);

    const TRgbPicture decoded = DecodeJpeg(bytes, "g.jpg");
    ASSERT_EQ(decoded.Width, 48u);
    ASSERT_EQ(decoded.Height, 20u);
    ASSERT_EQ(decoded.Pixels.size(), original.Pixels.size());
    // JPEG is lossy even at quality 95, so the pixels are held to a bound and not to equality. The
    // size checks above must come first, because the comparison indexes both pictures together.
    EXPECT_LE(MaxDifference(original, decoded), 12);
}

TEST(JpegCodec, ProgressivePictureIsReencodedAsBaseline) {
    const TRgbPicture original = Gradient(64, 24);
    const std::vector<uint8_t> progressive = EncodeJpeg(original, "p.jpg", 90, true);
    ASSERT_TRUE(IsProgressiveJpeg(progressive, "p.jpg"));

    const TRgbPicture decoded = DecodeJpeg(progressive, "p.jpg");
    EXPECT_LE(MaxDifference(original, decoded), 16);
    // Encoding without the last argument gives a baseline file, so decoding and encoding again is
    // enough to convert a progressive picture into one the size reader accepts.
    const std::vector<uint8_t> baseline = EncodeJpeg(decoded, "p.jpg");
    EXPECT_FALSE(IsProgressiveJpeg(baseline, "p.jpg"));
    const SizeResult r = SizeOf(baseline);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.width, 64);
    EXPECT_EQ(r.height, 24);
}

TEST(JpegCodec, QualityChangesTheEncodedSize) {
    const TRgbPicture picture = Gradient(64, 64);
    const size_t low = EncodeJpeg(picture, "q.jpg", 10).size();
    const size_t standard = EncodeJpeg(picture, "q.jpg").size();
    const size_t high = EncodeJpeg(picture, "q.jpg", 98).size();
    EXPECT_LT(low, standard);
    EXPECT_LT(standard, high);
    // Leaving the quality out must give as many bytes as passing the library default explicitly.
    EXPECT_EQ(standard, EncodeJpeg(picture, "q.jpg", kJpegLibraryDefaultQuality).size());
}

TEST(JpegCodec, CmykPicturesDecodeToRgb) {
    // Adobe CMYK is stored inverted (255 is no ink): no cyan, full magenta and yellow and no
    // black is red.
    const std::vector<uint8_t> bytes = FlatCmykJpeg(16, {255, 0, 0, 255});
    const TRgbPicture decoded = DecodeJpeg(bytes, "cmyk.jpg");
    ASSERT_EQ(decoded.Width, 16u);
    // Red is expected as (255, 0, 0). The margin of 3 absorbs rounding in the compression and
    // colour conversion; a decoder that ignored the inversion would miss it by far.
    EXPECT_NEAR(decoded.Pixels[0], 255, 3);
    EXPECT_NEAR(decoded.Pixels[1], 0, 3);
    EXPECT_NEAR(decoded.Pixels[2], 0, 3);
}

TEST(JpegCodec, TruncatedEntropyDataStillDecodesToFullSize) {
    const std::vector<uint8_t> bytes = EncodeJpeg(Gradient(64, 64), "t.jpg", 90);
    // Two thirds of the file keeps the headers and loses part of the compressed data. Only the
    // size is checked, since rows after the cut have no data behind them.
    const std::vector<uint8_t> cut(bytes.begin(),
                                   bytes.begin() + static_cast<ptrdiff_t>(bytes.size() * 2 / 3));
    const TRgbPicture decoded = DecodeJpeg(cut, "t.jpg");
    EXPECT_EQ(decoded.Width, 64u);
    EXPECT_EQ(decoded.Height, 64u);
}

TEST(JpegCodec, DamagedDataThrowsNamingTheFile) {
    const std::vector<uint8_t> baseline = EncodeJpeg(Gradient(16, 16), "g.jpg");
    std::vector<uint8_t> hugeFrame = baseline;
    // Frame header of a 60000 x 60000 picture in a few hundred bytes.
    for (size_t i = 0; i + 8 < hugeFrame.size(); ++i) {
        // After FF C0 come two length bytes and the precision, so the height is at i + 5 and the
        // width at i + 7, high byte first: 0xEA60 = 60000. Decoded as RGB, that would need 60000 *
        // 60000 * 3 = 10.8 billion bytes.
        if (hugeFrame[i] == 0xFF && hugeFrame[i + 1] == 0xC0) {
            hugeFrame[i + 5] = 0xEA;
            hugeFrame[i + 6] = 0x60;
            hugeFrame[i + 7] = 0xEA;
            hugeFrame[i + 8] = 0x60;
            break;
        }
    }
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // The first three cases fail while decoding. The last must be refused for its size, with the
    // dimensions in the message.
    const Case cases[] = {
        {"empty", {}, "cannot decode"},
        {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "cannot decode"},
        {"header only", std::vector<uint8_t>(baseline.begin(), baseline.begin() + 20),
         "cannot decode"},
        {"huge frame", hugeFrame, "60000 x 60000"},
    };
    for (const Case& c : cases) {
        try {
            DecodeJpeg(c.bytes, "broken.jpg");
            // Reached only if decoding did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.name << ": expected MediaError";
        } catch (const MediaError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("broken.jpg"), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        }
    }
}

TEST(JpegCodec, EncodingRejectsPicturesItCannotWrite) {
    TRgbPicture empty;
    // A 4 x 4 picture needs 4 * 4 * 3 = 48 bytes, so a 10-byte buffer must be refused before rows
    // are read past its end.
    TRgbPicture mismatched{4, 4, std::vector<uint8_t>(10)};
    EXPECT_THROW(EncodeJpeg(empty, "e.jpg"), MediaError);
    EXPECT_THROW(EncodeJpeg(mismatched, "m.jpg"), MediaError);
    // The accepted qualities run from 1 to 100, and the two calls here try the nearest value on
    // either side.
    EXPECT_THROW(EncodeJpeg(Gradient(2, 2), "q.jpg", 0), MediaError);
    EXPECT_THROW(EncodeJpeg(Gradient(2, 2), "q.jpg", 101), MediaError);
}

}  // namespace
}  // namespace brv
