// Fuzz target: the SWF reader must turn any bytes into tags or a clear SwfError, and whatever it
// reads must write back out.
#include <cstddef>
#include <cstdint>
#include <span>

#include "swf/SwfError.h"
#include "swf/reader/SWFDump.h"
#include "swf/reader/SWFStreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        brv::TSWFStreamReader reader(std::span<const uint8_t>(data, size));
        reader.ReadBody({.ParseActions = size % 2 == 0});  // both raw and parsed actions
        (void)brv::DumpMovie(reader);
        reader.MakeStream();
    } catch (const brv::SwfError&) {
    }
    return 0;
}
