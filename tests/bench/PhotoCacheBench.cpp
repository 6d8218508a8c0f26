// The warm rebuild of a 200-photo slideshow (photos of 1024 x 768 in a 400 x 300 box), side by
// side: the photo cache that takes a photo file with an unchanged size, times and inode as
// unchanged (ours), and the one that reads and hashes every photo file at every rebuild (the
// reference, how the cache worked before). Both leave the JPEG work to the cache, so the ratio
// is what reading and hashing 200 files cost in a rebuild.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "compose/MakeButtonClick.h"
#include "media/image/JpegCodec.h"
#include "project/Project.h"

namespace brv {
namespace {

constexpr int kPhotos = 200;
constexpr uint32_t kPhotoWidth = 1024;
constexpr uint32_t kPhotoHeight = 768;

class TNullReporter : public TBuildReporter {
  public:
    void Report(const std::string&) override {}
};

// A photo-like picture: gradients with grain, different for every photo.
TRgbPicture PhotoPicture(int seed) {
    TRgbPicture picture{kPhotoWidth, kPhotoHeight, {}};
    picture.Pixels.resize(size_t{kPhotoWidth} * kPhotoHeight * 3);
    uint32_t noise = 777u + static_cast<uint32_t>(seed);
    uint8_t* out = picture.Pixels.data();
    for (uint32_t y = 0; y < kPhotoHeight; ++y) {
        for (uint32_t x = 0; x < kPhotoWidth; ++x) {
            noise = noise * 1103515245u + 12345u;
            const auto grain = noise >> 28;
            *out++ = static_cast<uint8_t>(x / 5 + static_cast<uint32_t>(seed) * 7 + grain);
            *out++ = static_cast<uint8_t>(y / 3 + grain);
            *out++ = static_cast<uint8_t>((x + y) / 9 + grain);
        }
    }
    return picture;
}

struct TAlbumHome {
    TAlbumHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brv-album-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        root = pattern;
        TProgramFolder(root).EnsureTempFolder();
        std::filesystem::create_directories(root / "photos");
        TItemList items;
        for (int i = 0; i < kPhotos; ++i) {
            const std::string name = "photo" + std::to_string(i) + ".jpg";
            const std::vector<uint8_t> jpeg = EncodeJpeg(PhotoPicture(i), name, 85);
            std::ofstream(root / "photos" / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(jpeg.data()),
                       static_cast<std::streamsize>(jpeg.size()));
            items.push_back(name);
        }
        project.SetItems("photogallerygrid", items);
        project.SetNumber("photowidth", 400);
        project.SetNumber("photoheight", 300);
        project.SetIndex("slideshoweffect", 1);
        project.SetBool("bordernail", false);
    }
    ~TAlbumHome() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
    TProject project;
};

TAlbumHome& Home() {
    static TAlbumHome home;
    return home;
}

// One environment kept across rebuilds, its photo cache filled by a first build.
struct TWarmRebuild {
    TWarmRebuild(TAlbumHome& home, TFileIdentity identity)
        : project(home.project), folder(home.root), environment(folder, reporter) {
        environment.FixedSeed = 1;
        environment.PhotoFileIdentity = identity;
        Rebuild();
    }
    bool Rebuild() { return MakeButtonClick(project, environment, state, random).Succeeded; }

    TProject& project;
    TProgramFolder folder;
    TNullReporter reporter;
    TBuildEnvironment environment;
    TBuildState state;
    TRandomSource random;
};

void BM_WarmRebuild200PhotosFileKeyedAgainstContentHashed(benchmark::State& state) {
    TAlbumHome& home = Home();
    TWarmRebuild keyed(home, TFileIdentity::Trusted);
    TWarmRebuild hashed(home, TFileIdentity::ContentOnly);
    bench::MeasureRatio(
        state, [&] { return keyed.Rebuild(); }, [&] { hashed.Rebuild(); });
}
BENCHMARK(BM_WarmRebuild200PhotosFileKeyedAgainstContentHashed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace brv
