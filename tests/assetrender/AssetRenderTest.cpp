// The whole asset set in the player, one browser for all: every movie plays without a player
// error at its design size and shows something; no two movies show the same picture; and one
// movie of each style of each moving family shows two different pictures at two moments of the
// same load. Pictures are small (the longer side 64 px) to keep the batch quick.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "AssetTable.h"
#include "Families.h"
#include "PlayerHarness.h"
#include "base/FileBytes.h"

namespace brv::gen {
namespace {

namespace fs = std::filesystem;
using test::RenderJob;
using test::RenderResult;

constexpr int kSide = 64;

constexpr double kFirstMoment = 0.45, kSecondMoment = 0.8;  // shares of the family's loop

double MomentMs(const TAssetRow& row, double loopShare) {
    const TFamilyInfo& info = FamilyInfo(row.Family);
    return 1000.0 * std::max(info.Frames * loopShare, 2.0) / info.Fps;
}

RenderJob Job(const fs::path& movie, const TAssetRow& row, bool secondMoment) {
    RenderJob job;
    job.movie = movie;
    const double scale = static_cast<double>(kSide) / std::max(row.Width, row.Height);
    job.width = std::max(4, static_cast<int>(row.Width * scale));
    job.height = std::max(4, static_cast<int>(row.Height * scale));
    job.atMs = MomentMs(row, kFirstMoment);
    if (secondMoment) {
        job.laterMs.push_back(MomentMs(row, kSecondMoment));
    }
    return job;
}

// Pixels that differ clearly from the top-left pixel.
int MarkedPixels(const test::RenderedImage& image) {
    const auto corner = image.Pixel(0, 0);
    int marked = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            marked += test::ColourNear(image.Pixel(x, y), corner, 12) ? 0 : 1;
        }
    }
    return marked;
}

TEST(AssetRender, EveryMoviePlaysShowsSomethingAndDiffersFromTheOthers) {
    const fs::path scratch =
        fs::temp_directory_path() / ("brv-assetrender-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    std::vector<RenderJob> jobs;
    std::vector<const TAssetRow*> rows;
    std::set<std::pair<TFamily, int>> styleSeen;
    for (const TAssetRow& row : AssetRows()) {
        const fs::path file = scratch / (std::string(row.Name) + ".swf");
        WriteFileReplacing(file, BuildMovie(row));
        const TFamilyInfo& info = FamilyInfo(row.Family);
        const TLook look = MakeLook(row, info.Styles);
        const bool secondMoment =
            info.Animates && styleSeen.insert({row.Family, look.Variant}).second;
        jobs.push_back(Job(file, row, secondMoment));
        rows.push_back(&row);
    }
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());

    std::map<std::vector<uint8_t>, std::string> pictures;
    for (size_t i = 0; i < results.size(); ++i) {
        const TAssetRow& row = *rows[i];
        const RenderResult& result = results[i];
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.movieWidth, row.Width) << "design width";
        EXPECT_EQ(result.movieHeight, row.Height) << "design height";
        for (const test::RenderedImage& later : result.laterImages) {
            EXPECT_NE(result.image.rgba, later.rgba) << "does not move";
        }
        if (row.Family == TFamily::Placeholder) {
            continue;  // blank on purpose
        }
        EXPECT_GT(MarkedPixels(result.image), 0) << "shows nothing";
        const auto [at, inserted] = pictures.emplace(result.image.rgba, row.Name);
        EXPECT_TRUE(inserted) << "looks the same as " << at->second;
    }
    fs::remove_all(scratch);
}

