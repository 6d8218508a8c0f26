/*
 * Reads the tag header at offset 0, works out the size of the whole tag and, for version 3 tags,
 * walks the frames inside it. ReadFromSource must set Size before it calls ReadFrames, which uses
 * it as the limit of the walk and passes text and comment frames to TakeFrame. ReadFromFile turns
 * a MediaError into false; fields set before the error keep their values.
 */
#include "media/sound/ID3v2.h"

#include <array>
#include <span>
#include <utility>

#include "media/common/ByteOrder.h"
#include "media/common/MediaError.h"
#include "media/sound/Id3Text.h"

namespace brv {
namespace {

constexpr size_t kHeaderSize = 10;
constexpr size_t kFrameHeaderSize = 10;
constexpr uint8_t kExtendedHeaderFlag = 0x40;
// Text frames are read only from tags of this version.
constexpr uint8_t kTextFrameVersion = 3;

// The tag size: four bytes of 7 bits each, most significant first.
uint32_t SyncSafe(std::span<const uint8_t> b, size_t at) {
    // The top bit of each byte is dropped: 00 00 02 01 gives 2 * 128 + 1 = 257.
    return (ByteAt(b, at) & 0x7Fu) << 21 | (ByteAt(b, at + 1) & 0x7Fu) << 14 |
           (ByteAt(b, at + 2) & 0x7Fu) << 7 | (ByteAt(b, at + 3) & 0x7Fu);
}

}  // namespace

bool TID3v2::ReadFromFile(const std::filesystem::path& FileName) {
    *this = TID3v2();
    try {
        TFileSource source(FileName);
        return ReadFromSource(source);
    } catch (const MediaError&) {
        return false;
    }
}

bool TID3v2::ReadFromSource(TByteSource& source) {
    *this = TID3v2();
    const std::vector<uint8_t> header = source.ReadBlock(0, kHeaderSize);
    if (header[0] != 'I' || header[1] != 'D' || header[2] != '3') {
        return true;
    }
    Exists = true;
    Version = header[3];
    // The stored size leaves out the header, so 257 stands for a tag of 267 bytes. In a source
    // shorter than that, Size becomes 0 and no frames are read.
    const uint64_t size = uint64_t{SyncSafe(header, 6)} + kHeaderSize;
    Size = size <= source.Size() ? static_cast<uint32_t>(size) : 0;
    if (Version == kTextFrameVersion && Size > 0) {
        ReadFrames(source, (header[5] & kExtendedHeaderFlag) != 0);
    }
    return true;
}

void TID3v2::ReadFrames(TByteSource& source, bool extendedHeader) {
    uint64_t pos = kHeaderSize;
    if (extendedHeader) {
        // The extended header's size leaves out its own four bytes: a stored 6 moves `pos` from 10
        // to 20. The sum is 64-bit, so a huge value ends the loop below instead of wrapping.
        pos += 4 + uint64_t{ReadBE32(source.ReadBlock(pos, 4), 0)};
    }
    while (pos + kFrameHeaderSize <= Size) {
        const std::vector<uint8_t> frame = source.ReadBlock(pos, kFrameHeaderSize);
        if (frame[0] == 0) {
            break;  // padding
        }
        const uint64_t length = ReadBE32(frame, 4);
        // The loop condition keeps this subtraction from going below zero. With Size 267 and `pos`
        // 200, a frame may hold up to 57 bytes; a longer one ends the walk.
        if (length > Size - pos - kFrameHeaderSize) {
            break;
        }
        const std::string id(frame.begin(), frame.begin() + 4);
        if (id[0] == 'T' || id == "COMM") {
            TakeFrame(id, source.ReadBlock(pos + kFrameHeaderSize, length));
        }
        pos += kFrameHeaderSize + length;
    }
}

void TID3v2::TakeFrame(const std::string& id, std::span<const uint8_t> data) {
    if (data.empty()) {
        return;
    }
    const uint8_t encoding = data[0];
    const std::span<const uint8_t> text = data.subspan(1);
    const std::array<std::pair<const char*, std::string*>, 6> textFrames = {{
        {"TIT2", &Title},
        {"TPE1", &Artist},
        {"TALB", &Album},
        {"TRCK", &Track},
        {"TYER", &Year},
        {"TCON", &Genre},
    }};
    for (const auto& [frameId, field] : textFrames) {
        // When a frame id occurs more than once, the last one read wins.
        if (id == frameId) {
            *field = DecodeId3Text(encoding, text);
            return;
        }
    }
    // The text of a comment frame follows a three-byte language code and a description string. If
    // the description has no terminator, the skip reaches the end and Comment becomes empty.
    if (id == "COMM" && text.size() > 3) {
        const std::span<const uint8_t> afterLanguage = text.subspan(3);
        Comment =
            DecodeId3Text(encoding, afterLanguage.subspan(SkipId3String(encoding, afterLanguage)));
    }
}

}  // namespace brv
