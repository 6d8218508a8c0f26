#pragma once
// The photos of the slideshow as they go into a movie: fitted to the photo box and encoded as
// JPEG at the movie's quality. Preparing a photo (decoding, resampling, encoding) is by far the
// most expensive part of a rebuild, so prepared photos are kept across rebuilds, keyed by the
// file's content, the box, the fitting and the quality: a rebuild in which no photo changed does
// no JPEG work at all. The caller owns the cache (one per window) and passes it to every build.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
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

class TPhotoCache {
  public:
    using TPrepare = std::function<TPreparedPhoto()>;

    // Starts a build: photos that the build before the last one used and the last one did not
    // are dropped, so the cache holds what recent builds need and no more.
    void BeginBuild();
    // The prepared photo for a file's bytes and a recipe; `prepare` runs only when no photo of
    // the same content and recipe is kept. What it throws passes through and nothing is kept.
    std::shared_ptr<const TPreparedPhoto> Get(std::span<const uint8_t> fileBytes,
                                              const TPhotoRecipe& recipe, const TPrepare& prepare);

    size_t Size() const { return entries_.size(); }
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

    static TContentKey ContentKey(std::span<const uint8_t> bytes);

    std::map<TKey, TEntry> entries_;
    uint64_t build_ = 0;
    size_t preparations_ = 0;
};

}  // namespace brv
