#pragma once
// Publishing the site ("Save HTML/Flash"): the working movie under the chosen name, every page of
// the site with its topic movies and a copy of its template folder, and the player, all with the
// references of the published layout:
//
//   <folder>/<movie name>                       the working movie temp.swf
//   <folder>/index.html, page2.html ...         the working pages
//   <folder>/images/<template>/...              each template folder used, once
//   <folder>/images/topicflashN_k.swf           the topic movies of page N
//   <folder>/ruffle/...                         the player (unless left out)
//
// The caller rebuilds first (which regenerates the working pages). Every file is replaced
// whole, and only files of this layout are written; the pages come last, so a failure half way
// (named in the error) leaves no page that refers to a missing file; the pages, which link to
// each other, are written all or none.
#include <filesystem>
#include <vector>

#include "project/ProgramFolder.h"

namespace brv {

class TProject;

struct TPublishOptions {
    std::filesystem::path MovieFile;  // the chosen movie file; its folder is the site's folder
    bool IncludePlayer = true;        // false: pages load no player (hosted elsewhere)
};

struct TPublishResult {
    std::vector<int> Pages;                    // the pages published, in order
    std::vector<std::filesystem::path> Files;  // every file written
};

// Throws ProjectError naming the file that could not be read or written.
TPublishResult PublishSite(const TProject& project, const TProgramFolder& folder,
                           const TPublishOptions& options);

}  // namespace brv
