#pragma once
// Helpers of the builder tests: a character that writes no tags of its own, the bytes an object
// writes, and the codes of the tags in a run of bytes.
#include <cstdint>
#include <vector>

#include "flash/FlashObject.h"
#include "swf/BitsEngine.h"

namespace brv::test {

// A placeable character without tags, for tests of placements, sprites and buttons.
class TPlainCharacter : public TFlashVisualObject {
  public:
    void WriteToStream(TBitsEngine&) override {}
};

inline std::vector<uint8_t> WriteObject(TBasedSWFObject& object) {
    std::vector<uint8_t> out;
    TBitsEngine be = TBitsEngine::Writer(out);
    object.WriteToStream(be);
    be.FlushBits(true);
    return out;
}

// The codes of the consecutive tags in `bytes` (not descending into sprites).
inline std::vector<uint16_t> TagCodes(const std::vector<uint8_t>& bytes) {
    std::vector<uint16_t> codes;
    size_t at = 0;
    while (at + 2 <= bytes.size()) {
        const uint16_t header = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
        size_t length = header & 63;
        at += 2;
        if (length == 63 && at + 4 <= bytes.size()) {
            length = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                     static_cast<size_t>(bytes[at + 3]) << 24;
            at += 4;
        }
        codes.push_back(static_cast<uint16_t>(header >> 6));
        at += length;
    }
    return codes;
}

}  // namespace brv::test
