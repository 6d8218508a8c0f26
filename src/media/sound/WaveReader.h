#pragma once
// The format of a sound file (WAV or MP3) as the sound builder needs it: sample rate, channels,
// sample size, where the sample data lies and how many samples it holds, and for MPEG data the
// frame layout.
#include <cstdint>
#include <filesystem>

#include "media/common/ByteSource.h"

namespace brv {

// FormatTag values.
enum : uint16_t {
    kWaveFormatPcm = 1,
    kWaveFormatAdpcm = 2,
    kWaveFormatMpeg = 80,
    kWaveFormatMpegLayer3 = 85,
    kWaveFormatMp3File = 336,
};

class TWaveReader {
  public:
    // Reads the file's format. The type comes from the extension alone, compared in upper case:
    // ".WAV" or ".MP3"; any other extension leaves every field 0. A WAV file that cannot be
    // opened or holds no "WAVE" form leaves every field 0. An MP3 file that cannot be opened or is
    // shorter than 128 bytes throws MediaError.
    explicit TWaveReader(const std::filesystem::path& FileName);
    // The same for bytes from any source; the source's name supplies the extension.
    explicit TWaveReader(TByteSource& source);

    uint16_t FormatTag = 0;
    uint16_t Channels = 0;
    uint32_t SamplesPerSec = 0;
    uint16_t BitsPerSample = 0;
    uint32_t SampleCount = 0;  // samples per channel
    uint32_t FormatOffset = 0;
    uint32_t FormatSize = 0;
    uint32_t DataOffset = 0;
    uint32_t DataSize = 0;
    uint16_t SamplesPerFrame = 0;
    uint16_t FrameSize = 0;
    uint32_t FrameCount = 0;
    uint16_t BitRate = 0;
    double Duration = 0;

  private:
    enum class FileKind { None, Wave, Mp3 };
    static FileKind KindOf(const std::filesystem::path& name);
    void Read(TByteSource& source, FileKind kind);
    void ReadWave(TByteSource& source);
    bool FindWaveChunks(TByteSource& source);
    void ReadFormat(TByteSource& source);
    void ReadMp3(TByteSource& source);
    // Fills the fields that come from the frames; returns the file size the analysis saw (0 when
    // it found no frame).
    uint64_t TakeMpegAnalysis(TByteSource& source);
};

}  // namespace brv
