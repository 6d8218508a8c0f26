/*
 * Prepares a folder in which templates can be built, and builds them there. ScratchProgramFolder
 * makes the folder that BuildTemplate then loads a project from and builds with. The result
 * carries the project and build state along with the movie, so a caller can read the stage size
 * from it and pass that to PictureSize.
 */
#include "TemplateBuild.h"

#include <algorithm>
#include <cmath>

#include "base/FileBytes.h"
#include "compose/BuildReporter.h"
#include "compose/MakeButtonClick.h"
#include "compose/RandomSource.h"
#include "project/ProjectReader.h"

namespace fs = std::filesystem;

namespace brv::templates {

TProgramFolder ScratchProgramFolder(const fs::path& app, const fs::path& scratch) {
    fs::create_directories(scratch);
    for (const fs::directory_entry& entry : fs::directory_iterator(app)) {
        const fs::path name = entry.path().filename();
        // "temp" is not linked, so that EnsureTempFolder below gives the scratch folder its own.
        if (!entry.is_directory() || name == "temp") {
            continue;
        }
        const fs::path link = scratch / name;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // present. Targets are absolute because a relative one would be resolved from the link's
        // folder.
        if (!fs::exists(fs::symlink_status(link))) {
            fs::create_directory_symlink(fs::absolute(entry.path()), link);
        }
    }
    for (const char* file : {"demo.swf", "dee.wav"}) {
        if (fs::exists(app / file) && !fs::exists(scratch / file)) {
            fs::create_symlink(fs::absolute(app / file), scratch / file);
        }
    }
    TProgramFolder folder(scratch);
    folder.EnsureTempFolder();
    return folder;
}

TBuiltTemplate BuildTemplate(const std::string& name, const TProgramFolder& folder) {
    TBuiltTemplate built;
    TCollectingReporter reporter;
    LoadProject(built.Project, folder.Folder(TAssetFolder::DefaultTemplate) / (name + ".fls"),
                folder);
    TBuildEnvironment environment{folder, reporter};
    environment.FixedSeed = 2027;
    TRandomSource random;
    const TBuildResult result = MakeButtonClick(built.Project, environment, built.State, random);
    built.Succeeded = result.Succeeded;
    built.Messages = reporter.Messages;
    // After a failed build Movie stays empty and Messages tells what was reported.
    if (result.Succeeded) {
        built.Movie = ReadFileBytes(result.MovieFile);
    }
    return built;
}

std::pair<int32_t, int32_t> PictureSize(int32_t stageWidth, int32_t stageHeight) {
    // One factor for both sides keeps the proportions, and 1.0 prevents shrinking: 468 x 60 needs
    // 80 / 60 = 1.33 and becomes 624 x 80.
    const double k = std::max({1.0, 200.0 / stageWidth, 80.0 / stageHeight});
    return {static_cast<int32_t>(std::lround(stageWidth * k)),
            static_cast<int32_t>(std::lround(stageHeight * k))};
}

}  // namespace brv::templates
