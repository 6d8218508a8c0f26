// Pictures built into movies and shown by the real player: a BMP of each depth the builder takes,
// baseline and progressive JPEGs, and pictures with transparent parts over the background.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "MediaFixtures.h"
#include "PlayerHarness.h"
#include "flash/FlashImage.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "media/image/JpegCodec.h"

namespace brv::test {
namespace {

// The picture: 48 x 32 pixels in four 24 x 16 quadrants, shown at (20, 20) in a 100 x 80 movie.
constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr int kLeft = 20;
constexpr int kTop = 20;
constexpr uint32_t kBackground = 0x336699;
// Top left, top right, bottom left, bottom right, as 0xRRGGBB.
constexpr std::array<uint32_t, 4> kQuadrants = {0xE02020, 0x20C040, 0x2040E0, 0xF0D020};

// 0 top left, 1 top right, 2 bottom left, 3 bottom right.
int QuadrantOf(int x, int y) {
    return (y >= kHeight / 2 ? 2 : 0) + (x >= kWidth / 2 ? 1 : 0);
}

std::vector<uint32_t> QuadrantPixels(const std::function<uint32_t(int quadrant)>& value) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            pixels.push_back(value(QuadrantOf(x, y)));
        }
    }
    return pixels;
}

BmpPicture Bmp(int bits, const std::function<uint32_t(int quadrant)>& value) {
    BmpPicture picture{.bits = bits, .width = kWidth, .height = kHeight};
    picture.pixels = QuadrantPixels(value);
    return picture;
}

// Palette pictures index the quadrant colours; 1-bit ones have the left and right colours only.
BmpPicture PalettePicture(int bits) {
    BmpPicture picture = Bmp(bits, [bits](int q) { return bits == 1 ? q % 2 : q; });
    picture.palette.assign(kQuadrants.begin(), kQuadrants.end());
    return picture;
}

uint32_t To555(uint32_t rgb) {
    return (rgb >> 19 & 0x1F) << 10 | (rgb >> 11 & 0x1F) << 5 | (rgb >> 3 & 0x1F);
}

