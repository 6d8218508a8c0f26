// A bell-like blip: two partials with a quick attack and an exponential decay.
#include "Wav.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace brv::gen {
namespace {

// Builds a complete WAV file in memory: the sizes come first from the sample count, then a 44-byte
// header, then the samples one by one. The Put helpers append to one vector, low byte first for
// numbers, so call order is file layout.
constexpr int kRate = 22050;
constexpr double kSeconds = 0.14;
constexpr double kPitch = 1046.5;  // C6
constexpr double kAttack = 0.004, kDecay = 0.035;

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void Put(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

std::vector<uint8_t> RollOverSound() {
    const int samples = static_cast<int>(kRate * kSeconds);
    // 3087 samples give 6174 data bytes; the RIFF size is then 6210, as it leaves out its own
    // first 8 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(samples * 2);
    std::vector<uint8_t> out;
    Put(out, "RIFF");
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, kRate, 4);
    Put(out, kRate * 2, 4);  // bytes per second
    Put(out, 2, 2);          // block align
    Put(out, 16, 2);         // bits per sample
    Put(out, "data");
    Put(out, dataBytes, 4);
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::min(t / kAttack, 1.0) * std::exp(-t / kDecay);
        const double wave = 0.7 * std::sin(2 * std::numbers::pi * kPitch * t) +
                            0.3 * std::sin(2 * std::numbers::pi * kPitch * 1.5 * t);
        // The partials' weights add up to 1 and the envelope stays within 1, so values keep inside
        // +-14000 and fit 16 bits.
        const auto value = static_cast<int16_t>(std::lround(wave * envelope * 14000));
        Put(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

}  // namespace brv::gen
