// brv-pickerpictures: a picture of every item of the movie pickers (button styles, memo panels,
// picture borders, slideshow transitions, text effects), rendered by the player from the movie
// the item previews, saved as mc_thumb/pickers/<list>/<item>.png at twice the size it is shown.
//   brv-pickerpictures <program folder> [--cache DIR] [--build-cache DIR] [--stamp FILE]
//
// Pictures are cached by the content of the movie they show and the way they are taken: in
// --build-cache (looked up first) and in --cache, else $BRV_THUMB_CACHE/pickers, else
// $XDG_CACHE_HOME/brivanta/pickers, else ~/.cache/brivanta/pickers; a warm run renders nothing.
// Without a player the run says so and succeeds; the dialogs then show the items' names alone.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Look.h"
#include "PictureCache.h"
#include "PlayerClient.h"
#include "base/FileBytes.h"
#include "project/ProgramFolder.h"
#include "project/catalogue/PickerMovies.h"
#include "swf/reader/SWFStreamReader.h"

namespace fs = std::filesystem;
using namespace brv;

namespace {

// Changing how pictures are taken changes every key.
constexpr const char* kShotVersion = "picker-1";
constexpr int kOversample = 2;

// How an item's movie is taken: the player at the movie's shape, fitted into twice the cell, at
// the kind's moment of the movie's loop.
struct TShot {
    int Width = 0, Height = 0;
    double AtMs = 0;
};

TShot ShotOf(const TPickerInfo& info, const std::vector<uint8_t>& movie) {
    TSWFStreamReader reader(movie);
    const TSWFHeader& header = reader.Header();
    const double width = std::max((header.Right - header.Left) / 20.0, 1.0),
                 height = std::max((header.Bottom - header.Top) / 20.0, 1.0);
    const double scale =
        std::min(kOversample * info.CellWidth / width, kOversample * info.CellHeight / height);
    const double fps = std::max(reader.FrameRate(), 1.0);
    const double frames = std::max<double>(header.FrameCount, 1);
    return {static_cast<int>(std::lround(width * scale)),
            static_cast<int>(std::lround(height * scale)),
            1000.0 * std::max(frames * info.MomentOfLoop, 2.0) / fps};
}

struct TMiss {
    fs::path Picture;
    std::string CacheName;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: brv-pickerpictures <program folder> [--cache DIR] "
                     "[--build-cache DIR] [--stamp FILE]\n");
        return 2;
    }
    const TProgramFolder folder(argv[1]);
    fs::path cache = DefaultPictureCache("pickers"), buildCache, stamp;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        (flag == "--cache" ? cache : flag == "--build-cache" ? buildCache : stamp) = argv[i + 1];
    }
    std::vector<fs::path> caches;
    if (!buildCache.empty()) {
        caches.push_back(buildCache);
    }
    caches.push_back(cache);
    try {
        const auto start = std::chrono::steady_clock::now();
        const fs::path movies = caches.front() / "movies";
        fs::create_directories(movies);
        std::vector<player::RenderJob> jobs;
        std::vector<TMiss> misses;
        size_t count = 0, cached = 0, failed = 0;
        for (const TPickerInfo& info : PickerKinds()) {
            for (int32_t index = 0; index < info.Count; ++index) {
                const auto item = PickerItemMovie(info.Kind, index);
                const auto file = item ? folder.FindAsset(item->Folder, item->File) : std::nullopt;
                if (!file) {
                    continue;  // drawn by the program, or a movie the set does not have
                }
                ++count;
                const fs::path picture = folder.Root() / PickerPictureFile(info.Kind, index);
                const std::vector<uint8_t> movie = ReadFileBytes(*file);
                const TShot shot = ShotOf(info, movie);
                std::string key(movie.begin(), movie.end());
                key += kShotVersion + std::to_string(shot.Width) + "x" +
                       std::to_string(shot.Height) + "@" + std::to_string(shot.AtMs);
                const std::string hash =
                    HexKey(gen::NameSeed(key)) + HexKey(gen::NameSeed(key + "/2"));
                if (const auto bytes = CachedPicture(caches, hash + ".png")) {
                    StoreIfChanged(picture, *bytes);
                    ++cached;
                    continue;
                }
                player::RenderJob job;
                job.movie = movies / (hash + ".swf");
                StoreIfChanged(job.movie, movie);
                job.width = shot.Width;
                job.height = shot.Height;
                job.atMs = shot.AtMs;
                job.png = caches.front() / (hash + ".png");
                jobs.push_back(job);
                misses.push_back({picture, hash + ".png"});
            }
        }
        size_t rendered = 0;
        std::string playerMissing;
        if (!jobs.empty()) {
            std::vector<player::RenderResult> results;
            try {
                results = player::RenderMovies(jobs);
            } catch (const player::PlayerHarnessError& error) {
                playerMissing = error.what();
            }
            for (size_t j = 0; j < results.size(); ++j) {
                if (!results[j].ok) {
                    std::fprintf(stderr, "brv-pickerpictures: %s does not play: %s\n",
                                 misses[j].Picture.string().c_str(), results[j].error.c_str());
                    ++failed;
                    continue;
                }
                const std::vector<uint8_t> bytes = ReadFileBytes(jobs[j].png);
                for (const fs::path& dir : caches) {
                    StoreIfChanged(dir / misses[j].CacheName, bytes);
                }
                StoreIfChanged(misses[j].Picture, bytes);
                ++rendered;
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "picker pictures: %zu items, %zu rendered, %zu from the cache, %zu failed, %.1f s\n",
            count, rendered, cached, failed, seconds);
        if (!playerMissing.empty()) {
            std::printf(
                "picker pictures: the player cannot run (%s); the dialogs show the items' "
                "names until it can\n",
                playerMissing.c_str());
        } else if (failed == 0 && !stamp.empty()) {
            std::ofstream(stamp).put('\n');
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brv-pickerpictures: %s\n", e.what());
        return 1;
    }
}
