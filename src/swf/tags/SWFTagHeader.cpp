/*
 * Decodes the code and length in front of a tag body and rejects a length that overruns the data.
 */
#include "swf/tags/SWFTagHeader.h"

#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/TagFactory.h"

namespace brv {

namespace {
constexpr uint16_t kLongLength = 63;
}

TSWFTagHeader ReadTagHeader(TBitsEngine& be) {
    TSWFTagHeader header;
    header.Position = be.Position();
    // The top 10 bits are the code and the low 6 the length: 0x0243 gives code 9 and length 3.
    const uint16_t word = be.ReadWord();
    header.Code = word >> 6;
    header.Length = word & kLongLength;
    // 63 is both the mask and the marker for a 32-bit length that follows, so a short header can
    // declare at most 62 bytes.
    if (header.Length == kLongLength) {
        header.IsLongHeader = true;
        header.Length = be.ReadDWord();
    }
    if (header.Length > be.Remaining()) {
        throw SwfError(TagName(header.Code) + " tag at byte " +
                       std::to_string(be.FileOffset() - header.HeaderSize()) + " declares " +
                       std::to_string(header.Length) + " body bytes but only " +
                       std::to_string(be.Remaining()) + " remain");
    }
    return header;
}

}  // namespace brv
