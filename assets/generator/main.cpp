// brv-assetgen: makes the asset set in a program folder.
//   brv-assetgen <program folder> [threads]
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "Generate.h"

// Hands the folder and thread count to GenerateSet, times the call and prints its statistics. The
// exit code is 0 on success, 1 when generation throws, with the message on stderr, and 2 when the
// folder argument is missing.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: brv-assetgen <program folder> [threads]\n");
        return 2;
    }
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one
    // thread.
    const unsigned threads = argc > 2 ? static_cast<unsigned>(std::stoi(argv[2]))
                                      : std::max(std::thread::hardware_concurrency(), 1u);
    try {
        const auto start = std::chrono::steady_clock::now();
        const brv::gen::TGenerateStats stats = brv::gen::GenerateSet(argv[1], threads);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("asset set: %zu movies, %zu files changed, %.1f MB, %.2f s on %u threads\n",
                    stats.Movies, stats.Written, stats.Bytes / 1e6, seconds, threads);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brv-assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
