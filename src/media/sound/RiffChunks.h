#pragma once
// Chunk descent in RIFF files: finds chunks at the same data positions and sizes as the platform's
// multimedia file functions report them.
#include <cstdint>
#include <optional>

#include "media/common/ByteSource.h"

namespace brv {

struct TRiffChunk {
    uint32_t Id = 0;
    uint32_t Size = 0;        // the size field of the chunk header
    uint32_t FormType = 0;    // RIFF and LIST chunks only
    uint64_t DataOffset = 0;  // the first byte after the 8-byte chunk header
    // Where the next chunk starts: the data's end, padded to an even position.
    uint64_t End() const { return DataOffset + Size + (Size & 1); }
};

constexpr uint32_t FourCC(const char (&code)[5]) {
    return static_cast<uint32_t>(code[0]) | static_cast<uint32_t>(code[1]) << 8 |
           static_cast<uint32_t>(code[2]) << 16 | static_cast<uint32_t>(code[3]) << 24;
}

// Searches the file from its start for a "RIFF" chunk of the given form type.
std::optional<TRiffChunk> FindRiffForm(TByteSource& source, uint32_t formType);

// Searches the chunks inside `parent` from `from` (a position inside its data) for `id`.
std::optional<TRiffChunk> FindSubchunk(TByteSource& source, const TRiffChunk& parent, uint64_t from,
                                       uint32_t id);

// The position of a form chunk's first subchunk: after its form type.
inline uint64_t FirstSubchunk(const TRiffChunk& form) {
    return form.DataOffset + 4;
}

}  // namespace brv
