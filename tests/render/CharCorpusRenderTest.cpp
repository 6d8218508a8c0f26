// Movies of other tools, read into tag objects and written back by this library, play in the real
// player exactly as the originals do: the character tags (bitmaps, fonts, texts, edit texts,
// buttons, sounds, morph shapes) survive the trip. Each movie is shown at its first and last frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlayerHarness.h"
#include "ScratchFolder.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv::test {
namespace {

constexpr int kTolerance = 2;

const char* const kMovies[] = {
    "BitmapLineStyle.swf",
    "DefineBits-JpegTables-MX.swf",
    "DefineBitsJpeg2-MX.swf",
    "DefineButton-MX.swf",
    "DefineButton2-CS6.swf",
    "DefineButtonCxformSound-MX.swf",
    "DefineEditText-MX.swf",
    "DefineFont-MX.swf",
    "DefineFont2-CS6.swf",
    "DefineFont3-CS6.swf",
    "DefineFont3-DeviceText.swf",
    "DefineMorphShape-MX.swf",
    "DefineMorphShape2-GradientFlags.swf",
    "DefineText2-MX.swf",
};

// The movie read with tag objects (actions parsed) and written again; returns its frame count.
int RewriteMovie(const std::filesystem::path& source, const std::filesystem::path& target) {
    TSWFStreamReader reader(source);
    reader.ReadBody({.ParseActions = true});
    reader.MakeStream();
    reader.SaveToFile(target);
    return reader.Header().FrameCount;
}

int DifferentPixels(const RenderedImage& a, const RenderedImage& b) {
    int different = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            different += ColourNear(a.Pixel(x, y), b.Pixel(x, y), kTolerance) ? 0 : 1;
        }
    }
    return different;
}

// True when the image shows more than one colour, so that a comparison means something.
bool ShowsSomething(const RenderedImage& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!ColourNear(image.Pixel(x, y), image.Pixel(0, 0), kTolerance)) {
                return true;
            }
        }
    }
    return false;
}

RenderJob AtFrame(const std::filesystem::path& movie, int frame) {
    RenderJob job;
    job.movie = movie;
    job.frame = frame;
    return job;
}

TEST(CharCorpusRender, RewrittenMoviesLookLikeTheOriginals) {
    ScratchFolder folder;
    std::vector<RenderJob> jobs;
    std::vector<std::string> names;
    for (const char* name : kMovies) {
        const auto original = std::filesystem::path(BRV_CORPUS_DIR) / name;
        const auto copy = folder / name;
        const int frames = RewriteMovie(original, copy);
        for (int frame : {1, frames}) {
            jobs.push_back(AtFrame(original, frame));
            jobs.push_back(AtFrame(copy, frame));
            names.push_back(std::string(name) + " frame " + std::to_string(frame));
        }
    }
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const RenderResult& original = results[2 * i];
        const RenderResult& copy = results[2 * i + 1];
        ASSERT_TRUE(original.ok) << names[i] << ", original: " << original.error;
        ASSERT_TRUE(copy.ok) << names[i] << ", rewritten: " << copy.error;
        ASSERT_EQ(copy.image.width, original.image.width) << names[i];
        ASSERT_EQ(copy.image.height, original.image.height) << names[i];
        EXPECT_TRUE(ShowsSomething(original.image)) << names[i];
        EXPECT_EQ(DifferentPixels(copy.image, original.image), 0) << names[i];
    }
}

}  // namespace
}  // namespace brv::test
