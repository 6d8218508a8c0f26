/*
 * Reads the fixed-size block at the end of the source and cuts it into fields by offset.
 * ReadFromSource first resets the object, then leaves the defaults when the block lacks its mark
 * or fills in the fields when it has one.
 */
#include "media/sound/ID3v1.h"

#include <span>

#include "media/common/MediaError.h"
#include "media/sound/Id3Text.h"

namespace brv {
namespace {

constexpr size_t kTagSize = 128;

// Version 1.1 keeps a track number in the last byte of the comment, after a 0 (or space) byte.
bool HasTrack(std::span<const uint8_t> tag) {
    // A zero in byte 126 means no track number, and the comment then keeps all its 30 bytes.
    return (tag[125] == 0 || tag[125] == ' ') && tag[126] != 0;
}

}  // namespace

bool TID3v1::ReadFromFile(const std::filesystem::path& FileName) {
    TFileSource source(FileName);
    return ReadFromSource(source);
}

bool TID3v1::ReadFromSource(TByteSource& source) {
    *this = TID3v1();
    // Must come before the read: for a shorter source the offset Size() - kTagSize would wrap.
    if (source.Size() < kTagSize) {
        throw MediaError(source.Name(), "file is shorter than 128 bytes");
    }
    const std::vector<uint8_t> bytes = source.ReadBlock(source.Size() - kTagSize, kTagSize);
    const std::span<const uint8_t> tag(bytes);
    if (tag[0] != 'T' || tag[1] != 'A' || tag[2] != 'G') {
        return true;
    }
    Exists = true;
    Title = Id3v1Field(tag.subspan(3, 30));
    Artist = Id3v1Field(tag.subspan(33, 30));
    Album = Id3v1Field(tag.subspan(63, 30));
    Year = Id3v1Field(tag.subspan(93, 4));
    Genre = tag[127];
    if (HasTrack(tag)) {
        Version = 11;
        // 97 + 28 = 125, so the comment stops just before the separator byte.
        Comment = Id3v1Field(tag.subspan(97, 28));
        Track = tag[126];
    } else {
        Version = 10;
        Comment = Id3v1Field(tag.subspan(97, 30));
    }
    return true;
}

}  // namespace brv
