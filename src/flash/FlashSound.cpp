/*
 * Loads a WAV or MP3 file and writes it either as one event sound or as a stream of blocks, one
 * call for each movie frame. Loading notes the format and where the sample data lies and keeps the
 * source, from which the writers later copy the bytes. For a stream the head has to come first: it
 * fixes the samples and bytes of a block and resets the counters that every block call then
 * advances. The event path leaves those counters alone.
 */
#include "flash/FlashSound.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "flash/FlashMovie.h"
#include "media/common/ByteSource.h"
#include "media/common/MediaError.h"
#include "media/sound/MPEGaudio.h"
#include "media/sound/WaveReader.h"
#include "swf/BitsEngine.h"
#include "swf/chars/sounds/SWFDefineSound.h"
#include "swf/chars/sounds/SWFSoundStreamBlock.h"
#include "swf/chars/sounds/SWFSoundStreamHead.h"

namespace brv {

namespace {

// Sample data is copied in pieces of this size.
constexpr size_t kCopyChunk = 64 * 1024;
constexpr uint32_t kMaxSamplesPerBlock = 0xFFFF;

uint8_t SoundFormatOf(uint16_t formatTag) {
    switch (formatTag) {
        case kWaveFormatAdpcm:
            return TFlashSound::kFormatADPCM;
        case kWaveFormatMpegLayer3:
        case kWaveFormatMp3File:
            return TFlashSound::kFormatMP3;
        default:
            return TFlashSound::kFormatUncompressed;
    }
}

// 5.5, 11, 22 and 44 kHz; other rates (48 kHz) keep code 0.
uint8_t RateCodeOf(uint32_t samplesPerSec) {
    // Whole division puts nearby rates together: 11025 gives 2, 22050 gives 4 and 44100 gives 8. A
    // rate of 16000 gives 3 and shares the 22 kHz code.
    switch (samplesPerSec / 5000) {
        case 2:
            return 1;
        case 3:
        case 4:
            return 2;
        case 8:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

void TFlashSound::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TFlashSound>(source);
    TFlashIDObject::Assign(s);
    fileName_ = s.fileName_;
    // The copy shares the source and the frame list with the original but has its own stream
    // position and counters, so the two can go on streaming independently.
    source_ = s.source_;
    frames_ = s.frames_;
    format_ = s.format_;
    rateCode_ = s.rateCode_;
    is16Bit_ = s.is16Bit_;
    isStereo_ = s.isStereo_;
    sampleRate_ = s.sampleRate_;
    sampleCount_ = s.sampleCount_;
    dataOffset_ = s.dataOffset_;
    dataSize_ = s.dataSize_;
    duration_ = s.duration_;
    samplesPerFrame_ = s.samplesPerFrame_;
    frameSize_ = s.frameSize_;
    frameCount_ = s.frameCount_;
    Loop = s.Loop;
    StartFrame = s.StartFrame;
    samplesPerBlock_ = s.samplesPerBlock_;
    pcmBlockSize_ = s.pcmBlockSize_;
    readPosition_ = s.readPosition_;
    blocksWritten_ = s.blocksWritten_;
    nextFrame_ = s.nextFrame_;
    samplesWritten_ = s.samplesWritten_;
    seek_ = s.seek_;
}

int TFlashSound::MinVersion() const {
    return format_ == kFormatMP3 ? 4 : 1;
}

// ---- loading

void TFlashSound::LoadFile(const std::filesystem::path& fileName) {
    auto source = std::make_shared<TFileSource>(fileName);
    const TWaveReader reader(*source);
    // A rate of 0 is taken as the sign that no sound was recognised. This throw comes before any
    // member is changed, so a sound loaded earlier stays usable.
    if (reader.SamplesPerSec == 0) {
        throw MediaError(source->Name(),
                         "holds no sound a movie can play (a WAV or MP3 file is needed)");
    }
    TakeFormat(reader);
    std::vector<TMpegFrame> frames;
    TMPEGaudio mpeg;
    if (format_ == kFormatMP3 && mpeg.ReadFromSource(*source)) {
        frames = ListMpegFrames(*source, mpeg.FirstFrameOffset());
    }
    // Set for PCM too, as an empty list, so that frames of a previously loaded MP3 do not linger.
    frames_ = std::make_shared<const std::vector<TMpegFrame>>(std::move(frames));
    // The name has to be read before the next line moves the pointer away.
    fileName_ = source->Name();
    source_ = std::move(source);
    readPosition_ = dataOffset_;
}

void TFlashSound::TakeFormat(const TWaveReader& reader) {
    format_ = SoundFormatOf(reader.FormatTag);
    rateCode_ = RateCodeOf(reader.SamplesPerSec);
    // Any sample size other than 8 counts as 16 bits, the only other size the format flag can
    // express.
    is16Bit_ = reader.BitsPerSample != 8;
    isStereo_ = reader.Channels == 2;
    sampleRate_ = reader.SamplesPerSec;
    sampleCount_ = reader.SampleCount;
    dataOffset_ = reader.DataOffset;
    dataSize_ = reader.DataSize;
    duration_ = reader.Duration;
    const bool mp3 = format_ == kFormatMP3;
    samplesPerFrame_ = mp3 ? reader.SamplesPerFrame : 0;
    frameSize_ = mp3 ? reader.FrameSize : 0;
    frameCount_ = mp3 ? reader.FrameCount : 0;
}

TSWFSoundFormat TFlashSound::FormatWith(uint8_t compression) const {
    return {compression, rateCode_, static_cast<uint8_t>(is16Bit_ ? 1 : 0),
            static_cast<uint8_t>(isStereo_ ? 1 : 0)};
}

// ---- event sound

void TFlashSound::WriteToStream(TBitsEngine& be) {
    TSWFDefineSound tag;
    tag.SoundID = CharacterID();
    tag.Format = FormatWith(format_);
    tag.SampleCount = sampleCount_;
    tag.SeekSamples = 0;
    // Capturing `this` is fine because the tag is a local and is written before this method
    // returns.
    tag.OnDataWrite = [this](TSWFDataObject&, TBitsEngine& out) { WriteEventData(out); };
    tag.WriteToStream(be);
}

void TFlashSound::WriteEventData(TBitsEngine& be) const {
    if (!source_) {
        return;
    }
    uint64_t from = dataOffset_;
    // Added in 64 bits, so an offset and size near the 32-bit limit do not wrap round.
    uint64_t end = uint64_t{dataOffset_} + dataSize_;
    if (format_ == kFormatMP3) {
        if (frames_->empty()) {
            return;
        }
        // Runs from the first MPEG frame to the end of the last, which leaves out anything before
        // or after them, such as ID3 tags.
        from = frames_->front().Offset;
        end = frames_->back().Offset + frames_->back().Size;
    } else if (format_ != kFormatUncompressed) {
        return;
    }
    // Keeps memory use small for long sounds: 150000 bytes go out as 65536, 65536 and 18928.
    for (uint64_t at = from; at < end; at += kCopyChunk) {
        be.WriteBuffer(
            source_->ReadBlock(at, static_cast<size_t>(std::min<uint64_t>(kCopyChunk, end - at))));
    }
}

// ---- stream sound

void TFlashSound::FillStreamHead(TSWFSoundStreamHead& head, double frameRate) {
    // Stream blocks carry PCM marked as little-endian, while the event sound keeps the format code
    // found at loading.
    head.Stream = FormatWith(format_ == kFormatUncompressed ? kSoundFormatUncompressedLE : format_);
    head.Playback = head.Stream;
    // A frame rate of 0 gives empty blocks instead of a division by zero. 44100 Hz at 24 frames a
    // second gives 1837.5, cut to 1837; the cap keeps the value within its 16 bits.
    const double perFrame = frameRate > 0 ? sampleRate_ / frameRate : 0;
    samplesPerBlock_ = static_cast<uint16_t>(std::min<double>(perFrame, kMaxSamplesPerBlock));
    head.StreamSoundSampleCount = samplesPerBlock_;
    head.LatencySeek = 0;
    // Everything the block writers advance is reset here, so writing a new head restarts the sound
    // from its beginning.
    readPosition_ = dataOffset_;
    blocksWritten_ = 0;
    nextFrame_ = 0;
    samplesWritten_ = 0;
    seek_ = 0;
    // The block size is one sample frame short of SamplesPerBlock for all but 8-bit mono sound.
    const int64_t stereo = isStereo_ ? 1 : 0;
    const int64_t wide = is16Bit_ ? 1 : 0;
    // With 3675 samples a block, 16-bit stereo gives 3675 * 4 - 4 = 14696 bytes and 8-bit mono
    // 3675.
    const int64_t bytes =
        int64_t{samplesPerBlock_} * (stereo + 1) * (wide + 1) - 2 * stereo - 2 * wide;
    // With 0 samples a block, 16-bit stereo would come to -4, which would turn into a huge
    // unsigned size.
    pcmBlockSize_ = static_cast<uint32_t>(std::max<int64_t>(bytes, 0));
}

void TFlashSound::WriteStreamHead(TBitsEngine& be, double frameRate) {
    TSWFSoundStreamHead2 head;
    FillStreamHead(head, frameRate);
    head.WriteToStream(be);
}

void TFlashSound::WriteStreamBlock(TBitsEngine& be) {
    if (format_ == kFormatMP3) {
        WriteMp3Block(be);
    } else {
        WritePcmBlock(be);
    }
}

// One block of PCM bytes; a block that the data's end cuts short continues from the start of the
// data when the sound loops and is padded with silence otherwise.
void TFlashSound::WritePcmBlock(TBitsEngine& be) {
    const uint64_t end = uint64_t{dataOffset_} + dataSize_;
    // Covers a finished sound and also one without data. The latter matters when looping: with no
    // bytes to copy, the loop below would never fill the block.
    if (!source_ || readPosition_ >= end) {
        return;
    }
    std::vector<uint8_t> block(pcmBlockSize_, 0);
    size_t filled = 0;
    // With 100 bytes left and a block of 14696, a looping sound takes those 100, goes back to
    // dataOffset_ and takes 14596 more.
    while (filled < block.size()) {
        const size_t count =
            static_cast<size_t>(std::min<uint64_t>(end - readPosition_, block.size() - filled));
        source_->ReadAt(readPosition_, block.data() + filled, count);
        filled += count;
        readPosition_ += count;
        if (readPosition_ >= end) {
            if (!Loop) {
                break;
            }
            readPosition_ = dataOffset_;
        }
    }
    TSWFSoundStreamBlock tag;
    tag.StreamSoundCompression = kSoundFormatUncompressedLE;
    tag.Data = std::move(block);
    tag.WriteToStream(be);
}

// The whole MP3 frames due for this movie frame: as many as bring the samples sent up to the
// frames shown, the seek value telling the player where in them this frame starts.
void TFlashSound::WriteMp3Block(TBitsEngine& be) {
    const std::vector<TMpegFrame>& frames = *frames_;
    if (frames.empty() || samplesPerFrame_ == 0 || (!Loop && nextFrame_ >= frames.size())) {
        return;
    }
    const int64_t s = samplesPerFrame_;
    const int64_t k = blocksWritten_;
    int64_t seek = seek_;
    // With 1152 samples a frame and 1837 a block, the first call sends 1837 / 1152 = 1 frame and
    // leaves a seek of 685. The second sends (685 + 1837) / 1152 = 2 and leaves 3674 - 3456 = 218,
    // the third 1.
    int64_t due = std::llabs(seek) > s ? 0 : (seek + samplesPerBlock_) / s;
    if (k > 0) {
        seek = k * samplesPerBlock_ - samplesWritten_;
        // When shown and sent samples are more than one MP3 frame apart, this block sends no
        // frames.
        if (std::llabs(seek) > s) {
            due = 0;
            seek = 0;
        }
    }
    TSWFSoundStreamBlock tag;
    tag.StreamSoundCompression = kSoundFormatMP3;
    // May be fewer than are due when a sound that does not loop runs out.
    const int taken = due > 0 ? TakeMp3Frames(static_cast<int>(due), tag.Data) : 0;
    if (taken > 0) {
        tag.SampleCount = static_cast<uint16_t>(s * taken);
        tag.SeekSamples = static_cast<int16_t>(seek);
        WriteFramedTag(be, tag, true);  // the 6-byte header whatever the length
    } else {
        // The block is written even without frames, so this movie frame still has its stream
        // block.
        tag.WriteToStream(be);
    }
    // Counts the frames really taken, not those due, so the next seek value matches what was sent.
    samplesWritten_ += s * taken;
    ++blocksWritten_;
    seek_ = (k + 1) * samplesPerBlock_ - samplesWritten_;
    if (Loop && nextFrame_ >= frames.size()) {
        nextFrame_ = 0;
    }
}

int TFlashSound::TakeMp3Frames(int count, std::vector<uint8_t>& out) {
    const std::vector<TMpegFrame>& frames = *frames_;
    int taken = 0;
    while (taken < count) {
        // The caller must have made sure that the list is not empty, since going back to 0 has to
        // land on a frame.
        if (nextFrame_ >= frames.size()) {
            if (!Loop) {
                break;
            }
            nextFrame_ = 0;
        }
        const TMpegFrame& frame = frames[nextFrame_++];
        const std::vector<uint8_t> bytes = source_->ReadBlock(frame.Offset, frame.Size);
        out.insert(out.end(), bytes.begin(), bytes.end());
        ++taken;
    }
    return taken;
}

// ---- the movie's factories

TFlashSound* TFlashMovie::AddSound(const std::string& fileName) {
    auto sound = std::make_unique<TFlashSound>();
    sound->SetOwner(this);
    std::error_code ignored;
    // With the error code argument a failed check counts as a missing file instead of throwing.
    // The sound is then added without a source and writes no event data.
    if (!fileName.empty() && std::filesystem::exists(fileName, ignored)) {
        sound->LoadFile(fileName);
    }
    // Taken after loading, so a file that makes LoadFile throw uses up no character ID.
    sound->SetCharacterID(TakeCharacterIDs(1));
    TFlashSound* added = AddObject(std::move(sound));
    Sounds.push_back(added);
    return added;
}

TFlashSound& TFlashMovie::StreamSound() {
    // Created on first request, looping by default. Unlike AddSound, this neither takes a
    // character ID nor adds the sound to the movie's objects.
    if (!streamSound_) {
        auto sound = std::make_unique<TFlashSound>();
        sound->SetOwner(this);
        sound->Loop = true;
        streamSound_ = std::move(sound);
    }
    // The member can hold another type of object, for which the cast gives null.
    auto* sound = dynamic_cast<TFlashSound*>(streamSound_.get());
    if (sound == nullptr) {
        throw std::runtime_error("the movie's stream sound was set to another kind of sound");
    }
    return *sound;
}

}  // namespace brv
