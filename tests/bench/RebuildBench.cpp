// The rebuild of a project with a page background picture, a preloader and a background sound,
// and of one with three movie clips: the whole MakeButtonClick, from the project to temp.swf, in
// a temporary program folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compose/MakeButtonClick.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "project/DatFile.h"
#include "project/Project.h"

namespace brv {
namespace {

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A 24-bit BMP of width x height pixels in a colour ramp.
std::vector<uint8_t> RampBmp(int width, int height) {
    const int rowSize = (width * 3 + 3) & ~3;
    std::vector<uint8_t> out = {'B', 'M'};
    PutLE(out, 54 + rowSize * height, 4);
    PutLE(out, 0, 4);
    PutLE(out, 54, 4);
    PutLE(out, 40, 4);
    PutLE(out, width, 4);
    PutLE(out, height, 4);
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4);
    PutLE(out, rowSize * height, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < rowSize; ++x) {
            out.push_back(static_cast<uint8_t>(x < width * 3 ? (x * 7 + y * 3) : 0));
        }
    }
    return out;
}

// An 8-bit mono WAV at 11025 Hz.
std::vector<uint8_t> SilentWav(double seconds) {
    const uint32_t samples = static_cast<uint32_t>(11025 * seconds);
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    PutLE(out, 36 + samples, 4);
    for (char c : std::string("WAVEfmt ")) {
        out.push_back(static_cast<uint8_t>(c));
    }
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, 1, 2);
    PutLE(out, 11025, 4);
    PutLE(out, 11025, 4);
    PutLE(out, 1, 2);
    PutLE(out, 8, 2);
    for (char c : std::string("data")) {
        out.push_back(static_cast<uint8_t>(c));
    }
    PutLE(out, samples, 4);
    out.insert(out.end(), samples, 0x80);
    return out;
}

void WritePreloader(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    TFlashMovie movie(0, 0, 150, 60, 12, true);
    TFlashShape* shape = movie.AddRectangle(0, 0, 150, 60);
    shape->SetSolidFill(0xFF0000FF);
    movie.PlaceObject(shape, 1);
    movie.ShowFrame(1);
    movie.MakeData();
    movie.SaveToFile(file);
}

// An effect movie of `frames` frames, each moving `shapes` small shapes: about the size of the
// asset set's effect movies.
std::vector<uint8_t> EffectMovieBytes(int width, int height, int shapes, int frames) {
    TFlashMovie movie(0, 0, width, height, 12, true);
    std::vector<TFlashShape*> parts;
    for (int i = 0; i < shapes; ++i) {
        TFlashShape* shape = movie.AddEllipse(0, 0, 10 + i % 7, 10 + i % 5);
        shape->SetSolidFill(0x80FFFFFF - static_cast<uint32_t>(i * 0x010203));
        parts.push_back(shape);
    }
    for (int frame = 0; frame < frames; ++frame) {
        for (int i = 0; i < shapes; ++i) {
            TFlashPlaceObject* place = movie.PlaceObject(parts[i], static_cast<uint16_t>(i + 1));
            place->SetPosition((i * 37 + frame * 3) % width, (i * 53 + frame * 5) % height);
            if (frame > 0) {
                place->SetMove(true);
            }
        }
        movie.ShowFrame(1);
    }
    movie.MakeData();
    std::vector<uint8_t> bytes;
    movie.SaveToStream(bytes);
    return bytes;
}

class TNullReporter : public TBuildReporter {
  public:
    void Report(const std::string&) override {}
};

// Rebuilds the project again and again into the program folder, warm after the first build.
void MeasureRebuilds(benchmark::State& state, const TProgramFolder& folder, TProject& project) {
    TNullReporter reporter;
    TBuildEnvironment environment{folder, reporter};
    environment.FixedSeed = 1;
    TBuildState buildState;
    TRandomSource random;
    for (auto _ : state) {
        const TBuildResult result = MakeButtonClick(project, environment, buildState, random);
        if (!result.Succeeded) {
            state.SkipWithError("the build failed");
            break;
        }
    }
}

void BM_RebuildWithBackgroundPreloaderAndSound(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brv-rebuild-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const TProgramFolder folder(pattern);
    folder.EnsureTempFolder();
    WriteBytes(folder.Root() / "photos/page.bmp", RampBmp(640, 480));
    WriteBytes(folder.Root() / "sound/bg.wav", SilentWav(10));
    WritePreloader(folder.Root() / "albumboader/now_loading1.swf");

    TProject project;
    project.SetBool("PageBackGroundImageEnabled", true);
    project.SetText("PageBackGroundImageEdit", "page.bmp");
    project.SetIndex("preloadindex", 1);
    project.SetText("bgsound", "bg.wav");
    MeasureRebuilds(state, folder, project);
    std::error_code ignored;
    state.counters["temp.swf bytes"] =
        static_cast<double>(std::filesystem::file_size(folder.WorkingFile("temp.swf"), ignored));
    std::filesystem::remove_all(folder.Root(), ignored);
}
BENCHMARK(BM_RebuildWithBackgroundPreloaderAndSound)->Unit(benchmark::kMillisecond);

// Three movie clips: a trail in MC1 (ten copies), a ring in MC2 (ten turned copies) and a single
// clip in MC3 read from a packed mc_thumb file, each effect movie 40 shapes over 30 frames; with
// `withText`, also a four-line animated text that zooms in and out with a water-wave hold.
void RebuildWithMovieClips(benchmark::State& state, bool withText) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brv-rebuild-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const TProgramFolder folder(pattern);
    folder.EnsureTempFolder();
    const std::vector<uint8_t> effect = EffectMovieBytes(550, 400, 40, 30);
    WriteBytes(folder.Root() / "resources/snow.swf", effect);
    WriteBytes(folder.Root() / "resources/bubbles.swf", effect);
    std::filesystem::create_directories(folder.Root() / "mc_thumb");
    SaveDatFile(effect, folder.Root() / "mc_thumb/cloud.dat");

    TProject project;
    project.SetIndex("PageEffectID", 3);   // Snow: trail
    project.SetIndex("PageEffectID2", 3);  // Bubbles: ring
    project.SetIndex("PageEffectID3", 5);  // Cloud: single
    if (withText) {
        project.SetMemo("InputText",
                        "Welcome to our page\r\nFresh designs\r\nEvery week\r\nSee you soon");
        project.SetIndex("TextEffectID", 3);
        project.SetBool("LetterWaterwave", true);
    }
    MeasureRebuilds(state, folder, project);
    std::error_code ignored;
    state.counters["effect bytes"] = static_cast<double>(effect.size());
    state.counters["temp.swf bytes"] =
        static_cast<double>(std::filesystem::file_size(folder.WorkingFile("temp.swf"), ignored));
    std::filesystem::remove_all(folder.Root(), ignored);
}
void BM_RebuildWithThreeMovieClips(benchmark::State& state) {
    RebuildWithMovieClips(state, false);
}
BENCHMARK(BM_RebuildWithThreeMovieClips)->Unit(benchmark::kMillisecond);

void BM_RebuildWithThreeMovieClipsAndAnimatedText(benchmark::State& state) {
    RebuildWithMovieClips(state, true);
}
BENCHMARK(BM_RebuildWithThreeMovieClipsAndAnimatedText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brv
