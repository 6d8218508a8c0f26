#pragma once
// The header in front of every tag body: code and length, short (2 bytes) or long (6 bytes).
#include <cstddef>
#include <cstdint>

namespace brv {

class TBitsEngine;

struct TSWFTagHeader {
    uint16_t Code = 0;
    uint32_t Length = 0;  // body bytes
    bool IsLongHeader = false;
    size_t Position = 0;  // of the header, in the reader's range

    size_t HeaderSize() const { return IsLongHeader ? 6 : 2; }
};

// Reads a tag header. Throws SwfError when the header is cut short or declares more body bytes
// than remain.
TSWFTagHeader ReadTagHeader(TBitsEngine& be);

}  // namespace brv
