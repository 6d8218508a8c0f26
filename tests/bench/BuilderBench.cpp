// Building and saving a movie of 10,000 shapes and placements over 100 frames, against zlib
// alone compressing the same body.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include "BenchMovies.h"

namespace brv {
namespace {

void BM_BuildMakeSaveCompressed(benchmark::State& state) {
    size_t bodySize = 0;
    for (auto _ : state) {
        auto movie = bench::BuildMovie(10000, 100, false);
        movie->SetCompressed(true);
        movie->MakeData();
        std::vector<uint8_t> file;
        movie->SaveToStream(file);
        bodySize = movie->Body().size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["body_MB"] = bodySize / 1e6;
}

void BM_ZlibCompressBody(benchmark::State& state) {
    auto movie = bench::BuildMovie(10000, 100, false);
    movie->MakeData();
    const std::vector<uint8_t> body = movie->Body();
    for (auto _ : state) {
        std::vector<uint8_t> packed(compressBound(body.size()));
        uLongf size = packed.size();
        compress2(packed.data(), &size, body.data(), body.size(), Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(packed.data());
    }
}

BENCHMARK(BM_BuildMakeSaveCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCompressBody)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brv
