#pragma once
// The exception raised by the font engine when no usable font can be found or opened.
#include <string>

#include "base/BrvError.h"

namespace brv {

class FontError : public BrvError {
  public:
    using BrvError::BrvError;
};

}  // namespace brv
