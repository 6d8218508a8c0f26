// The rebuild of a project with a 20-photo slideshow (photos of 1600 x 1200 in a 400 x 300 box),
// side by side with the floor: decoding the same photos and encoding box-sized pictures with the
// JPEG library alone. Cold: every rebuild with an empty photo cache. Warm: the photos are
// unchanged between rebuilds, so the cache leaves no JPEG work at all.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "compose/MakeButtonClick.h"
#include "media/common/ByteSource.h"
#include "media/image/JpegCodec.h"
#include "project/Project.h"

namespace brv {
namespace {

// Generates a set of JPEG photos once, keeps them in memory and as files in a temporary project
// folder, and times two callables against each other: a full project build and a bare libjpeg pass
// over the same bytes. Both benchmarks share that folder and its project settings through one
// static object. They differ in where the build environment is created: inside the measured
// callable for the cold case, outside it for the warm one.
constexpr int kPhotos = 20;
constexpr uint32_t kPhotoWidth = 1600;
constexpr uint32_t kPhotoHeight = 1200;
constexpr int kBoxWidth = 400;
constexpr int kBoxHeight = 300;
constexpr int kQuality = 75;

class TNullReporter : public TBuildReporter {
  public:
    void Report(const std::string&) override {}
};

// A photo-like picture: smooth gradients with some texture, different for every photo.
TRgbPicture PhotoPicture(int seed) {
    TRgbPicture picture{kPhotoWidth, kPhotoHeight, {}};
    picture.Pixels.resize(size_t{kPhotoWidth} * kPhotoHeight * 3);
    // The seed only shifts the generator's start, so a photo number gives the same pixels on every
    // run and timings stay comparable.
    uint32_t noise = 12345u + static_cast<uint32_t>(seed);
    uint8_t* out = picture.Pixels.data();
    for (uint32_t y = 0; y < kPhotoHeight; ++y) {
        for (uint32_t x = 0; x < kPhotoWidth; ++x) {
            noise = noise * 1103515245u + 12345u;
            // The top four bits give a grain of 0 to 15. The low bits of such a generator repeat
            // after short periods and would show up as a pattern.
            const int grain = static_cast<int>(noise >> 28);
            *out++ =
                static_cast<uint8_t>((x / 7 + static_cast<uint32_t>(seed) * 13 + grain) & 0xFF);
            *out++ = static_cast<uint8_t>((y / 5 + grain) & 0xFF);
            *out++ = static_cast<uint8_t>(((x + y) / 11 + grain) & 0xFF);
        }
    }
    return picture;
}

// The floor for one photo, with the JPEG library's own calls: decode it in full, encode a
// box-sized picture (its top-left part) at the same quality.
size_t DecodeAndEncodeAlone(const std::vector<uint8_t>& jpeg) {
    jpeg_decompress_struct in{};
    jpeg_error_mgr inErrors{};
    // The error manager must be in place before the create call, which can already report through
    // it. The standard one exits the process on a fatal error, so no error path follows.
    in.err = jpeg_std_error(&inErrors);
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, jpeg.data(), jpeg.size());
    jpeg_read_header(&in, TRUE);
    in.out_color_space = JCS_RGB;
    jpeg_start_decompress(&in);
    // The output size is known only after jpeg_start_decompress. Rows are packed without padding:
    // 1600 pixels take 4800 bytes.
    const size_t stride = size_t{in.output_width} * 3;
    std::vector<uint8_t> pixels(stride * in.output_height);
    while (in.output_scanline < in.output_height) {
        JSAMPROW row = pixels.data() + in.output_scanline * stride;
        jpeg_read_scanlines(&in, &row, 1);
    }
    jpeg_finish_decompress(&in);
    jpeg_destroy_decompress(&in);

