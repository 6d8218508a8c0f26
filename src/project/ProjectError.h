#pragma once
// The exceptions of the project layer: a project file that cannot be read or written, and an
// asset that cannot be found or may not be used. Messages name the file and what failed.
#include <stdexcept>
#include <string>

namespace brv {

class ProjectError : public std::runtime_error {
  public:
    explicit ProjectError(const std::string& message) : std::runtime_error(message) {}
    ProjectError(const std::string& fileName, const std::string& what)
        : std::runtime_error(fileName + ": " + what) {}
};

// An effect movie, template, resource or user file that is missing, damaged or refused.
class AssetError : public ProjectError {
  public:
    using ProjectError::ProjectError;
};

}  // namespace brv
