#pragma once
// The photos of the slideshow as they go into a movie: fitted to the photo box and encoded as
// JPEG at the movie's quality. Preparing a photo (decoding, resampling, encoding) is by far the
// most expensive part of a rebuild, so prepared photos are kept across rebuilds, keyed by the
// file's content, the box, the fitting and the quality: a rebuild in which no photo changed does
// no JPEG work at all. A file whose path, size, modification and change times and inode are
// those of the last time it was seen keeps its content key without being read again, so a
// rebuild in which no photo changed does not read or hash the photos either. The caller owns the
// cache (one per window) and passes it to every build.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace brv {

// A photo ready for the movie: baseline JPEG data and its size in pixels.
struct TPreparedPhoto {
    std::vector<uint8_t> Jpeg;
    uint16_t Width = 0;
    uint16_t Height = 0;
};

// How a photo is prepared: the target box, crop-and-fill or fit-inside, the JPEG quality.
struct TPhotoRecipe {
    int32_t BoxWidth = 0;
    int32_t BoxHeight = 0;
    bool Crop = false;
    int Quality = 75;
    bool operator<(const TPhotoRecipe& other) const {
        return std::tie(BoxWidth, BoxHeight, Crop, Quality) <
               std::tie(other.BoxWidth, other.BoxHeight, other.Crop, other.Quality);
    }
};

// A photo fitted to the recipe's box and encoded at its quality: what the slideshow and the memo
// pictures keep. MediaError naming `name` when the bytes are no picture it can decode.
TPreparedPhoto PrepareFittedPhoto(std::span<const uint8_t> bytes, const std::string& name,
                                  const TPhotoRecipe& recipe);

// Whether a file that looks unchanged (same path, size, times and inode) is taken as unchanged,
// or read and hashed at every build (file systems whose times cannot be trusted; benchmarks).
enum class TFileIdentity { Trusted, ContentOnly };

class TPhotoCache {
  public:
    using TPrepare = std::function<TPreparedPhoto()>;
    using TPrepareBytes = std::function<TPreparedPhoto(std::span<const uint8_t> fileBytes)>;

    explicit TPhotoCache(TFileIdentity identity = TFileIdentity::Trusted) : identity_(identity) {}

    // Starts a build: photos that the build before the last one used and the last one did not
    // are dropped, so the cache holds what recent builds need and no more.
    void BeginBuild();
    // The prepared photo for a file and a recipe. The file is read only when its content key is
    // not known (its path is new, or its size, times or inode changed) or a photo must be
    // prepared; `prepare` gets its bytes and runs only when no photo of the same content and
    // recipe is kept (what it throws passes through and nothing is kept). FileError when the
    // file cannot be read.
    std::shared_ptr<const TPreparedPhoto> GetFile(const std::filesystem::path& file,
                                                  const TPhotoRecipe& recipe,
                                                  const TPrepareBytes& prepare);

    size_t Size() const { return entries_.size(); }
    // How many times a file was read (for its content key or to prepare it).
    size_t FileReads() const { return fileReads_; }
    // How many photos were prepared (not found in the cache) since the cache was made.
    size_t Preparations() const { return preparations_; }

  private:
    struct TContentKey {
        uint64_t Hash = 0;
        uint32_t Crc = 0;
        size_t Length = 0;
        bool operator<(const TContentKey& other) const {
            return std::tie(Hash, Crc, Length) < std::tie(other.Hash, other.Crc, other.Length);
        }
    };
    using TKey = std::pair<TContentKey, TPhotoRecipe>;
    struct TEntry {
        std::shared_ptr<const TPreparedPhoto> Photo;
        uint64_t LastBuild = 0;
    };

    // What identifies a file's version without reading it.
    struct TFileStamp {
        uint64_t Size = 0;
        int64_t ModifiedNs = 0;
        int64_t ChangedNs = 0;
        uint64_t Inode = 0;
        bool operator==(const TFileStamp&) const = default;
    };
    struct TKnownFile {
        TFileStamp Stamp;
        TContentKey Content;
        uint64_t LastBuild = 0;
    };

    static TContentKey ContentKey(std::span<const uint8_t> bytes);
    std::shared_ptr<const TPreparedPhoto> Get(const TContentKey& content,
                                              const TPhotoRecipe& recipe, const TPrepare& prepare);
    static std::optional<TFileStamp> StampOf(const std::filesystem::path& file);
    std::vector<uint8_t> ReadFile(const std::filesystem::path& file);

    TFileIdentity identity_;
    std::map<TKey, TEntry> entries_;
    std::map<std::filesystem::path, TKnownFile> files_;
    size_t fileReads_ = 0;
    uint64_t build_ = 0;
    size_t preparations_ = 0;
};

}  // namespace brv
