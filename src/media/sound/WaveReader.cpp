/*
 * Works out a sound's sample rate, channels, sample size, data position and sample count, and
 * leaves them in the reader's public fields. Both constructors choose a kind from the extension
 * and meet in Read, which sends WAV and MP3 sources down separate paths. The WAV path finds the
 * chunks first and then reads the format record, an order it needs because the record reader uses
 * the offset and sizes the chunk search has stored. MPEG data, whether in a WAV or an MP3 file,
 * goes through one shared frame analysis.
 */
#include "media/sound/WaveReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "media/common/ByteOrder.h"
#include "media/common/MediaError.h"
#include "media/sound/MPEGaudio.h"
#include "media/sound/MpegFrameHeader.h"
#include "media/sound/RiffChunks.h"

namespace brv {
namespace {

// Format records are read up to this size.
constexpr uint32_t kMaxFormatRecord = 256;

// Saturates instead of wrapping, as the public fields are 32 bits wide: 4294967296 becomes
// 4294967295, where a plain cast would give 0.
uint32_t ClampTo32(uint64_t value) {
    return static_cast<uint32_t>(std::min<uint64_t>(value, UINT32_MAX));
}

// Rate x duration, rounded half to even (the default floating-point rounding of nearbyint).
uint32_t RoundedSamples(uint32_t rate, double duration) {
    // The clamp comes before the cast because converting a double outside the range of uint32_t is
    // undefined. For example, 11025 x 0.5 = 5512.5 becomes 5512, the even neighbour.
    return static_cast<uint32_t>(std::clamp(std::nearbyint(rate * duration), 0.0, 4294967295.0));
}

}  // namespace

TWaveReader::FileKind TWaveReader::KindOf(const std::filesystem::path& name) {
    std::string extension = name.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (extension == ".WAV") {
        return FileKind::Wave;
    }
    if (extension == ".MP3") {
        return FileKind::Mp3;
    }
    return FileKind::None;
}

TWaveReader::TWaveReader(const std::filesystem::path& FileName) {
    // The kind is settled before the file is opened, so a file with another extension is not
    // opened at all.
    const FileKind kind = KindOf(FileName);
    if (kind == FileKind::None) {
        return;
    }
    std::unique_ptr<TFileSource> source;
    try {
        source = std::make_unique<TFileSource>(FileName);
    } catch (const MediaError&) {
        if (kind == FileKind::Mp3) {
            throw;
        }
        return;
    }
    Read(*source, kind);
}

TWaveReader::TWaveReader(TByteSource& source) {
    Read(source, KindOf(source.Name()));
}

void TWaveReader::Read(TByteSource& source, FileKind kind) {
    if (kind == FileKind::Wave) {
        ReadWave(source);
    } else if (kind == FileKind::Mp3) {
        ReadMp3(source);
    }
}

void TWaveReader::ReadWave(TByteSource& source) {
    if (!FindWaveChunks(source)) {
        return;
    }
    ReadFormat(source);
    // MPEG data already has its duration from the frames, so only one that is still 0 is derived
    // here: 88200 samples at 44100 per second give 2 seconds.
    if (Duration == 0 && SamplesPerSec != 0) {
        Duration = static_cast<double>(SampleCount) / SamplesPerSec;
    }
}

// The "fmt " chunk inside the "WAVE" form, then the "data" chunk after it. The data size is cut
// to what the file holds, so a truncated file never sends a reader past its end.
bool TWaveReader::FindWaveChunks(TByteSource& source) {
    const std::optional<TRiffChunk> form = FindRiffForm(source, FourCC("WAVE"));
    if (!form) {
        return false;
    }
    const std::optional<TRiffChunk> format =
        FindSubchunk(source, *form, FirstSubchunk(*form), FourCC("fmt "));
    if (!format) {
        return false;
    }
    FormatOffset = ClampTo32(format->DataOffset);
    FormatSize = format->Size;
    // The search starts behind the format chunk. Without a "data" chunk there, DataOffset and
    // DataSize stay 0 and the format is still read.
    const std::optional<TRiffChunk> data =
        FindSubchunk(source, *form, format->End(), FourCC("data"));
    if (data) {
        DataOffset = ClampTo32(data->DataOffset);
        DataSize = ClampTo32(std::min<uint64_t>(data->Size, source.Size() - data->DataOffset));
    }
    return true;
}

// PCM, ADPCM and extended format records hold the channels, the rate and the sample size at the
// same positions; MPEG data is analysed from its frames instead.
void TWaveReader::ReadFormat(TByteSource& source) {
    const std::vector<uint8_t> record =
        source.ReadBlock(FormatOffset, std::min(FormatSize, kMaxFormatRecord));
    FormatTag = ReadLE16(record, 0);
    if (FormatTag == kWaveFormatMpeg || FormatTag == kWaveFormatMpegLayer3) {
        TakeMpegAnalysis(source);
        return;
    }
    Channels = ReadLE16(record, 2);
    SamplesPerSec = ReadLE32(record, 4);
    BitsPerSample = ReadLE16(record, 14);
    // Worked in 64 bits so that DataSize x 8 cannot overflow: 176400 bytes of 16-bit stereo are
    // 1411200 bits, divided by 32 gives 44100 samples per channel. A record with no channels or no
    // sample size gives 0 instead of a division by zero.
    const uint64_t bitsPerSampleFrame = uint64_t{BitsPerSample} * Channels;
    SampleCount =
        bitsPerSampleFrame == 0 ? 0 : ClampTo32(uint64_t{DataSize} * 8 / bitsPerSampleFrame);
}

uint64_t TWaveReader::TakeMpegAnalysis(TByteSource& source) {
    TMPEGaudio mpeg;
    // The analysis is given the whole source, not the data chunk; for a WAV file DataOffset and
    // DataSize stay as the chunk search set them.
    mpeg.ReadFromSource(source);
    // Every mode other than mono counts as two channels.
    Channels = mpeg.Frame.ChannelModeID == kMpegChannelModeMono ? 1 : 2;
    SamplesPerSec = mpeg.SampleRate();
    BitsPerSample = 16;
    SamplesPerFrame = mpeg.SamplesPerFrame();
    FrameSize = static_cast<uint16_t>(mpeg.FrameSize);
    FrameCount = mpeg.FrameCount();
    BitRate = mpeg.BitRate();
    Duration = mpeg.Duration();
    SampleCount = RoundedSamples(SamplesPerSec, Duration);
    return mpeg.FileSize;
}

void TWaveReader::ReadMp3(TByteSource& source) {
    const uint64_t fileSize = TakeMpegAnalysis(source);
    // An MP3 file has no format record, so the tag is set here and the whole file counts as sample
    // data.
    FormatTag = kWaveFormatMp3File;
    DataOffset = 0;
    DataSize = ClampTo32(fileSize);
    // Keeps the frame count within what the file can hold: with frames of 417 bytes and a file of
    // 41700 bytes, a count of 120 is cut to 100.
    if (FrameSize != 0 && uint64_t{FrameSize} * FrameCount > fileSize) {
        FrameCount = static_cast<uint32_t>(fileSize / FrameSize);
    }
}

}  // namespace brv
