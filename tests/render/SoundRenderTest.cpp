// Movies with sounds played by the real player: MP3 and PCM stream sounds of the background-music
// kind and event sounds started from the timeline. The player must take every sound tag without an
// error and play the movie through to its last frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "MediaFixtures.h"
#include "PlayerHarness.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSound.h"
#include "swf/chars/sounds/SWFStartSound.h"

namespace brv::test {
namespace {

const std::filesystem::path kMediaDir = std::filesystem::path(BRV_SOURCE_DIR) / "tests/data/media";
constexpr Rgba kRectangle = Rgba::FromRgb(0xFFCC00);

// A sine tone as PCM samples: 8-bit unsigned or 16-bit signed little-endian, interleaved.
std::vector<uint8_t> Tone(int channels, int rate, int bits, double seconds) {
    std::vector<uint8_t> data;
    const int count = static_cast<int>(rate * seconds);
    for (int i = 0; i < count; ++i) {
        const double value = 0.3 * std::sin(2 * std::numbers::pi * 440 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                data.push_back(static_cast<uint8_t>(128 + value * 127));
            } else {
                const auto sample = static_cast<int16_t>(value * 32767);
                data.push_back(static_cast<uint8_t>(sample));
                data.push_back(static_cast<uint8_t>(sample >> 8));
            }
        }
    }
    return data;
}

// An MP3 file of a fixture's frames repeated `times` times.
std::vector<uint8_t> Repeated(const std::string& fixture, int times) {
    const std::vector<uint8_t> once = FileBytes(kMediaDir / fixture);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < times; ++i) {
        bytes.insert(bytes.end(), once.begin(), once.end());
    }
    return bytes;
}

struct SoundCase {
    std::string name;
    std::string file;
    std::vector<uint8_t> bytes;
    double fps;
    int frames;
    bool stream;  // the movie's stream sound, else an event sound started in frame 1
    bool loop = false;
};

std::vector<SoundCase> Cases() {
    return {
        {"MP3 stream, 44 kHz stereo, 2 s", "long.mp3", Repeated("cbr128_44k_stereo.mp3", 10), 12,
         26, true},
        {"MP3 stream, 22 kHz VBR mono, looping", "vbr.mp3", Repeated("vbr_22k_mono.mp3", 1), 12, 12,
         true, true},
        {"MP3 stream, 8 kHz, empty blocks", "low.mp3", Repeated("cbr8_8k_mono.mp3", 2), 24, 18,
         true},
        {"PCM stream, 22 kHz 16-bit stereo", "stereo.wav",
         MakeWav(2, 22050, 16, Tone(2, 22050, 16, 1.0)), 12, 12, true},
        {"PCM stream, 11 kHz 8-bit mono, looping", "mono.wav",
         MakeWav(1, 11025, 8, Tone(1, 11025, 8, 0.5)), 10, 10, true, true},
        {"MP3 event sound", "event.mp3", Repeated("cbr128_44k_stereo.mp3", 4), 12, 6, false},
        {"PCM event sound", "event.wav", MakeWav(1, 44100, 16, Tone(1, 44100, 16, 0.4)), 12, 6,
         false},
    };
}

// A 100 x 80 movie with a rectangle, so that a frame shows, and the case's sound.
void MakeSoundMovie(const std::filesystem::path& movieFile, const std::filesystem::path& sound,
                    const SoundCase& c) {
    TFlashMovie movie(0, 0, 2000, 1600, c.fps);
    movie.SetPixelUnits(true);
    movie.SetVersion(6);
    movie.BackgroundColor().SetRGB(SWFRGBA(0x33, 0x66, 0x99, 0));
    if (c.stream) {
        movie.StreamSound().LoadFile(sound);
        movie.StreamSound().Loop = c.loop;
    }
    TFlashShape* shape = movie.AddRectangle(20, 20, 60, 50);
    shape->SetSolidFill(SWFRGBA(0xFF, 0xCC, 0x00, 0xFF));
    movie.PlaceObject(shape, 1);
    if (!c.stream) {
        auto start = std::make_unique<TSWFStartSound>();
        start->SoundID = movie.AddSound(sound.string())->CharacterID();
        movie.AddObject(std::move(start));
    }
    movie.ShowFrame(c.frames);
    movie.MakeData();
    movie.SaveToFile(movieFile);
}

TEST(SoundRender, MoviesWithSoundsPlayToTheirLastFrame) {
    FixtureFolder folder;
    const std::vector<SoundCase> cases = Cases();
    std::vector<RenderJob> jobs;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::filesystem::path sound = folder.Write(cases[i].file, cases[i].bytes);
        RenderJob job;
        job.movie = folder.Path("sound" + std::to_string(i) + ".swf");
        job.frame = cases[i].frames;
        MakeSoundMovie(job.movie, sound, cases[i]);
        jobs.push_back(job);
    }
    const std::vector<RenderResult> results = test::RenderMovies(jobs);
    ASSERT_EQ(results.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const RenderResult& result = results[i];
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.frameCount, cases[i].frames);
        EXPECT_TRUE(PixelNear(result.image, 40, 35, kRectangle, 2));
        for (const std::string& line : result.console) {
            EXPECT_EQ(line.find("WARN"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace brv::test
