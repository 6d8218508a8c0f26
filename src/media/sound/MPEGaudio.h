#pragma once
// Analysis of MPEG audio data (MP3 files, and MPEG data inside WAV files): the first frame, its
// header fields, a Xing or VBRI header, and the frame count, bit rate and duration they imply.
#include <cstdint>
#include <filesystem>
#include <string>

#include "media/common/ByteSource.h"
#include "media/sound/ID3v1.h"
#include "media/sound/ID3v2.h"
#include "media/sound/MpegFrameHeader.h"

namespace brv {

struct TVBRData {
    bool Found = false;
    std::string ID;  // "Xing" or "VBRI"
    uint32_t Frames = 0;
    uint32_t Bytes = 0;
    uint8_t Scale = 0;  // Xing: the quality's low byte; VBRI: the quality's low byte
};

class TMPEGaudio {
  public:
    // Reads both ID3 tags, then finds the first frame. Returns false, with every field reset,
    // when no frame is found or the file fails to read after the ID3 steps. Errors of the ID3v1
    // step (a missing file, one shorter than 128 bytes) are thrown as MediaError.
    bool ReadFromFile(const std::filesystem::path& FileName);
    bool ReadFromSource(TByteSource& source);

    bool Valid() const { return FrameFound; }

    uint64_t FileSize = 0;
    bool FrameFound = false;
    // The first frame's position, counted from the end of the ID3v2 tag.
    uint64_t Position = 0;
    TMpegFrameHeader Frame;
    uint32_t FrameSize = 0;  // bytes of the first frame
    bool EmptyFrame = false;
    TVBRData VBR;
    TID3v1 ID3v1;
    TID3v2 ID3v2;

    // The first frame's absolute position in the file.
    uint64_t FirstFrameOffset() const { return ID3v2.Size + Position; }
    uint32_t SampleRate() const { return FrameFound ? Frame.SampleRate() : 0; }
    uint16_t SamplesPerFrame() const { return FrameFound ? Frame.SamplesPerFrame() : 0; }
    // From the VBR header when there is one, else the audio bytes over the first frame's size.
    uint32_t FrameCount() const;
    // Kbit/s: the average of a VBR header, else the first frame's.
    uint16_t BitRate() const;
    // Seconds.
    double Duration() const;

  private:
    bool SearchFrame(TByteSource& source, uint64_t from, bool& windowFull);
    void TakeFrame(std::span<const uint8_t> window, size_t at, uint64_t from);
    void ReadVBRHeader(std::span<const uint8_t> window, size_t at);
    uint64_t AudioBytes() const;
};

}  // namespace brv
