// brv-assetthumbs: the pictures of the asset set, rendered from the movies by the player.
//   brv-assetthumbs <program folder> [--cache DIR] [--build-cache DIR] [--png DIR] [--stamp FILE]
//
// Each picture is cached by the content of the movie it shows (and the way it is taken), in
// --cache, else $BRV_THUMB_CACHE, else $XDG_CACHE_HOME/brivanta/thumbs, else
// ~/.cache/brivanta/thumbs, and in the build folder's own copy (--build-cache, looked up first): a
// warm run renders nothing. --png also keeps every rendered thumbnail as PNG (contact sheets).
// --stamp is touched once every picture is there. Without a player (Node, the npm packages,
// Chromium) the run still succeeds: the designer shows mc_thumb/delete2.gif for what is missing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "ThumbSet.h"

namespace fs = std::filesystem;

namespace {

fs::path DefaultCache() {
    if (const char* dir = std::getenv("BRV_THUMB_CACHE"); dir != nullptr && *dir != 0) {
        return dir;
    }
    if (const char* dir = std::getenv("XDG_CACHE_HOME"); dir != nullptr && *dir != 0) {
        return fs::path(dir) / "brivanta" / "thumbs";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : "/tmp") / ".cache" / "brivanta" / "thumbs";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: brv-assetthumbs <program folder> [--cache DIR] "
                     "[--build-cache DIR] [--png DIR] [--stamp FILE]\n");
        return 2;
    }
    brv::gen::TThumbOptions options;
    options.AppDir = argv[1];
    fs::path cache = DefaultCache(), buildCache, stamp;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--cache") {
            cache = argv[i + 1];
        } else if (flag == "--build-cache") {
            buildCache = argv[i + 1];
        } else if (flag == "--png") {
            options.PngDir = argv[i + 1];
        } else if (flag == "--stamp") {
            stamp = argv[i + 1];
        } else {
            std::fprintf(stderr, "brv-assetthumbs: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (!buildCache.empty()) {
        options.CacheDirs.push_back(buildCache);
    }
    options.CacheDirs.push_back(cache);
    try {
        const auto start = std::chrono::steady_clock::now();
        const brv::gen::TThumbStats stats = brv::gen::MakeThumbnails(options);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "thumbnails: %zu pictures, %zu rendered, %zu from the cache, %zu failed, "
            "%.1f s\n",
            stats.Pictures, stats.Rendered, stats.Cached, stats.Failed, seconds);
        if (!stats.PlayerMissing.empty()) {
            std::printf(
                "thumbnails: the player cannot run (%s); %zu pictures fall back to "
                "mc_thumb/delete2.gif until it can\n",
                stats.PlayerMissing.c_str(), stats.Missing);
        } else if (stats.Failed == 0 && !stamp.empty()) {
            std::ofstream(stamp).put('\n');
        }
        // Movies that do not play are the asset render test's to report; the build goes on.
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brv-assetthumbs: %s\n", e.what());
        return 1;
    }
}
