// Building and saving a movie of 10,000 shapes and placements over 100 frames, against zlib
// alone compressing the same body.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include "BenchMovies.h"
#include "BenchRatio.h"

namespace brv {
namespace {

// Build, MakeData and a compressed save; returns the movie.
std::unique_ptr<TFlashMovie> BuildMakeSave() {
    auto movie = bench::BuildMovie(10000, 100, false);
    movie->SetCompressed(true);
    movie->MakeData();
    std::vector<uint8_t> file;
    movie->SaveToStream(file);
    benchmark::DoNotOptimize(file.data());
    return movie;
}

std::vector<uint8_t> MovieBody() {
    auto movie = bench::BuildMovie(10000, 100, false);
    movie->MakeData();
    return movie->Body();
}

// zlib alone, at the level the save uses.
void Compress(const std::vector<uint8_t>& body) {
    std::vector<uint8_t> packed(compressBound(body.size()));
    uLongf size = packed.size();
    compress2(packed.data(), &size, body.data(), body.size(), Z_DEFAULT_COMPRESSION);
    benchmark::DoNotOptimize(packed.data());
}

void BM_BuildMakeSaveCompressed(benchmark::State& state) {
    size_t bodySize = 0;
    for (auto _ : state) {
        bodySize = BuildMakeSave()->Body().size();  // freeing the movie included
    }
    state.counters["body_MB"] = bodySize / 1e6;
}

void BM_ZlibCompressBody(benchmark::State& state) {
    const std::vector<uint8_t> body = MovieBody();
    for (auto _ : state) {
        Compress(body);
    }
}

// Both in each iteration: the goal is a ratio of at most 1.3 for building, MakeData and the
// compressed save; the movie is freed outside the timed span.
void BM_RatioToZlib(benchmark::State& state) {
    const std::vector<uint8_t> body = MovieBody();
    bench::MeasureRatio(state, BuildMakeSave, [&] { Compress(body); });
}

BENCHMARK(BM_BuildMakeSaveCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCompressBody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioToZlib)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brv
