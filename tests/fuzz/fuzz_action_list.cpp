// Fuzz target: any bytes parse as an action block into actions or a clear SwfError; a parsed list,
// its copy, and the list parsed again from what was written all write the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "swf/BitsEngine.h"
#include "swf/SWFAction.h"
#include "swf/SwfError.h"

namespace {

std::vector<uint8_t> Write(brv::TSWFActionList& list) {
    std::vector<uint8_t> out;
    brv::TBitsEngine be = brv::TBitsEngine::Writer(out);
    brv::WriteActionList(be, list);
    return out;
}

brv::TSWFActionList Parse(std::span<const uint8_t> bytes) {
    brv::TBitsEngine be(bytes);
    brv::TSWFActionList list;
    brv::ReadActionList(be, list, bytes.size());
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::TSWFActionList list;
    try {
        list = Parse(std::span<const uint8_t>(data, size));
    } catch (const brv::SwfError&) {
        return 0;
    }
    const auto written = Write(list);
    brv::TSWFActionList copy;
    brv::CopyActionList(list, copy);
    list.clear();  // the copy must not depend on the source
    if (Write(copy) != written) {
        std::abort();
    }
    auto again = Parse(written);
    if (Write(again) != written) {
        std::abort();
    }
    return 0;
}
