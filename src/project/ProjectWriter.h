#pragma once
// Writing a project file: one record line per record control, in dialog and key-list order, then
// the text sections; every line ends in CR LF. The file is Windows-1252 when every character fits,
// else UTF-8.
#include <filesystem>
#include <string>

#include "base/FileBytes.h"

namespace brv {

class TProject;

// The whole project file as UTF-8 text.
std::string ProjectFileText(const TProject& project);

// Writes the project file. The previous file stays intact when the save fails (ProjectError).
void SaveProject(const TProject& project, const std::filesystem::path& fileName,
                 const TWriteBytes& write = {});

}  // namespace brv