TRgbPicture JpegPicture() {
    TRgbPicture picture{kWidth, kHeight, {}};
    for (uint32_t rgb : QuadrantPixels([](int q) { return kQuadrants[q]; })) {
        picture.Pixels.insert(picture.Pixels.end(),
                              {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
    }
    return picture;
}

Rgba Blend(uint32_t rgb, uint32_t under, double alpha) {
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>((rgb >> shift & 0xFF) * alpha +
                                    (under >> shift & 0xFF) * (1 - alpha) + 0.5);
    };
    return {channel(16), channel(8), channel(0), 255};
}

struct PictureCase {
    std::string name;
    std::string file;  // the picture's file name
    std::vector<uint8_t> bytes;
    std::array<Rgba, 4> expected;  // at the quadrants' centres
    int tolerance = 3;
    std::function<void(TFlashImage&)> adjust = [](TFlashImage&) {};
};

std::array<Rgba, 4> Quadrants() {
    return {Rgba::FromRgb(kQuadrants[0]), Rgba::FromRgb(kQuadrants[1]),
            Rgba::FromRgb(kQuadrants[2]), Rgba::FromRgb(kQuadrants[3])};
}

std::vector<PictureCase> Cases() {
    const std::array<Rgba, 4> exact = Quadrants();
    const Rgba background = Rgba::FromRgb(kBackground);
    std::vector<PictureCase> cases;
    cases.push_back(
        {"1-bit", "one.bmp", MakeBmp(PalettePicture(1)), {exact[0], exact[1], exact[0], exact[1]}});
    cases.push_back({"4-bit", "four.bmp", MakeBmp(PalettePicture(4)), exact});
    cases.push_back({"8-bit", "eight.bmp", MakeBmp(PalettePicture(8)), exact});
    cases.push_back({"16-bit", "sixteen.bmp",
                     MakeBmp(Bmp(16, [](int q) { return To555(kQuadrants[q]); })), exact, 8});
    cases.push_back(
        {"24-bit", "twentyfour.bmp", MakeBmp(Bmp(24, [](int q) { return kQuadrants[q]; })), exact});
    // Alpha: the top left transparent, the bottom right half covering the background.
    const uint32_t alphas[] = {0x00, 0xFF, 0xFF, 0x80};
    cases.push_back(
        {"32-bit with alpha",
         "alpha.bmp",
         MakeBmp(Bmp(32, [&](int q) { return alphas[q] << 24 | kQuadrants[q]; })),
         {background, exact[1], exact[2], Blend(kQuadrants[3], kBackground, 128 / 255.0)},
         4});
    cases.push_back({"32-bit without alpha", "opaque.bmp",
                     MakeBmp(Bmp(32, [](int q) { return kQuadrants[q]; })), exact});
    // The builder is asked to make the top-left pixel's colour transparent.
    cases.push_back({"8-bit transparent colour",
                     "transparent.bmp",
                     MakeBmp(PalettePicture(8)),
                     {background, exact[1], exact[2], exact[3]},
                     3,
                     [](TFlashImage& image) {
                         const uint32_t rgb = kQuadrants[0];
                         image.SetTransparentColor((rgb >> 16) | (rgb & 0x00FF00) |
                                                   (rgb & 0xFF) << 16);
                     }});
    cases.push_back(
        {"baseline JPEG", "baseline.jpg", EncodeJpeg(JpegPicture(), "baseline", 95), exact, 12});
    cases.push_back({"progressive JPEG", "progressive.jpg",
                     EncodeJpeg(JpegPicture(), "progressive", 95, true), exact, 12});
    return cases;
}

// The picture in a shape of its own size, clipped image fill at scale 1.
void MakePictureMovie(const std::filesystem::path& movieFile, const std::filesystem::path& picture,
                      const std::function<void(TFlashImage&)>& adjust) {
    TFlashMovie movie(0, 0, 2000, 1600, 12);
    movie.SetPixelUnits(true);
    movie.SetVersion(6);
    movie.BackgroundColor().SetRGB(SWFRGBA(0x33, 0x66, 0x99, 0));
    TFlashImage* image = movie.AddImage(picture.string());
    adjust(*image);
    TFlashShape* shape = movie.AddRectangle(kLeft, kTop, kLeft + kWidth, kTop + kHeight);
    shape->SetImageFill(*image, TFlashShape::kImageClipped);
    movie.PlaceObject(shape, 1);
    movie.ShowFrame();
    movie.MakeData();
    movie.SaveToFile(movieFile);
}

TEST(ImageRender, PicturesShowTheirPixels) {
    FixtureFolder folder;
    const std::vector<PictureCase> cases = Cases();
    std::vector<RenderJob> jobs;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::filesystem::path picture = folder.Write(cases[i].file, cases[i].bytes);
        RenderJob job;
        job.movie = folder.Path("picture" + std::to_string(i) + ".swf");
        MakePictureMovie(job.movie, picture, cases[i].adjust);
        jobs.push_back(job);
    }
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), cases.size());
    // Sample points: the middle of each quadrant, and the background around the picture.
    const int xs[] = {kLeft + kWidth / 4, kLeft + 3 * kWidth / 4};
    const int ys[] = {kTop + kHeight / 4, kTop + 3 * kHeight / 4};
    for (size_t i = 0; i < cases.size(); ++i) {
        const PictureCase& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(results[i].ok) << results[i].error;
        const RenderedImage& image = results[i].image;
        for (int q = 0; q < 4; ++q) {
            EXPECT_TRUE(PixelNear(image, xs[q % 2], ys[q / 2], c.expected[q], c.tolerance))
                << "quadrant " << q;
        }
        // The picture covers exactly its rectangle: its outermost pixels inside, the background
        // just outside.
        const Rgba background = Rgba::FromRgb(kBackground);
        const int right = kLeft + kWidth - 1;
        const int bottom = kTop + kHeight - 1;
        EXPECT_TRUE(PixelNear(image, kLeft, ys[0], c.expected[0], c.tolerance));
        EXPECT_TRUE(PixelNear(image, right, ys[0], c.expected[1], c.tolerance));
        EXPECT_TRUE(PixelNear(image, xs[1], kTop, c.expected[1], c.tolerance));
        EXPECT_TRUE(PixelNear(image, xs[1], bottom, c.expected[3], c.tolerance));
        EXPECT_TRUE(PixelNear(image, kLeft - 1, ys[0], background, 2));
        EXPECT_TRUE(PixelNear(image, right + 1, ys[0], background, 2));
        EXPECT_TRUE(PixelNear(image, xs[1], kTop - 1, background, 2));
        EXPECT_TRUE(PixelNear(image, xs[1], bottom + 1, background, 2));
    }
}

}  // namespace
}  // namespace brv::test
