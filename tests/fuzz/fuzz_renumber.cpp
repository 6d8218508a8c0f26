// Fuzz target: renumbering the characters of any movie the reader accepts must stay inside the
// tags it read, and the renumbered tags must write back out.
#include <cstddef>
#include <cstdint>
#include <span>

#include "swf/SwfError.h"
#include "swf/reader/SWFStreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        brv::TSWFStreamReader reader(std::span<const uint8_t>(data, size));
        reader.ReadBody();
        const uint16_t start = size > 0 ? static_cast<uint16_t>(data[0] << 8 | 1) : 1;
        reader.RenumberCharacters(start);
        reader.MakeStream();
    } catch (const brv::SwfError&) {
    }
    return 0;
}