// Banners placed over the page and its texts draw nothing left of their motif at any moment of
// their loop: the texts on the left two thirds and the call to action at four fifths stay clear
// (the pixels there are the movie's ground colour); the motif shows at the right end. A banner
// with a ground of its own ("banner1") fails the same measure, so the measure sees a background.
TEST(AssetRender, BannersOverTheTextsKeepTheTextsClear) {
    const fs::path scratch =
        fs::temp_directory_path() / ("brv-overlaybanners-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    std::vector<const TAssetRow*> rows;
    for (const TAssetRow& row : AssetRows()) {
        if (IsOverlayBanner(row)) {
            rows.push_back(&row);
        }
    }
    ASSERT_EQ(rows.size(), 9u);
    rows.push_back(FindAssetRow("banner1"));
    ASSERT_FALSE(IsOverlayBanner(*rows.back()));
    std::vector<RenderJob> jobs;
    constexpr int kMoments = 8;
    for (const TAssetRow* row : rows) {
        const fs::path file = scratch / (std::string(row->Name) + ".swf");
        WriteFileReplacing(file, BuildMovie(*row));
        RenderJob job;
        job.movie = file;
        job.atMs = MomentMs(*row, 0.5 / kMoments);
        for (int k = 1; k < kMoments; ++k) {
            job.laterMs.push_back(MomentMs(*row, (k + 0.5) / kMoments));
        }
        jobs.push_back(job);
    }
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (size_t i = 0; i < results.size(); ++i) {
        const TAssetRow& row = *rows[i];
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(results[i].ok) << results[i].error;
        std::vector<const test::RenderedImage*> images = {&results[i].image};
        for (const test::RenderedImage& later : results[i].laterImages) {
            images.push_back(&later);
        }
        const int motif =
            static_cast<int>(std::floor(OverlayBannerMotifX(row.Width) - row.Height / 2.0));
        const test::PixelBox texts{0, 0, motif, row.Height};
        const test::PixelBox end{motif, 0, row.Width - motif, row.Height};
        bool clear = true;
        for (const test::RenderedImage* image : images) {
            const auto ground = image->Pixel(0, 0);
            clear = clear && test::CountPixelsNear(*image, texts, ground, 6) == motif * row.Height;
            if (IsOverlayBanner(row)) {
                EXPECT_TRUE(test::BoxNear(*image, texts, ground, 6));
                EXPECT_LT(test::CountPixelsNear(*image, end, ground, 6), end.width * end.height)
                    << "the motif is missing";
            }
        }
        EXPECT_EQ(clear, IsOverlayBanner(row));
    }
    fs::remove_all(scratch);
}

// Pointer effects follow the pointer and swell while the button is down: the same gesture with
// and without a press shows two pictures. One effect of each kind of follower.
TEST(AssetRender, PointerEffectsReactToClicks) {
    const fs::path scratch =
        fs::temp_directory_path() / ("brv-assetclick-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    using test::MouseAction;
    std::vector<RenderJob> jobs;
    const char* const names[] = {"light",   "spider",   "mouseheart",
                                 "boxboun", "pushaway", "mouseas3"};
    for (const char* name : names) {
        const TAssetRow* row = FindAssetRow(name);
        ASSERT_NE(row, nullptr) << name;
        const fs::path file = scratch / (std::string(name) + ".swf");
        WriteFileReplacing(file, BuildMovie(*row));
        RenderJob job;
        job.movie = file;
        job.atMs = 200;
        job.mouse = {MouseAction::MoveTo(row->Width / 2, row->Height / 2), MouseAction::Wait(300)};
        jobs.push_back(job);
        job.mouse.push_back(MouseAction::Down());
        job.mouse.push_back(MouseAction::Wait(100));
        jobs.push_back(job);
    }
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (size_t i = 0; i + 1 < results.size(); i += 2) {
        SCOPED_TRACE(names[i / 2]);
        ASSERT_TRUE(results[i].ok) << results[i].error;
        ASSERT_TRUE(results[i + 1].ok) << results[i + 1].error;
        EXPECT_NE(results[i].image.rgba, results[i + 1].image.rgba) << "a click changes nothing";
    }
    fs::remove_all(scratch);
}

// Effects scattered as turned copies over the text are drawn about their own origin: each copy
// sits on its point and turns about its middle. Shown in the design box from (0, 0), such a movie
// shows the lower right quarter of its drawing in the upper left quarter of the box, and
// nothing elsewhere.
TEST(AssetRender, ScatteredEffectsAreDrawnAboutTheirOrigin) {
    const fs::path scratch =
        fs::temp_directory_path() / ("brv-assetorigin-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    std::vector<RenderJob> jobs;
    std::vector<const TAssetRow*> rows;
    for (const TAssetRow& row : AssetRows()) {
        if (row.Origin != TOrigin::Centre) {
            continue;
        }
        const fs::path file = scratch / (std::string(row.Name) + ".swf");
        WriteFileReplacing(file, BuildMovie(row));
        RenderJob job;
        job.movie = file;
        job.width = row.Width / 2;
        job.height = row.Height / 2;
        job.atMs = MomentMs(row, kFirstMoment);
        jobs.push_back(job);
        rows.push_back(&row);
    }
    ASSERT_GE(rows.size(), 8u);
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), jobs.size());
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(rows[i]->Name);
        ASSERT_TRUE(results[i].ok) << results[i].error;
        const test::RenderedImage& image = results[i].image;
        // the ground is what the lower right corner shows; a margin of two pixels for smoothing
        const auto ground = image.Pixel(image.width - 1, image.height - 1);
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool marked = !test::ColourNear(image.Pixel(x, y), ground, 12);
                const bool quarter = x < image.width / 2 - 2 && y < image.height / 2 - 2;
                const bool rim = x < image.width / 2 + 2 && y < image.height / 2 + 2;
                inside += marked && quarter ? 1 : 0;
                outside += marked && !rim ? 1 : 0;
            }
        }
        EXPECT_GT(inside, image.width * image.height / 200) << "the drawing is missing";
        EXPECT_EQ(outside, 0) << "drawn off its origin";
    }
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace brv::gen
