// Fuzz target: a fuzzed project file loaded and built as the designer does it, then the site's
// working pages and topic movies. The load fails with a project error, or the build either
// writes a movie that passes the structural check (every character defined once and before its
// first use, every field within its tag) or fails with a message; the pages are made or fail
// with an error that names what failed. Nothing crashes, wraps or allocates wildly (the run sets
// an allocation limit).
//
// The program folder holds a small JPEG and a small BMP photo (a.jpg, b.bmp), a damaged BMP
// (c.bmp), so that the pictures a project names can be found, and stand-ins for the first button
// styles and memo panel.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MovieStructureCheck.h"
#include "base/BrvError.h"
#include "base/FileBytes.h"
#include "compose/MakeButtonClick.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "media/image/JpegCodec.h"
#include "project/Project.h"
#include "project/ProjectReader.h"
#include "site/SitePages.h"

namespace {

namespace fs = std::filesystem;

// The 30-byte BMP a long fuzzing run found: its picture size overflowed to 0 and it allocated
// 671 million row pointers. Seeds name it as c.bmp.
const uint8_t kOverflowingBmp[] = {0x42, 0x4d, 0x3a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0xca, 0xff, 0xff, 0x00, 0x28, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x30, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x80};

// A 2 x 2 24-bit BMP with a 40-byte header.
const uint8_t kSmallBmp[] = {'B', 'M', 70, 0, 0,   0, 0, 0, 0, 0, 54,  0,   0,   0,   40,  0, 0,  0,
                             2,   0,   0,  0, 2,   0, 0, 0, 1, 0, 24,  0,   0,   0,   0,   0, 16, 0,
                             0,   0,   0,  0, 0,   0, 0, 0, 0, 0, 0,   0,   0,   0,   0,   0, 0,  0,
                             255, 0,   0,  0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 0, 0};

void WriteBytes(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A movie of one rectangle, standing in for a button style or a memo panel.
void WriteStandInMovie(const fs::path& file, int width, int height) {
    brv::TFlashMovie movie(0, 0, width, height, 12, true);
    movie.SetVersion(6);
    brv::TFlashShape* shape = movie.AddRectangle(0, 0, width, height);
    shape->SetSolidFill(0xFF336699u);
    movie.PlaceObject(shape, 1);
    movie.ShowFrame(1);
    movie.MakeData();
    movie.SaveToFile(file);
}

// The run's folder (in memory where the system has a memory-backed folder): the program folder
// "app" with its photos, and the input file.
const fs::path& WorkFolder() {
    static const fs::path folder = [] {
        std::error_code ignored;
        const fs::path base = fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm")
                                                                    : fs::temp_directory_path();
        std::string pattern = (base / "brv-fuzz-build-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        const fs::path root(pattern);
        fs::create_directories(root / "app/photos");
        fs::create_directories(root / "app/temp");
        brv::TRgbPicture picture{8, 8, std::vector<uint8_t>(8 * 8 * 3, 200)};
        const std::vector<uint8_t> jpeg = brv::EncodeJpeg(picture, "a.jpg", 75);
        WriteBytes(root / "app/photos/a.jpg", jpeg.data(), jpeg.size());
        WriteBytes(root / "app/photos/b.bmp", kSmallBmp, sizeof kSmallBmp);
        WriteBytes(root / "app/photos/c.bmp", kOverflowingBmp, sizeof kOverflowingBmp);
        // Button styles 1 to 3 (style 1 with a rolled-over look) and memo panel 1.
        fs::create_directories(root / "app/resources");
        for (const char* name : {"Button1", "Button1over", "Button2_1", "Button2_2", "panel1_p"}) {
            WriteStandInMovie(root / "app/resources" / (std::string(name) + ".swf"), 60, 40);
        }
        return root;
    }();
    return folder;
}

// One environment for the run: it keeps the font engine and the photo cache, as the designer
// keeps them across rebuilds.
struct TRun {
    brv::TProgramFolder Folder{WorkFolder() / "app"};
    brv::TCollectingReporter Reporter;
    brv::TBuildEnvironment Environment{Folder, Reporter};
    TRun() { Environment.FixedSeed = 1; }
};

TRun& Run() {
    static TRun run;
    return run;
}

// The movie is valid: the structural check finds nothing (a fault is printed before the stop).
void CheckMovie(const fs::path& file) {
    const std::vector<std::string> faults =
        brv::test::CheckMovieStructure(brv::ReadFileBytes(file));
    for (const std::string& fault : faults) {
        std::fprintf(stderr, "%s\n", fault.c_str());
    }
    if (!faults.empty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TRun& run = Run();
    const fs::path input = WorkFolder() / "in.fls";
    WriteBytes(input, data, size);
    brv::TProject project;
    try {
        brv::LoadProject(project, input, run.Folder);
    } catch (const brv::BrvError&) {
        return 0;
    }
    run.Reporter.Messages.clear();
    brv::TBuildState state;
    brv::TRandomSource random;
    const brv::TBuildResult result = brv::MakeButtonClick(project, run.Environment, state, random);
    if (!result.Succeeded) {
        if (run.Reporter.Messages.empty()) {
            std::abort();  // a failure reported as nothing
        }
        return 0;
    }
    CheckMovie(result.MovieFile);
    try {
        brv::RegenerateSitePages(project, run.Environment, random);
    } catch (const brv::BrvError& error) {
        if (std::string(error.what()).empty()) {
            std::abort();
        }
    }
    return 0;
}
