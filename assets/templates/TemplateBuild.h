#pragma once
// Building a gallery template as the designer does when its card is clicked: the project loaded
// from default_template/<name>.fls and rebuilt into a movie. The gallery pictures, the template
// render test and the rebuild benchmark share it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "compose/BuildState.h"
#include "project/ProgramFolder.h"
#include "project/Project.h"

namespace brv::templates {

// The moment of a template's picture, in player ms after the load: its entrances are done (the
// headline has entered, the static texts and the memo have slid in) and it holds.
inline constexpr double kDesignMomentMs = 3500;

// A program folder of its own for builds beside `app`: the asset folders are links to those of
// `app`; the working files (temp.swf, temp/) are its own, so builds never touch `app`.
TProgramFolder ScratchProgramFolder(const std::filesystem::path& app,
                                    const std::filesystem::path& scratch);

struct TBuiltTemplate {
    bool Succeeded = false;
    std::vector<std::string> Messages;  // what the build reported
    std::vector<uint8_t> Movie;
    TProject Project;
    TBuildState State;
};

// Loads default_template/<name>.fls of `folder` and builds it with a fixed random seed.
TBuiltTemplate BuildTemplate(const std::string& name, const TProgramFolder& folder);

// The player's size for a template's picture: the stage, enlarged where needed so the picture is
// at least twice the gallery panel (100 x 40).
std::pair<int32_t, int32_t> PictureSize(int32_t stageWidth, int32_t stageHeight);

}  // namespace brv::templates
