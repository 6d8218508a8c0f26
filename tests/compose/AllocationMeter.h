#pragma once
// The most memory a piece of work holds at once through operator new: the test programs that
// link this count every byte handed out and given back (pictures, movies, tag objects, strings).
// Memory that C libraries take with malloc themselves (the JPEG library's work areas, zlib's
// windows, the font engine's faces) is not counted, except under AddressSanitizer, whose
// allocator reports every allocation.
#include <cstddef>

namespace brv::test {

class TAllocationMeter {
  public:
    // Starts measuring from the bytes held now.
    TAllocationMeter();
    // The most bytes held at once since the start, above what was held at the start.
    size_t PeakBytes() const;

  private:
    long long start_ = 0;
};

}  // namespace brv::test
