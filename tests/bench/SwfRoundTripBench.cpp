// Reading a large movie and writing it back, plain and compressed, against zlib alone.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include "BenchMovies.h"
#include "BenchRatio.h"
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

// Reads every tag into objects, actions parsed, and writes the file back; returns the body size.
size_t ReadWrite(const std::vector<uint8_t>& file) {
    TSWFStreamReader reader(file);
    reader.ReadBody({.ParseActions = true});
    reader.MakeStream();
    std::vector<uint8_t> out;
    reader.SaveToStream(out);
    benchmark::DoNotOptimize(out.data());
    return reader.Body().size();
}

// zlib alone: inflate the compressed body and deflate it again at the default level.
void InflateDeflate(const std::vector<uint8_t>& packedFile, size_t bodySize) {
    constexpr size_t kFileHeader = 8;
    std::vector<uint8_t> inflated(bodySize);
    uLongf inflatedSize = inflated.size();
    uncompress(inflated.data(), &inflatedSize, packedFile.data() + kFileHeader,
               packedFile.size() - kFileHeader);
    std::vector<uint8_t> deflated(compressBound(inflatedSize));
    uLongf deflatedSize = deflated.size();
    compress2(deflated.data(), &deflatedSize, inflated.data(), inflatedSize, Z_DEFAULT_COMPRESSION);
    benchmark::DoNotOptimize(deflated.data());
}

void RoundTrip(benchmark::State& state, bool compressed) {
    const std::vector<uint8_t> file = SavedMovie(compressed);
    size_t bodySize = 0;
    for (auto _ : state) {
        bodySize = ReadWrite(file);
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

void BM_ZlibInflateDeflate(benchmark::State& state) {
    const size_t bodySize = SavedMovie(false).size() - 8;
    const std::vector<uint8_t> packedFile = SavedMovie(true);
    for (auto _ : state) {
        InflateDeflate(packedFile, bodySize);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bodySize));
}

// The compressed round trip and zlib alone in each iteration: the goal is a ratio of at most 1.3.
void BM_CompressedRatioToZlib(benchmark::State& state) {
    const size_t bodySize = SavedMovie(false).size() - 8;
    const std::vector<uint8_t> packedFile = SavedMovie(true);
    bench::MeasureRatio(
        state, [&] { return ReadWrite(packedFile); },
        [&] { InflateDeflate(packedFile, bodySize); });
}

BENCHMARK(BM_ReadWritePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWriteCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflateDeflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressedRatioToZlib)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brv
