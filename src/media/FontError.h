#pragma once
// The exception raised by the font engine when no usable font can be found or opened.
#include <stdexcept>
#include <string>

namespace brv {

class FontError : public std::runtime_error {
  public:
    explicit FontError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace brv
