#pragma once
// The root of the program's exceptions: each names the file (or the thing) it is about and what
// failed, and what() reads "file: what failed". Every layer's own error type derives from it, so
// a command can catch them all in one place.
#include <stdexcept>
#include <string>

namespace brv {

class BrvError : public std::runtime_error {
  public:
    // An error not tied to one file: the message says all.
    explicit BrvError(const std::string& message)
        : std::runtime_error(message), failure_(message) {}
    BrvError(const std::string& fileName, const std::string& failure)
        : std::runtime_error(fileName.empty() ? failure : fileName + ": " + failure),
          file_(fileName),
          failure_(failure) {}

    // The file or thing concerned; empty when the message names none.
    const std::string& File() const { return file_; }
    // What failed, without the file name.
    const std::string& Failure() const { return failure_; }

  private:
    std::string file_;
    std::string failure_;
};

// A file that cannot be read or written.
class FileError : public BrvError {
  public:
    using BrvError::BrvError;
};

// Compressed data that is damaged, cut short or would inflate beyond its limit.
class ZlibError : public BrvError {
  public:
    using BrvError::BrvError;
};

}  // namespace brv
