// brv-assetthumbs: the pictures of the asset set, rendered from the movies by the player.
//   brv-assetthumbs <program folder> [--cache DIR] [--png DIR]
//
// Each picture is cached by the content of the movie it shows (and the way it is taken), in
// $BRV_THUMB_CACHE, else $XDG_CACHE_HOME/brivanta/thumbs, else ~/.cache/brivanta/thumbs: a warm
// run renders nothing. --png also keeps every rendered thumbnail as PNG (contact sheets).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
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
        std::fprintf(stderr, "usage: brv-assetthumbs <program folder> [--cache DIR] [--png DIR]\n");
        return 2;
    }
    brv::gen::TThumbOptions options;
    options.AppDir = argv[1];
    options.CacheDir = DefaultCache();
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--cache") {
            options.CacheDir = argv[i + 1];
        } else if (flag == "--png") {
            options.PngDir = argv[i + 1];
        } else {
            std::fprintf(stderr, "brv-assetthumbs: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    try {
        const brv::gen::TThumbStats stats = brv::gen::MakeThumbnails(options);
        std::printf("thumbnails: %zu pictures, %zu rendered, %zu from the cache, %zu failed\n",
                    stats.Pictures, stats.Rendered, stats.Cached, stats.Failed);
        return stats.Failed == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brv-assetthumbs: %s\n", e.what());
        return 1;
    }
}
