// The warm rebuild of every gallery template, as the designer rebuilds after a change: each
// template loaded once and built once (the fonts opened, the photos prepared), then rebuilt a few
// times; the median and the worst of the templates' median rebuild times are reported. Beside the
// album templates, the floor of their photos' JPEG work alone (decoding the sample photos and
// encoding them at the template's quality) is timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "TemplateBuild.h"
#include "base/FileBytes.h"
#include "compose/BuildReporter.h"
#include "compose/MakeButtonClick.h"
#include "compose/RandomSource.h"
#include "media/image/JpegCodec.h"
#include "project/GalleryTemplates.h"
#include "project/ProjectReader.h"

namespace brv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRebuilds = 5;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The JPEG work of a template's photos alone: each decoded and encoded once at its quality.
double PhotoFloorMs(const TProject& project, const TProgramFolder& folder) {
    const auto start = Clock::now();
    for (const std::string& name : project.GetItems("photogallerygrid")) {
        const fs::path file = folder.Folder(TAssetFolder::Photos) / name;
        const std::vector<uint8_t> bytes = ReadFileBytes(file);
        const TRgbPicture picture = DecodeJpeg(bytes, name);
        benchmark::DoNotOptimize(EncodeJpeg(picture, name, project.GetNumber("photoquality")));
    }
    return Milliseconds(Clock::now() - start);
}

void BM_WarmRebuildOfEveryTemplate(benchmark::State& state) {
    const fs::path scratch =
        fs::temp_directory_path() / ("brv-template-bench-" + std::to_string(::getpid()));
    const TProgramFolder folder = templates::ScratchProgramFolder(BRV_APP_DIR, scratch);
    TCollectingReporter reporter;
    TBuildEnvironment environment{folder, reporter};
    environment.FixedSeed = 2027;
    std::vector<double> medians;
    double worst = 0, photoRebuilds = 0, photoFloor = 0;
    std::string worstName;
    for (auto _ : state) {
        medians.clear();
        worst = photoRebuilds = photoFloor = 0;
        for (const TGalleryPage& page : GalleryPages()) {
            for (const TGalleryItem& item : page.Items) {
                const std::string name = GalleryTemplateName(item);
                TProject project;
                LoadProject(project, folder.Folder(TAssetFolder::DefaultTemplate) / (name + ".fls"),
                            folder);
                TBuildState buildState;
                TRandomSource random;
                MakeButtonClick(project, environment, buildState, random);  // the first, cold
                std::vector<double> times;
                for (int i = 0; i < kRebuilds; ++i) {
                    const auto start = Clock::now();
                    const TBuildResult result =
                        MakeButtonClick(project, environment, buildState, random);
                    times.push_back(Milliseconds(Clock::now() - start));
                    if (!result.Succeeded) {
                        state.SkipWithError(("the build of " + name + " failed").c_str());
                        return;
                    }
                }
                std::sort(times.begin(), times.end());
                const double median = times[times.size() / 2];
                medians.push_back(median);
                if (median > worst) {
                    worst = median;
                    worstName = name;
                }
                if (!project.GetItems("photogallerygrid").empty()) {
                    photoRebuilds += median;
                    photoFloor += PhotoFloorMs(project, folder);
                }
            }
        }
    }
    std::sort(medians.begin(), medians.end());
    state.counters["templates"] = static_cast<double>(medians.size());
    state.counters["median_ms"] = medians[medians.size() / 2];
    state.counters["worst_ms"] = worst;
    state.counters["photo_rebuilds_ms"] = photoRebuilds;
    state.counters["photo_jpeg_floor_ms"] = photoFloor;
    state.SetLabel("slowest: " + worstName);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}
BENCHMARK(BM_WarmRebuildOfEveryTemplate)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brv
