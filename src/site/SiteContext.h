#pragma once
// What the site's operations work with: the program folder (templates, working pages, topic
// movies, the player), the font engine that measures and embeds the topic titles, the reporter
// for problems that do not stop the pages, and the product settings (the credit link).
#include "compose/BuildReporter.h"
#include "project/ProductSettings.h"
#include "project/ProgramFolder.h"

namespace brv {

class TFontEngine;

struct TSiteContext {
    const TProgramFolder& Folder;
    TFontEngine& Fonts;
    TBuildReporter& Reporter;
    TProductSettings Product;
};

}  // namespace brv
