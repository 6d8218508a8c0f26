#pragma once
// What the site's operations work with: the program folder (templates, working pages, topic
// movies, the player), the font engine that measures and embeds the topic titles, the reporter
// for problems that do not stop the pages, the product settings (the credit link) and the random
// source of the topic movies (imported effects rename their fonts with it).
#include "compose/BuildReporter.h"
#include "compose/RandomSource.h"
#include "project/ProductSettings.h"
#include "project/ProgramFolder.h"

namespace brv {

class TFontEngine;

struct TSiteContext {
    const TProgramFolder& Folder;
    TFontEngine& Fonts;
    TBuildReporter& Reporter;
    TProductSettings Product;
    TRandomSource& Random;
};

}  // namespace brv
