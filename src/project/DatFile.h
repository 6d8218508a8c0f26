#pragma once
// The .dat asset files: one complete SWF file compressed as a single zlib stream (level 1).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace brv {

// Compresses the bytes and saves them as the file (replacing it only once fully written).
void SaveDatFile(std::span<const uint8_t> swf, const std::filesystem::path& fileName);

// The SWF bytes of a .dat file. Throws AssetError naming the file when it is not a valid zlib
// stream, ends early, or would inflate to more than a sane multiple of its size.
std::vector<uint8_t> LoadDatFile(const std::filesystem::path& fileName);
// The same for the bytes of a .dat file; `name` names it in the error.
std::vector<uint8_t> InflateDatBytes(std::span<const uint8_t> packed, const std::string& name);

// The most a .dat file of `packedSize` bytes may inflate to.
size_t MaxDatInflatedSize(size_t packedSize);

}  // namespace brv
