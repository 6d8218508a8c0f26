#pragma once
// The random source of a build: a 32-bit linear congruential generator (multiplier 134775813,
// increment 1) whose Random(range) takes the top bits of seed × range. A build seeds it from the
// clock it is given; tests give a fixed seed so that placements repeat.
#include <cstdint>

namespace brv {

class TRandomSource {
  public:
    explicit TRandomSource(uint32_t seed = 0) : seed_(seed) {}
    void Seed(uint32_t seed) { seed_ = seed; }
    uint32_t CurrentSeed() const { return seed_; }
    // A value from 0 to range - 1; 0 for a range of 0 or less.
    int32_t Random(int32_t range);
    // The next raw 32-bit value.
    uint32_t Next();

  private:
    uint32_t seed_;
};

}  // namespace brv
