#pragma once
// The offset tables of the font tags: where each glyph starts, counted from the table's start.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brv {

class TBitsEngine;

// Reads `count` offsets of 2 or 4 bytes, after checking that the bytes are there.
std::vector<uint32_t> ReadGlyphOffsets(TBitsEngine& be, size_t count, bool wide);
// Moves to `tableStart` + `offset`; an offset outside the body throws SwfError naming `what`.
void SeekToOffset(TBitsEngine& be, size_t tableStart, uint32_t offset, const std::string& what);

}  // namespace brv
