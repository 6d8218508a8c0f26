#pragma once
// Helpers of the build driver tests: a temporary program folder with stand-in asset movies made
// with the builder, a build with a fixed random seed, and a reader of the written movie's
// main-timeline placements. Header-only: the render tests use it too.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include "MediaFixtures.h"
#include "MovieStructureCheck.h"
#include "flash/FlashMovie.h"
#include "flash/FlashShape.h"
#include "swf/reader/SWFStreamReader.h"
#include "swf/tags/SWFPlaceObject2.h"
#include "swf/tags/SWFRemoveObject.h"
#include "swf/tags/TagCodes.h"

#include "compose/BuildReporter.h"
#include "compose/BuildState.h"
#include "compose/MakeButtonClick.h"
#include "compose/RandomSource.h"
#include "project/ProgramFolder.h"
#include "project/Project.h"

namespace brv::test {

// A new empty program folder (with its temp folder), removed with everything in it at the end.
class TProgramFolderFixture {
  public:
    TProgramFolderFixture();
    ~TProgramFolderFixture();
    TProgramFolderFixture(const TProgramFolderFixture&) = delete;
    TProgramFolderFixture& operator=(const TProgramFolderFixture&) = delete;
    const TProgramFolder& Folder() const { return folder_; }
    std::filesystem::path Path(const std::string& relative) const {
        return folder_.Root() / relative;
    }

  private:
    TProgramFolder folder_;
};

// Writes a movie of `width` x `height` pixels whose one frame shows a rectangle of that size
// filled with the opaque colour 0xRRGGBB; creates the file's folders.
void WriteStandInMovie(const std::filesystem::path& file, int width, int height, uint32_t rgb);
// A WAV file of 8-bit mono silence at 11025 Hz lasting `seconds`.
void WriteSilentWav(const std::filesystem::path& file, double seconds);
// A WAV file of a steady tone (8-bit mono, 11025 Hz, a square wave of about 690 Hz).
void WriteToneWav(const std::filesystem::path& file, double seconds);

// One build of a project into a program folder, with a fixed seed and collected messages; the
// movie of a build that succeeds must pass the structural check.
struct TBuildRun {
    explicit TBuildRun(const TProgramFolder& folder) : Folder(folder) {}
    TBuildResult Run(TProject& project);
    const TProgramFolder& Folder;
    TCollectingReporter Reporter;
    TBuildState State;
    TRandomSource Random;
};

// A placement on a timeline, as read back from a written movie.
struct TPlacementSeen {
    int Frame = 0;  // 1-based
    uint16_t Depth = 0;
    std::string Name;
    bool operator==(const TPlacementSeen&) const = default;
};

struct TMovieSeen {
    int FrameCount = 0;
    int Version = 0;
    bool HasBackgroundColorTag = false;
    std::vector<TPlacementSeen> Placements;
    std::vector<uint16_t> RemovedDepths;
};
TMovieSeen ReadMovie(const std::filesystem::path& file);
// The depths placed in `frame`, in order.
std::vector<uint16_t> DepthsInFrame(const TMovieSeen& movie, int frame);

// ---- definitions

namespace detail {

inline std::filesystem::path NewTemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brv-compose-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create " + pattern);
    }
    return pattern;
}

}  // namespace detail

inline TProgramFolderFixture::TProgramFolderFixture() : folder_(detail::NewTemporaryFolder()) {
    folder_.EnsureTempFolder();
}

inline TProgramFolderFixture::~TProgramFolderFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_.Root(), ignored);
}

inline void WriteStandInMovie(const std::filesystem::path& file, int width, int height,
                              uint32_t rgb) {
    std::filesystem::create_directories(file.parent_path());
    TFlashMovie movie(0, 0, width, height, 12, true);
    movie.SetVersion(6);
    TFlashShape* shape = movie.AddRectangle(0, 0, width, height);
    const uint32_t word = 0xFF000000u | (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    shape->SetSolidFill(word);
    movie.PlaceObject(shape, 1);
    movie.ShowFrame(1);
    movie.MakeData();
    movie.SaveToFile(file);
}

inline void WriteToneWav(const std::filesystem::path& file, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<uint8_t> samples(static_cast<size_t>(11025 * seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = (i / 8) % 2 ? 0xA0 : 0x60;
    }
    const std::vector<uint8_t> wav = MakeWav(1, 11025, 8, samples);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
}

inline void WriteSilentWav(const std::filesystem::path& file, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    const std::vector<uint8_t> samples(static_cast<size_t>(11025 * seconds), 0x80);
    const std::vector<uint8_t> wav = MakeWav(1, 11025, 8, samples);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
}

inline TBuildResult TBuildRun::Run(TProject& project) {
    TBuildEnvironment environment{Folder, Reporter};
    environment.FixedSeed = 1234;
    TBuildResult result = MakeButtonClick(project, environment, State, Random);
    if (result.Succeeded) {  // every movie a test builds must be valid, not only playable
        EXPECT_TRUE(MovieFileStructureIsValid(result.MovieFile.string()));
    }
    return result;
}

inline TMovieSeen ReadMovie(const std::filesystem::path& file) {
    TSWFStreamReader reader{file};
    if (!reader.IsValid) {
        throw std::runtime_error(file.string() + ": not an SWF file");
    }
    reader.ReadBody({.ParseActions = true});
    TMovieSeen seen;
    seen.FrameCount = reader.Header().FrameCount;
    seen.Version = reader.Header().Version;
    for (const TSWFTagInfo& tag : reader.TagList) {
        if (tag.TagID == TagCode::SetBackgroundColor) {
            seen.HasBackgroundColorTag = true;
        }
        if (auto* place = dynamic_cast<TSWFPlaceObject2*>(tag.TagObject)) {
            seen.Placements.push_back({tag.Frame, place->Depth, place->Name.value_or("")});
        }
        if (auto* remove = dynamic_cast<TSWFRemoveObject2*>(tag.TagObject)) {
            seen.RemovedDepths.push_back(remove->Depth);
        }
    }
    return seen;
}

inline std::vector<uint16_t> DepthsInFrame(const TMovieSeen& movie, int frame) {
    std::vector<uint16_t> depths;
    for (const TPlacementSeen& placement : movie.Placements) {
        if (placement.Frame == frame) {
            depths.push_back(placement.Depth);
        }
    }
    return depths;
}

}  // namespace brv::test
