#pragma once
// The backdrop the preview plays the movie over: what the project's published home page shows
// behind its movie (see editor/player/PublishedBackdrop.h).
#include <QString>

#include "project/ProgramFolder.h"

namespace brv {

class TProject;

// The backdrop of the home page's template page; white when the home page has none or it cannot
// be read.
QString PublishedBackdrop(const TProgramFolder& folder, const TProject& project);

}  // namespace brv
