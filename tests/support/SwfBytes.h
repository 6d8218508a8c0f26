#pragma once
// Test helpers for golden-byte tables: hex text to bytes, writing a tag, reading a body back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "swf/BitsEngine.h"
#include "swf/SWFObject.h"

namespace brv::test {

// "3F 03 0a" -> {0x3F, 0x03, 0x0A}; spaces and line breaks are ignored.
std::vector<uint8_t> Hex(std::string_view text);
// Bytes as "3F 03 0A", for readable failure messages.
std::string ToHex(const std::vector<uint8_t>& bytes);
// The bytes that `write` puts through a new writer, its last bits flushed.
template <class Write>
std::vector<uint8_t> Written(Write&& write) {
    std::vector<uint8_t> out;
    TBitsEngine writer = TBitsEngine::Writer(out);
    write(writer);
    writer.FlushBits(true);
    return out;
}
// The complete tag (header and body) as written by the object.
std::vector<uint8_t> WriteTag(TSWFObject& tag);
// Reads a complete tag (header and body) into `tag`; fails the test when the header's code is not
// the tag's or the bytes hold more than one tag.
void ReadTag(const std::vector<uint8_t>& bytes, TSWFObject& tag);

}  // namespace brv::test
