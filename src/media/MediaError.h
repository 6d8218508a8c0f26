#pragma once
// The exception raised by the picture and sound readers: the message names the file and what
// failed.
#include <stdexcept>
#include <string>

namespace brv {

class MediaError : public std::runtime_error {
  public:
    MediaError(const std::string& fileName, const std::string& what)
        : std::runtime_error(fileName + ": " + what) {}
};

}  // namespace brv
