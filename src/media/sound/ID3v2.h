#pragma once
// The ID3v2 tag at the start of an MP3 file: its size (the audio starts after it) and, for
// version 3 tags, the common text frames.
#include <cstdint>
#include <filesystem>
#include <string>

#include "media/common/ByteSource.h"

namespace brv {

class TID3v2 {
  public:
    // Succeeds for a readable file with or without a tag; false when the file cannot be opened.
    bool ReadFromFile(const std::filesystem::path& FileName);
    bool ReadFromSource(TByteSource& source);

    bool Exists = false;
    uint8_t Version = 0;  // the major version byte: 2, 3 or 4
    // Bytes of the whole tag with its 10-byte header; 0 when the header declares more than the
    // file holds.
    uint32_t Size = 0;
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Track;
    std::string Year;
    std::string Genre;
    std::string Comment;

  private:
    void ReadFrames(TByteSource& source, bool extendedHeader);
    void TakeFrame(const std::string& id, std::span<const uint8_t> data);
};

}  // namespace brv
