#pragma once
// Everything an effect builder works with during one build: the project, the program folder, the
// product settings, the reporter, the random source, the build state, the current movie, the
// font engine and the photo cache.
#include "compose/BuildReporter.h"
#include "compose/BuildState.h"
#include "compose/RandomSource.h"
#include "project/ProductSettings.h"
#include "project/ProgramFolder.h"

namespace brv {

class TFlashMovie;
class TFontEngine;
class TPhotoCache;
class TProject;

struct TBuildContext {
    TProject& Project;
    const TProgramFolder& Folder;
    const TProductSettings& Product;
    TBuildReporter& Reporter;
    TRandomSource& Random;
    TBuildState& State;
    TFlashMovie& Movie;
    // The fonts of texts, captions and letters (kept by the caller across builds).
    TFontEngine& Fonts;
    // The slideshow's prepared photos (kept by the caller across builds).
    TPhotoCache& Photos;
};

}  // namespace brv
