#pragma once
// Picture and sound files made in code for the image and sound builder tests, a folder to keep
// them in, and the helpers that take a written movie body apart again.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brv::test {

// A fresh folder under the system's temporary folder, removed with its files at the end.
class FixtureFolder {
  public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    // Writes the bytes to the file `name` in the folder and returns its path.
    std::filesystem::path Write(const std::string& name, std::span<const uint8_t> bytes) const;
    std::filesystem::path Path(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A BMP picture with a 40-byte info header.
struct BmpPicture {
    int bits = 24;
    int width = 0;
    int height = 0;
    bool topDown = false;  // stored with a negative height
    // Palette entries as 0xAARRGGBB, AA being the entry's fourth byte. Pictures of 8 bits or fewer
    // get 2^bits entries: the missing ones are `paletteFill`.
    std::vector<uint32_t> palette{};
    uint32_t paletteFill = 0;
    // Red, green and blue masks: stored as bit fields (compression 3) when given.
    std::optional<std::array<uint32_t, 3>> masks{};
    // One value per pixel, rows from the top: the palette index (8 bits or fewer), the stored
    // 16-bit value, 0xRRGGBB (24 bits) or 0xAARRGGBB (32 bits).
    std::vector<uint32_t> pixels{};
};
std::vector<uint8_t> MakeBmp(const BmpPicture& picture);

// A WAV file with a 16-byte format record and the given sample data.
std::vector<uint8_t> MakeWav(int channels, int sampleRate, int bitsPerSample,
                             std::span<const uint8_t> data, uint16_t formatTag = 1);

// The bytes of a file; throws std::runtime_error naming it when it cannot be read.
std::vector<uint8_t> FileBytes(const std::filesystem::path& file);

// One tag of a written tag sequence.
struct TagView {
    uint16_t code = 0;
    bool longHeader = false;
    std::vector<uint8_t> body;
};
// Splits a movie body (or any tag sequence) into its tags; the End tag is included. Throws
// std::runtime_error when a tag runs past the end.
std::vector<TagView> SplitTags(std::span<const uint8_t> body);
// The tags of one code.
std::vector<TagView> TagsOfCode(const std::vector<TagView>& tags, uint16_t code);

}  // namespace brv::test
