#pragma once
// The exception raised by the SWF file layer for data it cannot read or write.
#include <stdexcept>
#include <string>

namespace brv {

class SwfError : public std::runtime_error {
  public:
    explicit SwfError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace brv
