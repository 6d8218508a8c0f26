#pragma once
// The exception raised by the picture and sound readers: the message names the file and what
// failed.
#include <string>

#include "base/BrvError.h"

namespace brv {

class MediaError : public BrvError {
  public:
    MediaError(const std::string& fileName, const std::string& what) : BrvError(fileName, what) {}
};

}  // namespace brv
