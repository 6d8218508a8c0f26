// Each sound is a few seconds of samples computed from a formula: notes with an envelope, noise
// shaped into surf or crackle, a slow pad of chords.
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace brv::media {
namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void Put(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

std::vector<uint8_t> Wav(const std::vector<double>& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    Put(out, "RIFF");
    Put(out, 36 + dataBytes, 4);
    Put(out, "WAVEfmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, kRate, 4);
    Put(out, kRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    Put(out, "data");
    Put(out, dataBytes, 4);
    for (const double s : samples) {
        Put(out,
            static_cast<uint16_t>(
                static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 28000))),
            2);
    }
    return out;
}

// A small deterministic noise source.
class TNoise {
  public:
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ & 0xFFFFFF) / 0x7FFFFF - 1.0;
    }

  private:
    uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

double Frequency(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A plucked, bell-like note added to `out` at `start` seconds.
void AddNote(std::vector<double>& out, double start, double seconds, int semitone, double level) {
    const double f = Frequency(semitone);
    const auto first = static_cast<size_t>(start * kRate);
    for (size_t i = 0; i < static_cast<size_t>(seconds * kRate) && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::min(t / 0.01, 1.0) * std::exp(-t * 3.0 / seconds);
        out[first + i] += level * envelope *
                          (0.7 * std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2 * f * t) +
                           0.1 * std::sin(kTau * 3 * f * t));
    }
}

std::vector<double> Silence(double seconds) {
    return std::vector<double>(static_cast<size_t>(seconds * kRate), 0.0);
}

std::vector<double> Chime() {
    auto out = Silence(1.6);
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        AddNote(out, i * 0.12, 1.2, notes[i], 0.35);
    }
    return out;
}

// Surf: noise, softened, swelling in slow waves; loops seamlessly over its length. As quiet as
// the other loops (a peak of about a third of full scale): it may play for as long as a page is
// open.
std::vector<double> OceanLoop() {
    auto out = Silence(6.0);
    TNoise noise;
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += 0.05 * (noise.Next() - low);
        const double swell = 0.5 - 0.5 * std::cos(kTau * t / 3.0);
        out[i] = low * (0.25 + 0.75 * swell) * 1.1;
    }
    return out;
}

// A bright, cheerful loop of arpeggiated chords (I - V - vi - IV).
std::vector<double> FestiveLoop() {
    auto out = Silence(8.0);
    const int chords[4][3] = {{3, 7, 10}, {10, 14, 17}, {12, 15, 19}, {8, 12, 15}};
    for (int bar = 0; bar < 4; ++bar) {
        for (int step = 0; step < 8; ++step) {
            const int note = chords[bar][step % 3] + (step >= 4 ? 12 : 0);
            AddNote(out, bar * 2.0 + step * 0.25, 0.6, note, 0.22);
        }
        AddNote(out, bar * 2.0, 1.9, chords[bar][0] - 24, 0.3);
    }
    return out;
}

// Fireworks: a thump, a rising whistle and a shower of crackles, twice.
std::vector<double> Fireworks() {
    auto out = Silence(4.0);
    TNoise noise;
    for (int burst = 0; burst < 2; ++burst) {
        const double start = burst * 2.0;
        for (size_t i = 0; i < static_cast<size_t>(0.5 * kRate); ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[static_cast<size_t>(start * kRate) + i] +=
                0.25 * std::sin(kTau * (900 + 1400 * t) * t) * (1 - t / 0.5);
        }
        const auto boom = static_cast<size_t>((start + 0.5) * kRate);
        for (size_t i = 0; i < static_cast<size_t>(1.4 * kRate) && boom + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double crackle = noise.Next() > 0.985 ? noise.Next() : 0.0;
            out[boom + i] +=
                std::exp(-t * 9) * (0.8 * std::sin(kTau * 55 * t) + 0.5 * noise.Next()) +
                crackle * std::exp(-t * 1.5);
        }
    }
    return out;
}

// A short, original party tune.
std::vector<double> PartyTune() {
    auto out = Silence(4.2);
    const int melody[] = {3, 5, 7, 10, 7, 10, 12, 15, 12, 10, 7, 10, 15};
    for (size_t i = 0; i < std::size(melody); ++i) {
        AddNote(out, static_cast<double>(i) * 0.3, 0.5, melody[i], 0.4);
    }
    return out;
}

// A calm pad of two slowly beating chords, for gentle intros.
std::vector<double> SoftPad() {
    auto out = Silence(8.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const bool second = t >= 4.0;
        const int notes[2][3] = {{-9, -5, -2}, {-7, -4, 0}};
        double s = 0;
        for (const int n : notes[second ? 1 : 0]) {
            const double f = Frequency(n);
            s += std::sin(kTau * f * t) + 0.5 * std::sin(kTau * f * 1.003 * t);
        }
        const double local = std::fmod(t, 4.0);
        const double envelope = std::min(local / 0.8, 1.0) * std::min((4.0 - local) / 0.8, 1.0);
        out[i] = 0.09 * s * envelope;
    }
    return out;
}

// Navigation sounds, short and quiet: the buttons of a site play one on every roll-over.
// A soft wooden tick: a burst of noise through a resonance, a few milliseconds long.
std::vector<double> HoverTick() {
    auto out = Silence(0.08);
    TNoise noise;
    double low = 0, band = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += 0.35 * (noise.Next() - low);
        band = 0.9 * band + low * std::sin(kTau * 1800 * t);
        out[i] = 0.18 * band * std::exp(-t * 70);
    }
    return out;
}

// A light glass tap: one high, quickly fading note.
std::vector<double> HoverBell() {
    auto out = Silence(0.35);
    AddNote(out, 0, 0.35, 27, 0.16);
    return out;
}

struct TSoundRow {
    const char* Name;
    std::vector<double> (*Make)();
};
constexpr TSoundRow kSounds[] = {
    {"chime", Chime},          {"ocean_loop", OceanLoop}, {"festive_loop", FestiveLoop},
    {"fireworks", Fireworks},  {"party_tune", PartyTune}, {"soft_pad", SoftPad},
    {"hover_tick", HoverTick}, {"hover_bell", HoverBell}};

}  // namespace

std::vector<std::string> SampleSoundNames() {
    std::vector<std::string> names;
    for (const TSoundRow& row : kSounds) {
        names.emplace_back(row.Name);
    }
    return names;
}

TSampleSound SynthesiseSampleSound(const std::string& name) {
    for (const TSoundRow& row : kSounds) {
        if (name == row.Name) {
            return {name, Wav(row.Make())};
        }
    }
    throw std::invalid_argument("no sample sound is named " + name);
}

}  // namespace brv::media
