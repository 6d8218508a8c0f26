#pragma once
// The ID3v1 tag: the last 128 bytes of an MP3 file, starting with "TAG".
#include <cstdint>
#include <filesystem>
#include <string>

#include "media/common/ByteSource.h"

namespace brv {

class TID3v1 {
  public:
    // Succeeds for any readable file of 128 bytes or more, with or without a tag. A file that
    // cannot be opened or is shorter than 128 bytes throws MediaError.
    bool ReadFromFile(const std::filesystem::path& FileName);
    bool ReadFromSource(TByteSource& source);

    bool Exists = false;
    int Version = 0;  // 10 for version 1.0, 11 for 1.1 (with a track number)
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Year;
    std::string Comment;
    uint8_t Track = 0;
    uint8_t Genre = 255;  // 255 when there is no tag
};

}  // namespace brv
