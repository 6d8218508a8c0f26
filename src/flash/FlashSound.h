#pragma once
// TFlashSound: a sound character from a WAV or MP3 file. As a character of its own it is an event
// sound (one DefineSound tag); as the movie's stream sound it writes a SoundStreamHead2 tag and
// then one SoundStreamBlock per movie frame, MP3 data cut into whole frames so that the samples
// sent keep pace with the frames shown.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flash/FlashObject.h"
#include "flash/FlashStreamSound.h"
#include "media/sound/MpegFrameIndex.h"
#include "swf/chars/sounds/SWFSoundFormat.h"

namespace brv {

class TByteSource;
class TSWFSoundStreamHead;
class TWaveReader;

class TFlashSound : public TFlashIDObject, public TFlashStreamSound {
  public:
    // Sound formats (SWF codes).
    static constexpr uint8_t kFormatUncompressed = 0;  // native byte order
    static constexpr uint8_t kFormatADPCM = 1;
    static constexpr uint8_t kFormatMP3 = 2;

    TFlashSound() = default;
    TFlashSound(const TFlashSound&) = delete;
    TFlashSound& operator=(const TFlashSound&) = delete;

    // Copies every field and shares the open file.
    void Assign(const TBasedSWFObject& source) override;
    // 4 for MP3, otherwise 1.
    int MinVersion() const override;
    bool IsResourceDefinition() const override { return true; }
    // The event sound: a DefineSound tag with the file's sample data (uncompressed and MP3 data
    // only; MP3 data as its whole frames, without tags around them).
    void WriteToStream(TBitsEngine& be) override;

    // Reads the format of a WAV or MP3 file (chosen by the extension in any case) and keeps the
    // file open for the sample data. Throws MediaError naming the file when it cannot be opened,
    // has another extension, or holds no sound (no "WAVE" form, no MPEG audio frame).
    void LoadFile(const std::filesystem::path& fileName);

    // Fills a stream head for the movie's frame rate and rewinds the stream to its first block.
    void FillStreamHead(TSWFSoundStreamHead& head, double frameRate);

    // ---- the movie's stream sound
    int StreamMinVersion() const override { return MinVersion(); }
    void WriteStreamHead(TBitsEngine& be, double frameRate) override;
    int StreamStartFrame() const override { return StartFrame; }
    // The block of the next frame; nothing once a sound that does not loop has been sent whole.
    void WriteStreamBlock(TBitsEngine& be) override;

    // A stream sound starts again from the beginning when it has been sent whole.
    bool Loop = false;
    // The first movie frame (0-based) that carries a stream block.
    int StartFrame = 0;

    // ---- the format, as loaded
    const std::string& FileName() const { return fileName_; }
    uint8_t SoundFormat() const { return format_; }
    // 0 = 5.5 kHz, 1 = 11 kHz, 2 = 22 kHz, 3 = 44 kHz.
    uint8_t RateCode() const { return rateCode_; }
    bool Is16Bit() const { return is16Bit_; }
    bool IsStereo() const { return isStereo_; }
    uint32_t SampleRate() const { return sampleRate_; }
    uint32_t SampleCount() const { return sampleCount_; }
    uint32_t DataOffset() const { return dataOffset_; }
    uint32_t DataSize() const { return dataSize_; }
    double Duration() const { return duration_; }
    uint16_t SamplesPerFrame() const { return samplesPerFrame_; }
    uint16_t FrameSize() const { return frameSize_; }
    uint32_t FrameCount() const { return frameCount_; }
    // The whole MPEG frames of an MP3 sound, in file order.
    const std::vector<TMpegFrame>& MpegFrames() const { return *frames_; }

    // ---- the stream, after FillStreamHead
    // Samples per movie frame: the sample rate over the frame rate, truncated.
    uint16_t SamplesPerBlock() const { return samplesPerBlock_; }
    // Bytes of one uncompressed block.
    uint32_t PcmBlockSize() const { return pcmBlockSize_; }

  private:
    void TakeFormat(const TWaveReader& reader);
    void WriteEventData(TBitsEngine& be) const;
    // The format byte of the sound's tags with the given compression code.
    TSWFSoundFormat FormatWith(uint8_t compression) const;
    void WritePcmBlock(TBitsEngine& be);
    void WriteMp3Block(TBitsEngine& be);
    // Appends up to `count` whole frames from the stream position; returns how many.
    int TakeMp3Frames(int count, std::vector<uint8_t>& out);

    std::string fileName_;
    std::shared_ptr<TByteSource> source_;
    std::shared_ptr<const std::vector<TMpegFrame>> frames_ =
        std::make_shared<const std::vector<TMpegFrame>>();
    uint8_t format_ = kFormatUncompressed;
    uint8_t rateCode_ = 0;
    bool is16Bit_ = false;
    bool isStereo_ = false;
    uint32_t sampleRate_ = 0;
    uint32_t sampleCount_ = 0;
    uint32_t dataOffset_ = 0;
    uint32_t dataSize_ = 0;
    double duration_ = 0;
    uint16_t samplesPerFrame_ = 0;
    uint16_t frameSize_ = 0;
    uint32_t frameCount_ = 0;

    // Stream state.
    uint16_t samplesPerBlock_ = 0;
    uint32_t pcmBlockSize_ = 0;
    uint64_t readPosition_ = 0;
    uint32_t blocksWritten_ = 0;
    size_t nextFrame_ = 0;
    int64_t samplesWritten_ = 0;
    int64_t seek_ = 0;
};

}  // namespace brv
