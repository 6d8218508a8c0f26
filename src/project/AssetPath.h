#pragma once
// Names of files inside asset folders, as project files, templates and the catalogues give them.
//
// Such names may use "\" as the separator; it is turned into "/" when the name is used. A name from
// a project file or template is outside input: it must stay inside its asset folder, so an empty
// name, an absolute path, a drive or network prefix and ".." are refused. A file not found as
// written is looked up again without regard to case (ASCII letters), part by part.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brv {

// The name with every "\" turned into "/".
std::string WithForwardSlashes(std::string_view name);

// True for a name that starts at a root: "/x", "\x", "C:\x", "C:x" or "\\server\x".
bool IsRootedName(std::string_view name);

// The relative path of a name inside an asset folder ("summer\a.jpg" -> summer/a.jpg, "./a" -> a).
// Throws AssetError, naming `what` and the name, when the name could leave the folder.
std::filesystem::path SafeRelativePath(std::string_view name, std::string_view what);

// The regular file `relative` inside `folder`: as written when it exists, else the first entry
// (in name order) that matches each part without regard to case; nothing when there is none.
std::optional<std::filesystem::path> FindFileInFolder(const std::filesystem::path& folder,
                                                      const std::filesystem::path& relative);

}  // namespace brv
