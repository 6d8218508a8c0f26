#pragma once
// Text fields of ID3 tags, turned into UTF-8.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace brv {

// ID3v2 text encodings.
enum : uint8_t { kId3Latin1 = 0, kId3Utf16 = 1, kId3Utf16BE = 2, kId3Utf8 = 3 };

// A fixed-width ID3v1 field: Latin-1 up to the first NUL, trailing spaces removed.
std::string Id3v1Field(std::span<const uint8_t> bytes);

// The first string of `bytes` in `encoding`, up to its terminator or the end.
std::string DecodeId3Text(uint8_t encoding, std::span<const uint8_t> bytes);

// Where the string after the first one starts: just past the first terminator (one zero byte, or
// two aligned zero bytes in the UTF-16 encodings); bytes.size() when there is none.
size_t SkipId3String(uint8_t encoding, std::span<const uint8_t> bytes);

}  // namespace brv
