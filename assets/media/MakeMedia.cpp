// brv-makemedia: the sample photos and sounds of the templates, made from source into the
// program folder's photos/ and sound/ folders.
//   brv-makemedia <program folder>
// Photos are JPEG (quality 90); sounds are WAV and, where the `lame` encoder is installed, MP3
// as well (without it the MP3 copies are left out and the run says so). Files whose bytes did
// not change keep their dates.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Photos.h"
#include "Sounds.h"
#include "base/FileBytes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPhotoQuality = 90;

bool StoreIfChanged(const fs::path& file, const std::vector<uint8_t>& bytes) {
    if (fs::exists(file)) {
        std::ifstream in(file, std::ios::binary);
        if (std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}) == bytes) {
            return false;
        }
    }
    brv::WriteFileReplacing(file, bytes);
    return true;
}

bool HaveLame() {
    return std::system("command -v lame >/dev/null 2>&1") == 0;
}

void EncodeMp3(const fs::path& wav, const fs::path& mp3) {
    if (fs::exists(mp3) && fs::last_write_time(mp3) >= fs::last_write_time(wav)) {
        return;
    }
    const std::string command = "lame --quiet -b 64 '" + wav.string() + "' '" + mp3.string() + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error(mp3.string() + ": lame failed");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: brv-makemedia <program folder>\n", stderr);
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const fs::path photos = fs::path(argv[1]) / "photos", sounds = fs::path(argv[1]) / "sound";
        fs::create_directories(photos);
        fs::create_directories(sounds);
        const std::vector<std::string> names = brv::media::SamplePhotoNames();
        std::vector<std::vector<uint8_t>> jpegs(names.size());
        std::vector<std::thread> painters;
        for (size_t i = 0; i < names.size(); ++i) {
            painters.emplace_back([&, i] {
                jpegs[i] = brv::EncodeJpeg(brv::media::PaintSamplePhoto(names[i]).Picture, names[i],
                                           kPhotoQuality);
            });
        }
        for (std::thread& painter : painters) {
            painter.join();
        }
        size_t changed = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            changed += StoreIfChanged(photos / names[i], jpegs[i]);
        }
        const bool lame = HaveLame();
        for (const std::string& name : brv::media::SampleSoundNames()) {
            const fs::path wav = sounds / (name + ".wav");
            changed += StoreIfChanged(wav, brv::media::SynthesiseSampleSound(name).Wav);
            if (lame) {
                EncodeMp3(wav, sounds / (name + ".mp3"));
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("sample media: %zu photos, %zu sounds%s, %zu files changed, %.1f s\n",
                    names.size(), brv::media::SampleSoundNames().size(),
                    lame ? " (WAV and MP3)" : " (WAV only: lame is not installed)", changed,
                    seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brv-makemedia: %s\n", e.what());
        return 1;
    }
    return 0;
}
