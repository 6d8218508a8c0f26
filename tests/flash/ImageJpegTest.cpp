// JPEG pictures as DefineBitsJPEG2: baseline files passed through byte for byte, progressive ones
// re-encoded as baseline, and damaged files refused with the file's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "MediaFixtures.h"
#include "SwfBytes.h"
#include "base/BrvError.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "media/common/MediaError.h"
#include "media/image/JpegCodec.h"
#include "swf/BitsEngine.h"

namespace brv {
namespace {

using test::Hex;

constexpr uint16_t kDefineBitsJPEG2 = 21;

// 32 x 16 pixels: the left half red, the right half blue, each an exact run of 8 x 8 blocks.
TRgbPicture TwoColourPicture() {
    TRgbPicture picture{32, 16, {}};
    for (uint32_t y = 0; y < picture.Height; ++y) {
        for (uint32_t x = 0; x < picture.Width; ++x) {
            const bool left = x < 16;
            picture.Pixels.insert(picture.Pixels.end(),
                                  {uint8_t(left ? 220 : 20), 30, uint8_t(left ? 40 : 200)});
        }
    }
    return picture;
}

// Colour noise, which a low quality compresses far more than a high one.
TRgbPicture NoisePicture() {
    TRgbPicture picture{64, 64, {}};
    for (uint32_t i = 0; i < 64 * 64 * 3; ++i) {
        picture.Pixels.push_back(static_cast<uint8_t>(i * 7919 % 251));
    }
    return picture;
}

// The one tag the image writes: its code and body.
test::TagView WrittenTag(TFlashImage& image) {
    std::vector<uint8_t> out;
    TBitsEngine be = TBitsEngine::Writer(out);
    image.WriteToStream(be);
    const std::vector<test::TagView> tags = test::SplitTags(out);
    EXPECT_EQ(tags.size(), 1u);
    return tags.empty() ? test::TagView{} : tags[0];
}

// The JPEG bytes after the character ID and the FF D9 FF D8 prefix.
std::vector<uint8_t> JpegPart(const test::TagView& tag) {
    EXPECT_GE(tag.body.size(), 6u);
    EXPECT_EQ(std::vector<uint8_t>(tag.body.begin() + 2, tag.body.begin() + 6), Hex("FF D9 FF D8"));
    return {tag.body.begin() + 6, tag.body.end()};
}

// The colour at (x, y) is within `tolerance` of the one the picture was made with.
::testing::AssertionResult PixelNear(const TRgbPicture& decoded, uint32_t x, uint32_t y,
                                     int tolerance) {
    const TRgbPicture made = TwoColourPicture();
    if (decoded.Width != made.Width || decoded.Height != made.Height) {
        return ::testing::AssertionFailure() << "size " << decoded.Width << " x " << decoded.Height;
    }
    const size_t at = (y * made.Width + x) * 3;
    for (size_t c = 0; c < 3; ++c) {
        if (std::abs(decoded.Pixels[at + c] - made.Pixels[at + c]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "channel " << c << " is " << int{decoded.Pixels[at + c]} << ", made "
                   << int{made.Pixels[at + c]};
        }
    }
    return ::testing::AssertionSuccess();
}

class ImageJpeg : public ::testing::Test {
  protected:
    std::filesystem::path Baseline() {
        return folder.Write("baseline.jpg", EncodeJpeg(TwoColourPicture(), "baseline", 90));
    }
    std::filesystem::path Progressive(const TRgbPicture& picture = TwoColourPicture()) {
        return folder.Write("progressive.jpg", EncodeJpeg(picture, "progressive", 90, true));
    }

    test::FixtureFolder folder;
    TFlashMovie movie{0, 0, 2000, 2000, 12};
};

TEST_F(ImageJpeg, BaselineFileIsCopiedByteForByte) {
    const std::filesystem::path file = Baseline();
    TFlashImage* image = movie.AddImage(file.string());
    EXPECT_TRUE(image->IsJpeg());
    EXPECT_EQ(image->DataKind(), TFlashImage::TDataKind::JpegFile);
    EXPECT_EQ(image->Width(), 32);
    EXPECT_EQ(image->Height(), 16);
    EXPECT_EQ(image->MinVersion(), 2);
    const test::TagView tag = WrittenTag(*image);
    EXPECT_EQ(tag.code, kDefineBitsJPEG2);
    EXPECT_EQ(tag.body[0] | tag.body[1] << 8, image->CharacterID());
    EXPECT_EQ(JpegPart(tag), test::FileBytes(file));
}

TEST_F(ImageJpeg, ExtensionInAnyCase) {
    const std::filesystem::path file = folder.Path("Photo.JPeG");
    std::filesystem::copy_file(Baseline(), file);
    EXPECT_EQ(movie.AddImage(file.string())->Width(), 32);
}

TEST_F(ImageJpeg, ProgressiveFileIsReencodedAsBaseline) {
    const std::filesystem::path file = Progressive();
    TFlashImage* image = movie.AddImage(file.string());
    EXPECT_EQ(image->DataKind(), TFlashImage::TDataKind::JpegReencoded);
    EXPECT_EQ(image->Width(), 32);
    EXPECT_EQ(image->Height(), 16);
    const std::vector<uint8_t> jpeg = JpegPart(WrittenTag(*image));
    EXPECT_NE(jpeg, test::FileBytes(file));
    EXPECT_FALSE(IsProgressiveJpeg(jpeg, "written"));
    const TRgbPicture decoded = DecodeJpeg(jpeg, "written");
    EXPECT_TRUE(PixelNear(decoded, 4, 8, 12));
    EXPECT_TRUE(PixelNear(decoded, 28, 8, 12));
}

TEST_F(ImageJpeg, ReencodingUsesTheGivenQuality) {
    const std::filesystem::path file = Progressive(NoisePicture());
    const auto reencoded = [&](int quality) {
        TFlashImage* image = movie.AddImage();
        image->JpegQuality = quality;
        image->LoadFile(file);
        return image->Data().size();
    };
    EXPECT_LT(reencoded(10) * 2, reencoded(95));
}

TEST_F(ImageJpeg, ProgressiveFilePassesThroughWhenConversionIsOff) {
    const std::filesystem::path file = Progressive();
    TFlashImage* image = movie.AddImage();
    image->ConvertProgressive = false;
    image->LoadFile(file);
    EXPECT_EQ(image->DataKind(), TFlashImage::TDataKind::JpegFile);
    EXPECT_EQ(image->Width(), 0);  // no baseline frame header to read the size from
    EXPECT_EQ(JpegPart(WrittenTag(*image)), test::FileBytes(file));
}

// A frame type whose size the marker scan does not read (arithmetic coding, SOF9) and which is
// not progressive: the tag carries no picture data.
TEST_F(ImageJpeg, UnknownFrameTypeWritesAnEmptyDataBlock) {
    std::vector<uint8_t> bytes = test::FileBytes(Baseline());
    const uint8_t baselineFrame[] = {0xFF, 0xC0};
    const auto sof =
        std::search(bytes.begin(), bytes.end(), std::begin(baselineFrame), std::end(baselineFrame));
    ASSERT_NE(sof, bytes.end());
    sof[1] = 0xC9;
    TFlashImage* image = movie.AddImage(folder.Write("arithmetic.jpg", bytes).string());
    EXPECT_EQ(image->DataKind(), TFlashImage::TDataKind::None);
    const test::TagView tag = WrittenTag(*image);
    EXPECT_EQ(tag.code, kDefineBitsJPEG2);
    EXPECT_EQ(tag.body.size(), 2u);
}

TEST_F(ImageJpeg, DamagedOrMissingFilesThrowNamingTheFile) {
    std::vector<uint8_t> cutProgressive = EncodeJpeg(TwoColourPicture(), "cut", 90, true);
    cutProgressive.resize(20);
    // A baseline picture cut off after its frame header: the size is there, the tables are not.
    std::vector<uint8_t> cutBaseline = test::FileBytes(Baseline());
    const uint8_t baselineFrame[] = {0xFF, 0xC0};
    const auto sof = std::search(cutBaseline.begin(), cutBaseline.end(), std::begin(baselineFrame),
                                 std::end(baselineFrame));
    ASSERT_NE(sof, cutBaseline.end());
    cutBaseline.erase(sof + 20, cutBaseline.end());
    const std::string files[] = {
        folder.Path("missing.jpg").string(),
        folder.Write("text.jpg", Hex("48 65 6C 6C 6F 21")).string(),
        folder.Write("cut-progressive.jpg", cutProgressive).string(),
        folder.Write("cut-baseline.jpg", cutBaseline).string(),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        try {
            movie.AddImage(file);
            ADD_FAILURE() << "no exception";
        } catch (const BrvError& error) {  // a missing file fails in reading, the rest in decoding
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(movie.ObjectList().empty());
}

}  // namespace
}  // namespace brv
