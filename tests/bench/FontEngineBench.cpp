// Speed of the font engine on the paths every text build takes: finding the face of a logical
// font (cached), fetching glyph outlines and advances, and measuring strings.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "media/font/FontEngine.h"
#include "media/font/GlyphPenSteps.h"

namespace brv {
namespace {

const std::u16string Sample = u"The quick brown fox jumps over the lazy dog 0123456789";

// Creating an engine loads the font configuration: done once, then passed around.
void BM_EngineStartup(benchmark::State& state) {
    for (auto _ : state) {
        TFontEngine engine;
        benchmark::DoNotOptimize(&engine.Face("Arial", false, false));
    }
}
BENCHMARK(BM_EngineStartup)->Unit(benchmark::kMillisecond);

void BM_CachedFaceLookup(benchmark::State& state) {
    TFontEngine engine;
    const TLogFont font = BuildLogFont("Arial", true, false);
    engine.Face(font);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&engine.Face(font));
    }
}
BENCHMARK(BM_CachedFaceLookup);

// One glyph: outline, advance and the pen steps the builder replays.
void BM_GlyphWithPenSteps(benchmark::State& state) {
    TFontEngine engine;
    TFontFace& face = engine.Face("Arial", false, false);
    std::size_t next = 0;
    for (auto _ : state) {
        const TGlyph glyph = face.Glyph(Sample[next++ % Sample.size()]);
        benchmark::DoNotOptimize(GlyphPenSteps(glyph.Outline));
    }
}
BENCHMARK(BM_GlyphWithPenSteps);

void BM_TextExtent(benchmark::State& state) {
    TFontEngine engine;
    TFontFace& face = engine.Face("Times New Roman", false, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(face.TextExtent(Sample, 240));
    }
}
BENCHMARK(BM_TextExtent);

}  // namespace
}  // namespace brv
