/*
 * Finds a prepared photo in two steps: files_ leads from a path and its stat values to a content
 * key, and entries_ leads from that key and a recipe to the encoded JPEG. GetFile runs both steps
 * and reads the file at most once per call. Both maps mark their entries with the build counter
 * that BeginBuild advances, so BeginBuild has to run before the lookups of each build for unused
 * entries to age out.
 */
#include "compose/slideshow/PhotoCache.h"

#include <sys/stat.h>

#include "base/FileBytes.h"
#include "base/Zlib.h"
#include "compose/slideshow/PhotoPixels.h"
#include "media/image/JpegCodec.h"

namespace brv {

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// FNV-1a over 8-byte words (the tail byte by byte): cheap next to decoding a photo.
uint64_t ContentHash(std::span<const uint8_t> bytes) {
    uint64_t hash = kFnvOffset;
    size_t i = 0;
    // A 20-byte input is hashed as two words and then four single bytes.
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word = 0;
        for (int b = 0; b < 8; ++b) {
            // The cast comes before the shift because a byte promoted to int could not be shifted
            // by up to 56 bits.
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

TPreparedPhoto PrepareFittedPhoto(std::span<const uint8_t> bytes, const std::string& name,
                                  const TPhotoRecipe& recipe) {
    const TRgbPicture fitted =
        FitPhoto(bytes, name, {recipe.BoxWidth, recipe.BoxHeight}, recipe.Crop);
    TPreparedPhoto photo;
    photo.Jpeg = EncodeJpeg(fitted, name, recipe.Quality);
    // The size is taken from the fitted picture, since fitting inside can leave one side shorter
    // than the recipe's box.
    photo.Width = static_cast<uint16_t>(fitted.Width);
    photo.Height = static_cast<uint16_t>(fitted.Height);
    return photo;
}

void TPhotoCache::BeginBuild() {
    ++build_;
    // An entry last used in build 5 survives the start of build 6 (5 + 1 < 6 is false) and goes at
    // the start of build 7. Photos already handed out live on through their shared pointers.
    std::erase_if(entries_,
                  [this](const auto& entry) { return entry.second.LastBuild + 1 < build_; });
    std::erase_if(files_,
                  [this](const auto& known) { return known.second.LastBuild + 1 < build_; });
}

std::optional<TPhotoCache::TFileStamp> TPhotoCache::StampOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    const auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; };
    return TFileStamp{static_cast<uint64_t>(info.st_size), ns(info.st_mtim), ns(info.st_ctim),
                      static_cast<uint64_t>(info.st_ino)};
}

std::vector<uint8_t> TPhotoCache::ReadFile(const std::filesystem::path& file) {
    ++fileReads_;
    return ReadFileBytes(file);
}

std::shared_ptr<const TPreparedPhoto> TPhotoCache::GetFile(const std::filesystem::path& file,
                                                           const TPhotoRecipe& recipe,
                                                           const TPrepareBytes& prepare) {
    // Without a stamp, because of ContentOnly or a failed stat, the file is read and hashed below
    // and files_ gains no entry.
    const std::optional<TFileStamp> stamp =
        identity_ == TFileIdentity::Trusted ? StampOf(file) : std::nullopt;
    const auto known = files_.find(file);
    std::optional<std::vector<uint8_t>> bytes;
    TContentKey content;
    if (stamp && known != files_.end() && known->second.Stamp == *stamp) {
        content = known->second.Content;
    } else {
        // Stamped before the read: a change while it is read shows as a new stamp next time.
        bytes = ReadFile(file);
        content = ContentKey(*bytes);
        if (stamp) {
            files_[file] = {*stamp, content, build_};
        }
    }
    if (auto found = files_.find(file); found != files_.end()) {
        found->second.LastBuild = build_;
    }
    // The bytes are still missing here when the stamp matched but no photo is kept for this
    // recipe, for instance after the quality went from 75 to 90.
    return Get(content, recipe, [&] {
        if (!bytes) {
            bytes = ReadFile(file);
        }
        return prepare(*bytes);
    });
}

TPhotoCache::TContentKey TPhotoCache::ContentKey(std::span<const uint8_t> bytes) {
    // Two files share a prepared photo only when hash, CRC and length all agree; their paths play
    // no part.
    return {ContentHash(bytes), Crc32(bytes), bytes.size()};
}

std::shared_ptr<const TPreparedPhoto> TPhotoCache::Get(const TContentKey& content,
                                                       const TPhotoRecipe& recipe,
                                                       const TPrepare& prepare) {
    const TKey key{content, recipe};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // Preparing comes before the count and the insertion, so an exception leaves both
        // untouched.
        auto photo = std::make_shared<const TPreparedPhoto>(prepare());
        ++preparations_;
        found = entries_.emplace(key, TEntry{std::move(photo), build_}).first;
    }
    found->second.LastBuild = build_;
    return found->second.Photo;
}

}  // namespace brv