    jpeg_compress_struct out{};
    jpeg_error_mgr outErrors{};
    out.err = jpeg_std_error(&outErrors);
    jpeg_create_compress(&out);
    // Given a null buffer and size zero, jpeg_mem_dest allocates the output itself and grows it as
    // needed. The caller owns the result, and destroying the compressor does not release it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&out, &buffer, &size);
    out.image_width = kBoxWidth;
    out.image_height = kBoxHeight;
    out.input_components = 3;
    out.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that comes first, and they reset the quality, so
    // jpeg_set_quality comes after.
    jpeg_set_defaults(&out);
    jpeg_set_quality(&out, kQuality, TRUE);
    jpeg_start_compress(&out, TRUE);
    while (out.next_scanline < out.image_height) {
        // Steps by the photo's stride while the picture is only 400 wide, so 1200 of each 4800
        // bytes are used: a crop without any scaling. The photo must be at least as large as the
        // box.
        JSAMPROW row = pixels.data() + out.next_scanline * stride;
        jpeg_write_scanlines(&out, &row, 1);
    }
    jpeg_finish_compress(&out);
    jpeg_destroy_compress(&out);
    std::free(buffer);
    return size;
}

struct TSlideshowHome {
    TSlideshowHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brv-slideshow-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the string must be writable and names the
        // real folder only after the call.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        root = pattern;
        TProgramFolder(root).EnsureTempFolder();
        std::filesystem::create_directories(root / "photos");
        TItemList items;
        for (int i = 0; i < kPhotos; ++i) {
            const std::string name = "photo" + std::to_string(i) + ".jpg";
            photos.push_back(EncodeJpeg(PhotoPicture(i), name, 90));
            std::ofstream(root / "photos" / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(photos.back().data()),
                       static_cast<std::streamsize>(photos.back().size()));
            items.push_back(name);
        }
        project.SetItems("photogallerygrid", items);
        // The same box and quality as in the floor, so that both sides encode to comparable
        // pictures.
        project.SetNumber("photowidth", kBoxWidth);
        project.SetNumber("photoheight", kBoxHeight);
        project.SetNumber("photoquality", kQuality);
        project.SetIndex("slideshoweffect", 1);
        project.SetBool("bordernail", false);
    }
    ~TSlideshowHome() {
        // With an error_code the removal reports failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
    std::vector<std::vector<uint8_t>> photos;
    TProject project;
};

TSlideshowHome& Home() {
    static TSlideshowHome home;
    return home;
}

void RunFloor(const TSlideshowHome& home) {
    for (const std::vector<uint8_t>& photo : home.photos) {
        benchmark::DoNotOptimize(DecodeAndEncodeAlone(photo));
    }
}

void BM_SlideshowRebuildColdAgainstLibjpeg(benchmark::State& state) {
    TSlideshowHome& home = Home();
    const TProgramFolder folder(home.root);
    TNullReporter reporter;
    bench::MeasureRatio(
        state,
        [&] {
            // A new environment: an empty photo cache.
            TBuildEnvironment environment{folder, reporter};
            environment.FixedSeed = 1;
            TBuildState buildState;
            TRandomSource random;
            return MakeButtonClick(home.project, environment, buildState, random).Succeeded;
        },
        [&] { RunFloor(home); });
}
// Wall-clock time also covers work done on other threads, which the main thread's CPU time would
// miss.
BENCHMARK(BM_SlideshowRebuildColdAgainstLibjpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SlideshowRebuildWarmAgainstLibjpeg(benchmark::State& state) {
    TSlideshowHome& home = Home();
    const TProgramFolder folder(home.root);
    TNullReporter reporter;
    // These objects live across all iterations. Creating the environment inside the callable would
    // start each rebuild with an empty cache, as in the cold case.
    TBuildEnvironment environment{folder, reporter};
    environment.FixedSeed = 1;
    TBuildState buildState;
    TRandomSource random;
    MakeButtonClick(home.project, environment, buildState, random);  // fills the cache
    bench::MeasureRatio(
        state,
        [&] { return MakeButtonClick(home.project, environment, buildState, random).Succeeded; },
        [&] { RunFloor(home); });
}
BENCHMARK(BM_SlideshowRebuildWarmAgainstLibjpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brv
