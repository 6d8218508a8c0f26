// Reading a large movie and writing it back, plain and compressed, against zlib alone.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include "BenchMovies.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv {
namespace {

std::vector<uint8_t> SavedMovie(bool compressed) {
    auto movie = bench::BuildMovie(20000, 200, true);
    movie->SetCompressed(compressed);
    movie->MakeData();
    std::vector<uint8_t> file;
    movie->SaveToStream(file);
    return file;
}

void RoundTrip(benchmark::State& state, bool compressed) {
    const std::vector<uint8_t> file = SavedMovie(compressed);
    size_t bodySize = 0;
    for (auto _ : state) {
        TSWFStreamReader reader(file);
        reader.ReadBody(true, true);
        reader.MakeStream();
        std::vector<uint8_t> out;
        reader.SaveToStream(out);
        bodySize = reader.Body().size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bodySize));
    state.counters["body_MB"] = bodySize / 1e6;
}

void BM_ReadWritePlain(benchmark::State& state) {
    RoundTrip(state, false);
}
void BM_ReadWriteCompressed(benchmark::State& state) {
    RoundTrip(state, true);
}

// zlib alone: inflate the compressed body and deflate it again at the default level.
void BM_ZlibInflateDeflate(benchmark::State& state) {
    const std::vector<uint8_t> plain = SavedMovie(false);
    const std::vector<uint8_t> packedFile = SavedMovie(true);
    const size_t bodySize = plain.size() - 8;
    for (auto _ : state) {
        std::vector<uint8_t> inflated(bodySize);
        uLongf inflatedSize = inflated.size();
        uncompress(inflated.data(), &inflatedSize, packedFile.data() + 8, packedFile.size() - 8);
        std::vector<uint8_t> deflated(compressBound(inflatedSize));
        uLongf deflatedSize = deflated.size();
        compress2(deflated.data(), &deflatedSize, inflated.data(), inflatedSize,
                  Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(deflated.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bodySize));
}

BENCHMARK(BM_ReadWritePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWriteCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflateDeflate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brv
