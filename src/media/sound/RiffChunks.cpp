/*
 * Searches RIFF data by chunk headers, moving from each chunk to its End() without reading the
 * content between. FindRiffForm scans the top level of the source and FindSubchunk the inside of
 * one parent; both read through ChunkAt and return the first match or nothing.
 */
#include "media/sound/RiffChunks.h"

#include <algorithm>
#include <array>

#include "media/common/ByteOrder.h"

namespace brv {
namespace {

constexpr uint64_t kChunkHeaderSize = 8;

std::optional<TRiffChunk> ChunkAt(TByteSource& source, uint64_t position) {
    std::array<uint8_t, 12> header{};
    if (source.ReadAt(position, header.data(), kChunkHeaderSize) != kChunkHeaderSize) {
        return std::nullopt;
    }
    // The result is ignored because a chunk with little or no data can end the source; bytes not
    // filled keep their initial 0.
    source.ReadAt(position + kChunkHeaderSize, header.data() + kChunkHeaderSize, 4);
    return TRiffChunk{ReadLE32(header, 0), ReadLE32(header, 4), ReadLE32(header, 8),
                      position + kChunkHeaderSize};
}

}  // namespace

std::optional<TRiffChunk> FindRiffForm(TByteSource& source, uint32_t formType) {
    for (uint64_t pos = 0; pos + kChunkHeaderSize <= source.Size();) {
        const std::optional<TRiffChunk> chunk = ChunkAt(source, pos);
        if (!chunk) {
            break;
        }
        // A RIFF chunk of another form is passed over whole, and the search goes on behind it.
        if (chunk->Id == FourCC("RIFF") && chunk->FormType == formType) {
            return chunk;
        }
        pos = chunk->End();
    }
    return std::nullopt;
}

// `from` must be the position of a chunk header. In a RIFF form that is DataOffset + 4 at the
// earliest, after the form type.
std::optional<TRiffChunk> FindSubchunk(TByteSource& source, const TRiffChunk& parent, uint64_t from,
                                       uint32_t id) {
    // A parent may declare more than the source holds, so the nearer end limits the walk.
    const uint64_t end = std::min(parent.DataOffset + parent.Size, source.Size());
    for (uint64_t pos = from; pos + kChunkHeaderSize <= end;) {
        const std::optional<TRiffChunk> chunk = ChunkAt(source, pos);
        if (!chunk) {
            break;
        }
        if (chunk->Id == id) {
            return chunk;
        }
        pos = chunk->End();
    }
    return std::nullopt;
}

}  // namespace brv
