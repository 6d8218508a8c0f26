#pragma once
// The cache of pictures that the player took of movies, shared by the asset build's picture
// steps: files named by a key of the movie's content and the way it was taken, looked up in a
// list of folders (the build's own copy first), so that a warm build renders nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

// The user's cache folder of one kind of pictures: $BRV_THUMB_CACHE/<kind>, else
// $XDG_CACHE_HOME/brivanta/<kind>, else ~/.cache/brivanta/<kind>.
std::filesystem::path DefaultPictureCache(std::string_view kind);

// A 64-bit key written as 16 hexadecimal digits.
std::string HexKey(uint64_t value);

// Writes the file unless it already holds these bytes (its date then stays).
void StoreIfChanged(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

// The picture from the first folder that has it; the folders before it get a copy.
std::optional<std::vector<uint8_t>> CachedPicture(const std::vector<std::filesystem::path>& caches,
                                                  const std::string& name);

}  // namespace brv
