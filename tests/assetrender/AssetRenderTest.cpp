// The whole asset set in the player, one browser for all: every movie plays without a player
// error at its design size and shows something; no two movies show the same picture; and one
// movie of each style of each moving family shows two different pictures at two moments of the
// same load. Pictures are small (the longer side 64 px) to keep the batch quick.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "AssetTable.h"
#include "Families.h"
#include "PlayerHarness.h"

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
        const std::vector<uint8_t> movie = BuildMovie(row);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(movie.data()),
                   static_cast<std::streamsize>(movie.size()));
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

}  // namespace
}  // namespace brv::gen
