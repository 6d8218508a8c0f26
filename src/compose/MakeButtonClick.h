#pragma once
// The rebuild command: turns the project into one SWF movie, writes it as temp.swf in the program
// folder and fills the layer list. A failed build (a missing preloader or sound control movie, a
// missing effect resource, a damaged movie to import, a file that cannot be written) reports its
// error and leaves the previous temp.swf and layer list as they were.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compose/BuildReporter.h"
#include "compose/BuildState.h"
#include "compose/RandomSource.h"
#include "compose/slideshow/PhotoCache.h"
#include "project/ProductSettings.h"
#include "project/ProgramFolder.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {

class TFlashMovie;
class TFontEngine;
class TProject;

using TBuildClock = std::function<std::chrono::system_clock::time_point()>;

struct TBuildEnvironment {
    TBuildEnvironment(const TProgramFolder& folder, TBuildReporter& reporter);
    ~TBuildEnvironment();
    TBuildEnvironment(const TBuildEnvironment&) = delete;
    TBuildEnvironment& operator=(const TBuildEnvironment&) = delete;

    // The font engine of the builds: opened on first use and kept, so that every rebuild reuses
    // the faces it has opened. FontError when no font system can be initialised.
    TFontEngine& Fonts() const;
    // Warns through the reporter about each font of the movie that is not installed, naming the
    // face used in its place; each font once in the environment's life, so a designer says it
    // once, not at every rebuild.
    void ReportFontReplacements(const TFlashMovie& movie) const;
    // The slideshow's prepared photos, kept across rebuilds (see PhotoCache.h).
    TPhotoCache& Photos() const;
    const TProgramFolder& Folder;
    TBuildReporter& Reporter;
    TProductSettings Product;
    // The clock that seeds the random source at the start of each build ...
    TBuildClock Clock = [] { return std::chrono::system_clock::now(); };
    // ... unless a fixed seed is given (tests).
    std::optional<uint32_t> FixedSeed;
    // Whether the photo cache takes a photo file whose size, times and inode are unchanged as
    // unchanged (see PhotoCache.h); set before the first build.
    TFileIdentity PhotoFileIdentity = TFileIdentity::Trusted;
    // The caption of a movie-clip slot's effect (slot 1 to 3, item index), for the layer list.
    std::function<std::string(int slot, int32_t index)> MovieClipCaption =
        [](int slot, int32_t index) { return std::string(EffectCaption(slot, index)); };

  private:
    mutable std::unique_ptr<TFontEngine> fonts_;
    mutable std::set<std::string, std::less<>> announcedFonts_;
    mutable std::unique_ptr<TPhotoCache> photos_;
};

struct TBuildResult {
    bool Succeeded = false;
    std::filesystem::path MovieFile;  // temp.swf
    std::vector<std::string> LayerList;
};

// The message of a font replaced by a fallback face.
std::string FontReplacedMessage(const std::string& wanted, const std::string& used);

TBuildResult MakeButtonClick(TProject& project, const TBuildEnvironment& environment,
                             TBuildState& state, TRandomSource& random);

}  // namespace brv
