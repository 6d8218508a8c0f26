// Imported movies in the real player: an effect movie placed as a sprite (twice, renumbered apart
// from each other and from the host's own shape) and merged into the host's timeline shows what
// the movie shows alone; sample movies imported both ways look exactly like the originals.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PlayerHarness.h"
#include "ScratchFolder.h"
#include "flash/FlashExternalMovie.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/tags/SWFSetBackgroundColor.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kTolerance = 2;
constexpr Rgba kHostBackground = Rgba::FromRgb(0x336699);
constexpr Rgba kRed = Rgba::FromRgb(0xFF0000);
constexpr Rgba kGreen = Rgba::FromRgb(0x00FF00);
constexpr Rgba kBlue = Rgba::FromRgb(0x0000FF);
// Colour words: red in the lowest byte, alpha in the top one.
constexpr uint32_t kRedWord = 0xFF0000FF, kGreenWord = 0xFF00FF00, kBlueWord = 0xFFFF0000;

// The effect: 40 x 30 pixels on black; a red shape on the left half, and a sprite holding a green
// shape on the right half. Its characters are 1 (red), 2 (green) and 3 (sprite).
void SaveEffect(const fs::path& file) {
    TFlashMovie effect(0, 0, 40, 30, 12, true);
    effect.SetVersion(6);
    effect.BackgroundColor().SetRGB(0);
    TFlashShape* red = effect.AddRectangle(0, 0, 20, 30);
    red->SetSolidFill(kRedWord);
    TFlashShape* green = effect.AddRectangle(20, 0, 40, 30);
    green->SetSolidFill(kGreenWord);
    TFlashSprite* sprite = effect.AddSprite(green);
    effect.PlaceObject(red, 1);
    effect.PlaceObject(sprite, 2);
    effect.ShowFrame();
    effect.MakeData();
    effect.SaveToFile(file);
}

// A 100 x 80 host whose own character 1 is a blue band along the bottom, at depth 5.
void AddBlueBand(TFlashMovie& host) {
    host.SetVersion(6);
    host.BackgroundColor().SetRGB(0x996633);  // colour word of #336699
    host.Random = [] { return 4711u; };
    TFlashShape* band = host.AddRectangle(0, 50, 100, 80);
    band->SetSolidFill(kBlueWord);
    host.PlaceObject(band, 5);
}

// The effect imported twice as sprites, at (0, 0) and at (50, 10).
void SaveTwoSpriteImports(const fs::path& effect, const fs::path& file) {
    TFlashMovie host(0, 0, 100, 80, 12, true);
    AddBlueBand(host);
    TFlashExternalMovie* first = host.ImportMovieFile(effect.string(), kImportSprite, true);
    TFlashExternalMovie* second = host.ImportMovieFile(effect.string(), kImportSprite, true);
    host.PlaceObject(first->Visual(), 1);
    host.PlaceObject(second->Visual(), 2)->SetPosition(50, 10);
    host.ShowFrame();
    host.MakeData();
    host.SaveToFile(file);
}

// The effect merged into the host's first frame.
void SaveMergedImport(const fs::path& effect, const fs::path& file) {
    TFlashMovie host(0, 0, 100, 80, 12, true);
    AddBlueBand(host);
    host.ImportMovieFile(effect.string(), kImportMerge, true);
    host.MakeData();
    host.SaveToFile(file);
}

// A host with the sample's stage, rate, version and background, and the sample imported in
// `mode` (as a sprite placed at depth 1 in its only frame).
void SaveSampleImport(const fs::path& sample, TImportMode mode, const fs::path& file) {
    TSWFStreamReader original(sample);
    original.ReadBody();
    const TSWFHeader& header = original.Header();
    TFlashMovie host(header.Left, header.Top, header.Right, header.Bottom, original.FrameRate());
    host.SetVersion(original.Version());
    host.Random = [] { return 4711u; };
    for (const TSWFTagInfo& record : original.TagList) {
        if (const auto* background =
                dynamic_cast<const TSWFSetBackgroundColor*>(record.TagObject)) {
            host.BackgroundColor().Assign(background->Color);
        }
    }
    TFlashExternalMovie* movie = host.ImportMovieFile(sample.string(), mode, true);
    if (mode == kImportSprite) {
        host.PlaceObject(movie->Visual(), 1);
        host.ShowFrame();
    }
    host.MakeData();
    host.SaveToFile(file);
}

// Pixels of `box` in `image` that differ from those of `reference` at (dx, dy) from them.
int DifferentPixels(const RenderedImage& reference, const RenderedImage& image, PixelBox box,
                    int dx = 0, int dy = 0) {
    int different = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (!ColourNear(image.Pixel(x + dx, y + dy), reference.Pixel(x, y), kTolerance)) {
                ++different;
            }
        }
    }
    return different;
}

