#pragma once
// Loading a project file into a project: the reset values, the text replacements, the fonts and
// sections, the records and the load rules. The caller rebuilds the movie afterwards.
#include <filesystem>
#include <functional>
#include <string>

#include "project/ProductSettings.h"
#include "project/ProgramFolder.h"

namespace brv {

class TProject;

struct TLoadOptions {
    TProductSettings Product;
    // Called for each preview picture box (staticimageprev, PageBackGroundImageBitmap,
    // FontFrontImageBitmap) whose picture file was found, with that file; the caller loads the
    // picture and stores it (TProject::SetPicture). A box whose file is not found is left as it
    // was. Without a hook the previews are not touched.
    std::function<void(TProject& project, const std::string& pictureControl,
                       const std::filesystem::path& file)>
        LoadPreviewPicture;
};

// Resets, reads and applies the project file. A file that cannot be read throws ProjectError
// after the reset values are applied. A value that must be an integer and is not (a font size,
// an item index or a colour; "<FontSize>" missing) stops the load there: the controls set so far
// keep their new values, and ProjectError names the file, the line and the value. A spin edit's
// value is held to its range, and one that is not an integer reads as the bottom of the range, as
// the spin edit would.
void LoadProject(TProject& project, const std::filesystem::path& fileName,
                 const TProgramFolder& folder, const TLoadOptions& options = {});

}  // namespace brv
