// brv-gallerypictures: the gallery's picture of every template, rendered by the player from the
// template's built movie at the moment its design shows, saved as default_template/<name>.png.
//   brv-gallerypictures <program folder> [--cache DIR] [--build-cache DIR] [--stamp FILE]
//
// Pictures are cached by the content of the movie they show and the way they are taken, like the
// effect thumbnails: in --build-cache (looked up first) and in --cache, else
// $BRV_THUMB_CACHE/gallery, else $XDG_CACHE_HOME/brivanta/gallery, else ~/.cache/brivanta/gallery;
// a warm run renders nothing. Without a player the run says so and succeeds; the gallery then shows
// captions only.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Look.h"
#include "PictureCache.h"
#include "PlayerClient.h"
#include "TemplateBuild.h"
#include "base/FileBytes.h"
#include "project/GalleryTemplates.h"

namespace fs = std::filesystem;
using namespace brv;

namespace {

// Changing how pictures are taken changes every key.
constexpr const char* kShotVersion = "gallery-1";

// A template whose picture was found in no cache. The list grows in step with the render jobs, so
// the same index names the template and its cache file for a job and its result.
struct TMiss {
    std::string Name, CacheName;
};

}  // namespace

// Works in two passes: the first builds each template and either takes its picture from a cache or
// queues a render job, the second renders the queued jobs together and files the pictures.
// Templates that fail are counted and passed over. The exit code is 2 for missing arguments and 1
// for an exception that stops the run.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: brv-gallerypictures <program folder> [--cache DIR] "
                     "[--build-cache DIR] [--stamp FILE]\n");
        return 2;
    }
    const fs::path app = argv[1];
    fs::path cache = DefaultPictureCache("gallery"), buildCache, stamp;
    // Arguments after the program folder are read in pairs of flag and value; a last flag without
    // a value is not read.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        (flag == "--cache" ? cache : flag == "--build-cache" ? buildCache : stamp) = argv[i + 1];
    }
    std::vector<fs::path> caches;
    // The order matters: the first folder also holds the scratch program folder, the movies and
    // the fresh pictures. That is the build cache when one is given. The list has at least one
    // entry, so front() is valid below.
    if (!buildCache.empty()) {
        caches.push_back(buildCache);
    }
    caches.push_back(cache);
    try {
        const auto start = std::chrono::steady_clock::now();
        const fs::path scratch = caches.front() / "home";
        const TProgramFolder folder = templates::ScratchProgramFolder(app, scratch);
        const fs::path movies = caches.front() / "movies";
        fs::create_directories(movies);
        std::vector<player::RenderJob> jobs;
        std::vector<TMiss> misses;
        size_t cached = 0, failed = 0, count = 0;
        for (const TGalleryPage& page : GalleryPages()) {
            for (const TGalleryItem& item : page.Items) {
                ++count;
                const std::string name = GalleryTemplateName(item);
                const fs::path picture = app / "default_template" / (name + ".png");
                // Built on each run, even when the picture is cached, because the cache key is
                // made from the movie itself.
                const templates::TBuiltTemplate built = templates::BuildTemplate(name, folder);
                if (!built.Succeeded) {
                    std::fprintf(stderr, "brv-gallerypictures: %s does not build\n", name.c_str());
                    ++failed;
                    continue;
                }
                const auto [w, h] = templates::PictureSize(built.Project.GetNumber("SWFWidth"),
                                                           built.Project.GetNumber("SWFHeight"));
                std::string key(built.Movie.begin(), built.Movie.end());
                // The size is part of the key, as the same movie at another size is another
                // picture. The moment of the shot is not, so a change to kDesignMomentMs needs a
                // new kShotVersion, or old pictures would still be found.
                key += kShotVersion + std::to_string(w) + "x" + std::to_string(h);
                // Two values from differing inputs are joined into a longer name, which makes it
                // less likely that two movies share one.
                const std::string hash =
                    HexKey(gen::NameSeed(key)) + HexKey(gen::NameSeed(key + "/2"));
                if (const auto bytes = CachedPicture(caches, hash + ".png")) {
                    StoreIfChanged(picture, *bytes);
                    ++cached;
                    continue;
                }
                player::RenderJob job;
                // Named by the hash, like the picture, so movies with different keys do not
                // overwrite each other while the jobs wait.
                job.movie = movies / (hash + ".swf");
                StoreIfChanged(job.movie, built.Movie);
                job.width = w;
                job.height = h;
                job.atMs = templates::kDesignMomentMs;
                job.png = caches.front() / (hash + ".png");
                // These two additions belong together; a job without its miss would shift the
                // names of those after it.
                jobs.push_back(job);
                misses.push_back({name, hash + ".png"});
            }
        }
        size_t rendered = 0;
        std::string playerMissing;
        // With all pictures cached the player is not called, so a run without one can still
        // complete fully.
        if (!jobs.empty()) {
            std::vector<player::RenderResult> results;
            try {
                // When this throws, results stays empty: the loop below does nothing and the run
                // goes on to its summary instead of ending in the outer catch.
                results = player::RenderMovies(jobs);
            } catch (const player::PlayerHarnessError& error) {
                playerMissing = error.what();
            }
            for (size_t j = 0; j < results.size(); ++j) {
                // A movie that does not play costs only its own picture; the others are still
                // filed.
                if (!results[j].ok) {
                    std::fprintf(stderr, "brv-gallerypictures: %s does not play: %s\n",
                                 misses[j].Name.c_str(), results[j].error.c_str());
                    ++failed;
                    continue;
                }
                const std::vector<uint8_t> bytes = ReadFileBytes(jobs[j].png);
                // The job's picture already lies in the first folder under this same name, so the
                // loop matters for the second, where later runs can find it too.
                for (const fs::path& dir : caches) {
                    StoreIfChanged(dir / misses[j].CacheName, bytes);
                }
                StoreIfChanged(app / "default_template" / (misses[j].Name + ".png"), bytes);
                ++rendered;
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "gallery pictures: %zu templates, %zu rendered, %zu from the cache, "
            "%zu failed, %.1f s\n",
            count, rendered, cached, failed, seconds);
        if (!playerMissing.empty()) {
            std::printf(
                "gallery pictures: the player cannot run (%s); the gallery shows "
                "captions until it can\n",
                playerMissing.c_str());
        } else if (failed == 0 && !stamp.empty()) {
            // Written only when no template failed and the player was not found missing; otherwise
            // an earlier stamp keeps its time. The content is the same single newline each time.
            std::ofstream(stamp).put('\n');
        }
        return 0;
    } catch (const std::exception& e) {
        // Reached by errors not tied to one template's result, such as a program folder that
        // cannot be listed.
        std::fprintf(stderr, "brv-gallerypictures: %s\n", e.what());
        return 1;
    }
}
