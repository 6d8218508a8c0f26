/*
 * Keeps prepared photos from one build to the next. BeginBuild advances a build counter and drops
 * stale entries; Get then stamps what it returns with that counter, so BeginBuild has to run once
 * before the lookups of each build.
 */
#include "compose/slideshow/PhotoCache.h"

#include "base/Zlib.h"

namespace brv {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// FNV-1a over 8-byte words (the tail byte by byte): cheap next to decoding a photo.
uint64_t ContentHash(std::span<const uint8_t> bytes) {
    uint64_t hash = kFnvOffset;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word = 0;
        for (int b = 0; b < 8; ++b) {
            // Assembled byte by byte, lowest first, so the hash does not depend on the machine's
            // byte order.
            word |= static_cast<uint64_t>(bytes[i + b]) << (8 * b);
        }
        hash = (hash ^ word) * kFnvPrime;
    }
    for (; i < bytes.size(); ++i) {
        hash = (hash ^ bytes[i]) * kFnvPrime;
    }
    return hash;
}

}  // namespace

void TPhotoCache::BeginBuild() {
    ++build_;
    // When build 5 starts, entries last used in build 4 stay and those last used in build 3 go.
    std::erase_if(entries_,
                  [this](const auto& entry) { return entry.second.LastBuild + 1 < build_; });
}

TPhotoCache::TContentKey TPhotoCache::ContentKey(std::span<const uint8_t> bytes) {
    return {ContentHash(bytes), Crc32(bytes), bytes.size()};
}

std::shared_ptr<const TPreparedPhoto> TPhotoCache::Get(std::span<const uint8_t> fileBytes,
                                                       const TPhotoRecipe& recipe,
                                                       const TPrepare& prepare) {
    const TKey key{ContentKey(fileBytes), recipe};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // Runs before the counter and the map change, so an exception leaves both as they were.
        auto photo = std::make_shared<const TPreparedPhoto>(prepare());
        ++preparations_;
        found = entries_.emplace(key, TEntry{std::move(photo), build_}).first;
    }
    found->second.LastBuild = build_;
    return found->second.Photo;
}

}  // namespace brv
