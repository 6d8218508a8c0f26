#pragma once
// Everything an effect builder works with during one build: the project, the program folder, the
// product settings, the reporter, the random source, the build state and the current movie.
#include "compose/BuildReporter.h"
#include "compose/BuildState.h"
#include "compose/RandomSource.h"
#include "project/ProductSettings.h"
#include "project/ProgramFolder.h"

namespace brv {

class TFlashMovie;
class TProject;

struct TBuildContext {
    TProject& Project;
    const TProgramFolder& Folder;
    const TProductSettings& Product;
    TBuildReporter& Reporter;
    TRandomSource& Random;
    TBuildState& State;
    TFlashMovie& Movie;
};

}  // namespace brv
