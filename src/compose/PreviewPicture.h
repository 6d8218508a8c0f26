#pragma once
// Fills a preview picture box of the project from its picture file: the file and the picture's
// size, which the page background reads. Used as the project loader's preview hook by programs
// without a window (the command line, tests); the designer loads the picture into its widget.
#include <filesystem>
#include <string>

namespace brv {

class TProject;

void LoadPreviewPictureSize(TProject& project, const std::string& pictureControl,
                            const std::filesystem::path& file);

}  // namespace brv
