#pragma once
// The exception raised by the SWF file layer for data it cannot read or write.
#include <string>

#include "base/BrvError.h"

namespace brv {

class SwfError : public BrvError {
  public:
    using BrvError::BrvError;
};

}  // namespace brv
