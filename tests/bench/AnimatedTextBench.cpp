// The build of a long animated text, from the project to temp.swf: every letter is a sprite of its
// own, placed in its line's sprite, so the work per placement decides how the build grows with
// the letters. Twice the letters should cost about twice the time (ratio near 2; a step that
// grows with the square of the letters shows as a ratio near 4).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchRatio.h"
#include "compose/MakeButtonClick.h"
#include "project/Project.h"

namespace brv {
namespace {

// `letters` letters in lines of `perLine` (0: one line).
std::string LongText(int letters, int perLine) {
    std::string text;
    for (int i = 0; i < letters; ++i) {
        if (perLine > 0 && i > 0 && i % perLine == 0) {
            text += "\r\n";
        }
        text += static_cast<char>('a' + (i * 7) % 26);
    }
    return text;
}

class TNullReporter : public TBuildReporter {
  public:
    void Report(const std::string&) override {}
};

// A program folder in the temporary folder with one reusable build environment; removed at the
// end.
class TTextBuild {
  public:
    TTextBuild() : folder_(MakeRoot()), environment_(folder_, reporter_) {
        folder_.EnsureTempFolder();
        environment_.FixedSeed = 1;
    }
    ~TTextBuild() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_.Root(), ignored);
    }
    bool Build(int letters, int perLine = 0) {
        TProject project;
        project.SetMemo("InputText", LongText(letters, perLine));
        return MakeButtonClick(project, environment_, state_, random_).Succeeded;
    }

  private:
    static std::filesystem::path MakeRoot() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brv-textbench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        return pattern;
    }

    TNullReporter reporter_;
    TProgramFolder folder_;
    TBuildEnvironment environment_;
    TBuildState state_;
    TRandomSource random_;
};

void BM_AnimatedTextBuild(benchmark::State& state) {
    TTextBuild build;
    const int letters = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!build.Build(letters, static_cast<int>(state.range(1)))) {
            state.SkipWithError("the build failed");
            break;
        }
    }
    state.counters["us_per_letter"] = benchmark::Counter(
        letters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
// Arguments: the letters, the letters per line (0: one line).
BENCHMARK(BM_AnimatedTextBuild)
    ->Args({5000, 0})
    ->Args({10000, 0})
    ->Args({5000, 50})
    ->Unit(benchmark::kMillisecond);

// 10,000 letters against 5,000 in each iteration, in one line.
void BM_AnimatedTextTwiceTheLetters(benchmark::State& state) {
    TTextBuild build;
    bench::MeasureRatio(
        state, [&] { return build.Build(10000); }, [&] { build.Build(5000); });
}
BENCHMARK(BM_AnimatedTextTwiceTheLetters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brv
