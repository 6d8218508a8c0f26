#pragma once
// The exceptions of the project layer: a project file that cannot be read or written, and an
// asset that cannot be found or may not be used. Messages name the file and what failed.
#include <string>

#include "base/BrvError.h"

namespace brv {

class ProjectError : public BrvError {
  public:
    using BrvError::BrvError;
};

// An effect movie, template, resource or user file that is missing, damaged or refused.
class AssetError : public ProjectError {
  public:
    using ProjectError::ProjectError;
};

}  // namespace brv