RenderJob Job(const fs::path& movie, std::optional<double> atMs = {}) {
    RenderJob job;
    job.movie = movie;
    job.atMs = atMs;
    return job;
}

TEST(ImportRender, EffectShowsAsSpritesAndMerged) {
    ScratchFolder folder;
    const fs::path effect = folder / "effect.swf";
    SaveEffect(effect);
    SaveTwoSpriteImports(effect, folder / "sprites.swf");
    SaveMergedImport(effect, folder / "merged.swf");
    const std::vector<RenderResult> results =
        test::RenderMovies({Job(effect), Job(folder / "sprites.swf"), Job(folder / "merged.swf")});
    ASSERT_EQ(results.size(), 3u);
    for (const RenderResult& result : results) {
        ASSERT_TRUE(result.ok) << result.error;
    }
    const RenderedImage& original = results[0].image;
    ASSERT_EQ(original.width, 40);
    EXPECT_TRUE(BoxNear(original, {0, 0, 20, 30}, kRed, kTolerance));
    EXPECT_TRUE(BoxNear(original, {20, 0, 20, 30}, kGreen, kTolerance));

    const PixelBox effectBox{0, 0, 40, 30};
    const RenderedImage& sprites = results[1].image;
    EXPECT_EQ(DifferentPixels(original, sprites, effectBox), 0);
    EXPECT_EQ(DifferentPixels(original, sprites, effectBox, 50, 10), 0);
    EXPECT_TRUE(BoxNear(sprites, {0, 50, 50, 30}, kBlue, kTolerance));
    EXPECT_TRUE(BoxNear(sprites, {40, 0, 10, 50}, kHostBackground, kTolerance));
    EXPECT_TRUE(BoxNear(sprites, {0, 30, 50, 20}, kHostBackground, kTolerance));
    EXPECT_EQ(results[1].frameCount, 1);

    const RenderedImage& merged = results[2].image;
    EXPECT_EQ(DifferentPixels(original, merged, effectBox), 0);
    EXPECT_TRUE(BoxNear(merged, {0, 50, 100, 30}, kBlue, kTolerance));
    EXPECT_TRUE(BoxNear(merged, {40, 0, 60, 50}, kHostBackground, kTolerance));
    EXPECT_EQ(results[2].frameCount, 1);
}

// Sample movies by other tools: a bitmap-filled line, a button with a sprite, a JPEG fill, a
// morph shape half-way, and HTML text in an embedded font. Imported as a sprite and merged, each
// looks pixel for pixel like the original.
TEST(ImportRender, SampleMoviesLookLikeTheOriginals) {
    struct Sample {
        const char* file;
        std::optional<double> atMs;
    };
    const Sample samples[] = {
        {"BitmapLineStyle.swf", {}},    {"DefineButton2-CS6.swf", {}},
        {"DefineBitsJpeg2-MX.swf", {}}, {"DefineMorphShape-MX.swf", 12.5 * 1000 / 12},
        {"DefineFont2-CS6.swf", {}},
    };
    ScratchFolder folder;
    std::vector<RenderJob> jobs;
    for (const Sample& sample : samples) {
        const fs::path original = fs::path(BRV_CORPUS_DIR) / sample.file;
        const std::string name = fs::path(sample.file).stem().string();
        SaveSampleImport(original, kImportSprite, folder / (name + "-sprite.swf"));
        SaveSampleImport(original, kImportMerge, folder / (name + "-merged.swf"));
        jobs.push_back(Job(original, sample.atMs));
        jobs.push_back(Job(folder / (name + "-sprite.swf"), sample.atMs));
        jobs.push_back(Job(folder / (name + "-merged.swf"), sample.atMs));
    }
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (size_t i = 0; i < std::size(samples); ++i) {
        SCOPED_TRACE(samples[i].file);
        const RenderResult& original = results[3 * i];
        ASSERT_TRUE(original.ok) << original.error;
        const RenderedImage& image = original.image;
        const PixelBox whole{0, 0, image.width, image.height};
        // Something besides the background shows.
        EXPECT_LT(CountPixelsNear(image, whole, image.Pixel(image.width - 1, image.height - 1),
                                  kTolerance),
                  image.width * image.height - 20);
        for (size_t form = 1; form <= 2; ++form) {
            SCOPED_TRACE(form == 1 ? "sprite" : "merged");
            const RenderResult& imported = results[3 * i + form];
            ASSERT_TRUE(imported.ok) << imported.error;
            ASSERT_EQ(imported.image.width, image.width);
            ASSERT_EQ(imported.image.height, image.height);
            EXPECT_EQ(DifferentPixels(image, imported.image, whole), 0);
        }
    }
}

}  // namespace
}  // namespace brv::test
