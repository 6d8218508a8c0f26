/*
 * Picks the default cache folder, writes keys as text and keeps picture files in step across cache
 * folders. A lookup walks the folders in order and fills the earlier ones through the same
 * compare-then-write step that callers use for new files.
 */
#include "PictureCache.h"

#include <cstdio>
#include <cstdlib>

#include "base/FileBytes.h"

namespace fs = std::filesystem;

namespace brv {

namespace {
// A variable set to an empty string counts as unset, so the next choice applies.
bool Set(const char* value) {
    return value != nullptr && *value != 0;
}
}  // namespace

fs::path DefaultPictureCache(std::string_view kind) {
    if (const char* dir = std::getenv("BRV_THUMB_CACHE"); Set(dir)) {
        return fs::path(dir) / kind;
    }
    if (const char* dir = std::getenv("XDG_CACHE_HOME"); Set(dir)) {
        return fs::path(dir) / "brivanta" / kind;
    }
    const char* home = std::getenv("HOME");
    return fs::path(Set(home) ? home : "/tmp") / ".cache" / "brivanta" / kind;
}

std::string HexKey(uint64_t value) {
    // Sixteen digits plus the terminating zero; 255 becomes 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

void StoreIfChanged(const fs::path& file, const std::vector<uint8_t>& bytes) {
    if (fs::exists(file) && ReadFileBytes(file) == bytes) {
        return;
    }
    fs::create_directories(file.parent_path());
    WriteFileReplacing(file, bytes);
}

std::optional<std::vector<uint8_t>> CachedPicture(const std::vector<fs::path>& caches,
                                                  const std::string& name) {
    for (size_t i = 0; i < caches.size(); ++i) {
        if (fs::exists(caches[i] / name)) {
            std::vector<uint8_t> bytes = ReadFileBytes(caches[i] / name);
            // A hit in folder 2 fills folders 0 and 1; a hit in folder 0 copies nothing.
            for (size_t k = 0; k < i; ++k) {
                StoreIfChanged(caches[k] / name, bytes);
            }
            return bytes;
        }
    }
    return std::nullopt;
}

}  // namespace brv
