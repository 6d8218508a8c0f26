#include "media/sound/MPEGaudio.h"

#include <algorithm>
#include <cmath>

#include "media/common/ByteOrder.h"
#include "media/common/MediaError.h"

namespace brv {
namespace {

// The search reads this many bytes and tries a header at each of the first kSearchPositions.
constexpr size_t kWindowSize = 3458;
constexpr size_t kSearchPositions = 1730;
// Bytes after the header that are all 0 in an empty frame.
constexpr size_t kEmptyCheckBytes = 6;

std::span<const uint8_t, 4> HeaderAt(std::span<const uint8_t> window, size_t at) {
    return window.subspan(at).first<4>();
}

bool ValidHeaderAt(std::span<const uint8_t> window, size_t at) {
    return at + 4 <= window.size() && TMpegFrameHeader::IsValid(HeaderAt(window, at));
}

bool HasTextAt(std::span<const uint8_t> window, size_t at, const char* text) {
    for (size_t i = 0; i < 4; ++i) {
        if (ByteAt(window, at + i) != static_cast<uint8_t>(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool TMPEGaudio::ReadFromFile(const std::filesystem::path& FileName) {
    TFileSource source(FileName);
    return ReadFromSource(source);
}

bool TMPEGaudio::ReadFromSource(TByteSource& source) {
    *this = TMPEGaudio();
    FileSize = source.Size();
    ID3v1.ReadFromSource(source);
    ID3v2.ReadFromSource(source);
    bool windowFull = false;
    bool found = SearchFrame(source, 0, windowFull);
    if (!found && windowFull) {
        found = SearchFrame(source, (FileSize - ID3v2.Size) / 2, windowFull);
    }
    if (!found) {
        *this = TMPEGaudio();
    }
    return found;
}

// Tries each position of the window that starts `from` bytes after the ID3v2 tag: a valid header
// counts as a frame when another valid header follows exactly one frame length later.
bool TMPEGaudio::SearchFrame(TByteSource& source, uint64_t from, bool& windowFull) {
    std::vector<uint8_t> window(kWindowSize, 0);
    windowFull = source.ReadAt(ID3v2.Size + from, window.data(), kWindowSize) == kWindowSize;
    for (size_t at = 0; at < kSearchPositions; ++at) {
        if (!ValidHeaderAt(window, at)) {
            continue;
        }
        const uint32_t length = TMpegFrameHeader::Decode(HeaderAt(window, at)).FrameLength();
        if (ValidHeaderAt(window, at + length)) {
            TakeFrame(window, at, from);
            return true;
        }
    }
    return false;
}

void TMPEGaudio::TakeFrame(std::span<const uint8_t> window, size_t at, uint64_t from) {
    FrameFound = true;
    Position = from + at;
    Frame = TMpegFrameHeader::Decode(HeaderAt(window, at));
    FrameSize = Frame.FrameLength();
    EmptyFrame = true;
    for (size_t i = 0; i < kEmptyCheckBytes; ++i) {
        EmptyFrame = EmptyFrame && ByteAt(window, at + 4 + i) == 0;
    }
    ReadVBRHeader(window, at + Frame.SideInfoEnd());
}

// A Xing header holds the frame and byte counts at +8 and +12, a VBRI header at +14 and +10.
// A header that counts no frames is ignored: it gives no average bit rate.
void TMPEGaudio::ReadVBRHeader(std::span<const uint8_t> window, size_t at) {
    TVBRData vbr;
    if (HasTextAt(window, at, "Xing")) {
        vbr = {true, "Xing", ReadBE32(window, at + 8), ReadBE32(window, at + 12),
               ByteAt(window, at + 119)};
    } else if (HasTextAt(window, at, "VBRI")) {
        vbr = {true, "VBRI", ReadBE32(window, at + 14), ReadBE32(window, at + 10),
               ByteAt(window, at + 9)};
    }
    if (vbr.Found && vbr.Frames > 0) {
        VBR = vbr;
    }
}

uint64_t TMPEGaudio::AudioBytes() const {
    const uint64_t start = ID3v2.Size + Position;
    return FileSize > start ? FileSize - start : 0;
}

uint32_t TMPEGaudio::FrameCount() const {
    if (!FrameFound) {
        return 0;
    }
    if (VBR.Found) {
        return VBR.Frames;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(AudioBytes() / FrameSize, UINT32_MAX));
}

// Rounding is half to even (the default floating-point rounding of nearbyint).
uint16_t TMPEGaudio::BitRate() const {
    if (!FrameFound) {
        return 0;
    }
    if (!VBR.Found) {
        return Frame.BitRate();
    }
    const double bytesPerFrame = static_cast<double>(VBR.Bytes) / VBR.Frames;
    const double kbps =
        (bytesPerFrame - Frame.Padding()) * Frame.SampleRate() / Frame.Coefficient() / 1000.0;
    return static_cast<uint16_t>(std::clamp(std::nearbyint(kbps), 0.0, 65535.0));
}

double TMPEGaudio::Duration() const {
    if (!FrameFound) {
        return 0;
    }
    if (VBR.Found) {
        return static_cast<double>(Frame.Coefficient()) * VBR.Frames * 8 / Frame.SampleRate();
    }
    return static_cast<double>(AudioBytes()) * 8 / Frame.BitRate() / 1000.0;
}

}  // namespace brv
