/*
 * Reads a table of glyph offsets and moves the stream to a place counted from that table's start.
 */
#include "swf/chars/text/SWFGlyphOffsets.h"

#include "swf/BitsEngine.h"
#include "swf/SWFReadLimits.h"
#include "swf/SwfError.h"

namespace brv {

std::vector<uint32_t> ReadGlyphOffsets(TBitsEngine& be, size_t count, bool wide) {
    RequireItems(be, count, wide ? 4 : 2, "glyph offset table");
    std::vector<uint32_t> offsets;
    offsets.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        offsets.push_back(wide ? be.ReadDWord() : be.ReadWord());
    }
    return offsets;
}

void SeekToOffset(TBitsEngine& be, size_t tableStart, uint32_t offset, const std::string& what) {
    // Needs tableStart to be at most the body's size, as the subtraction is unsigned. With a body
    // of 100 bytes and a table at 10, offset 90 (the very end) passes and 91 throws.
    if (offset > be.Size() - tableStart) {
        throw SwfError(what + " at offset " + std::to_string(offset) + " from byte " +
                       std::to_string(be.FileOffset() - be.Position() + tableStart) +
                       " lies outside the tag body of " + std::to_string(be.Size()) + " bytes");
    }
    be.Seek(tableStart + offset);
}

}  // namespace brv
