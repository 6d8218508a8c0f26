#pragma once
// Helpers of the picture and sound reader tests: a temporary folder for fixture files, and
// little-endian/big-endian byte writers for building those files in code.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace brv::test {

// A fresh folder under the system's temporary folder, removed with its files at the end.
class MediaTempFolder {
  public:
    MediaTempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("brv-media-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~MediaTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    MediaTempFolder(const MediaTempFolder&) = delete;
    MediaTempFolder& operator=(const MediaTempFolder&) = delete;

    std::filesystem::path Write(const std::string& name, std::span<const uint8_t> bytes) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    std::filesystem::path Path(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Appends values to a byte vector.
class ByteWriter {
  public:
    ByteWriter& U8(uint32_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    ByteWriter& LE16(uint32_t v) { return U8(v).U8(v >> 8); }
    ByteWriter& LE32(uint32_t v) { return LE16(v).LE16(v >> 16); }
    ByteWriter& BE16(uint32_t v) { return U8(v >> 8).U8(v); }
    ByteWriter& BE32(uint32_t v) { return BE16(v >> 16).BE16(v); }
    ByteWriter& Text(const std::string& text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteWriter& Bytes(std::span<const uint8_t> more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    ByteWriter& Fill(size_t count, uint8_t value) {
        bytes.insert(bytes.end(), count, value);
        return *this;
    }
    // Overwrites a little-endian 32-bit value at `offset`.
    void PatchLE32(size_t offset, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes[offset + i] = static_cast<uint8_t>(v >> (8 * i));
        }
    }

    std::vector<uint8_t> bytes;
};

}  // namespace brv::test
