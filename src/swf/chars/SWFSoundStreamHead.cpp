/*
 * Handles the two stream header tags, which share one layout and differ here just in their minimum
 * version. Two packed bytes hold the playback and the stream format, a word holds the sample
 * count, and MP3 adds a latency word. StreamSoundCompression decides about that word, so it has to
 * be known before the end of the body is read or written.
 */
#include "swf/chars/SWFSoundStreamHead.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
// Two packed bytes and the two bytes of StreamSoundSampleCount.
constexpr int kBodyWithoutLatency = 4;
}  // namespace

void TSWFSoundStreamHead::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TSWFSoundStreamHead>(source);
    TSWFObject::Assign(s);
    PlaybackSoundRate = s.PlaybackSoundRate;
    PlaybackSoundSize = s.PlaybackSoundSize;
    PlaybackSoundType = s.PlaybackSoundType;
    StreamSoundCompression = s.StreamSoundCompression;
    StreamSoundRate = s.StreamSoundRate;
    StreamSoundSize = s.StreamSoundSize;
    StreamSoundType = s.StreamSoundType;
    StreamSoundSampleCount = s.StreamSoundSampleCount;
    LatencySeek = s.LatencySeek;
}

int TSWFSoundStreamHead::MinVersion() const {
    return StreamSoundCompression == kSoundFormatMP3 ? 4 : 1;
}

// The second tag overrides this alone and inherits copying, reading and writing, so a layout
// change in the base class affects both tags.
int TSWFSoundStreamHead2::MinVersion() const {
    if (StreamSoundCompression == kSoundFormatMP3) {
        return 4;
    }
    return StreamSoundCompression == kSoundFormatNellymoser ? 6 : 3;
}

void TSWFSoundStreamHead::WriteTagBody(TBitsEngine& be) {
    // Four filler bits complete the first byte: 4 + 2 + 1 + 1 = 8.
    be.WriteBits(0, 4);
    be.WriteBits(PlaybackSoundRate, 2);
    be.WriteBits(PlaybackSoundSize, 1);
    be.WriteBits(PlaybackSoundType, 1);
    be.WriteBits(StreamSoundCompression, 4);
    be.WriteBits(StreamSoundRate, 2);
    be.WriteBits(StreamSoundSize, 1);
    be.WriteBits(StreamSoundType, 1);
    be.WriteWord(StreamSoundSampleCount);
    // The word is written for MP3 even if the body read had none, so a 4-byte body becomes 6 bytes
    // with a latency of 0.
    if (StreamSoundCompression == kSoundFormatMP3) {
        be.WriteWord(static_cast<uint16_t>(LatencySeek));
    }
}

void TSWFSoundStreamHead::ReadFromStream(TBitsEngine& be) {
    // The filler bits are read just to reach the playback fields; their value is dropped.
    be.GetBits(4);
    PlaybackSoundRate = static_cast<uint8_t>(be.GetBits(2));
    PlaybackSoundSize = static_cast<uint8_t>(be.GetBits(1));
    PlaybackSoundType = static_cast<uint8_t>(be.GetBits(1));
    StreamSoundCompression = static_cast<uint8_t>(be.GetBits(4));
    StreamSoundRate = static_cast<uint8_t>(be.GetBits(2));
    StreamSoundSize = static_cast<uint8_t>(be.GetBits(1));
    StreamSoundType = static_cast<uint8_t>(be.GetBits(1));
    StreamSoundSampleCount = be.ReadWord();
    LatencySeek = 0;
    // BodySize must already hold the length of this body. The test keeps a 4-byte MP3 header from
    // reading into whatever follows it.
    if (StreamSoundCompression == kSoundFormatMP3 && BodySize > kBodyWithoutLatency) {
        LatencySeek = static_cast<int16_t>(be.ReadWord());
    }
}

std::string TSWFSoundStreamHead::Summary() const {
    return "format " + std::to_string(StreamSoundCompression) + ", rate " +
           std::to_string(StreamSoundRate) + ", " + (StreamSoundSize ? "16" : "8") + "-bit " +
           (StreamSoundType ? "stereo" : "mono") + ", " + std::to_string(StreamSoundSampleCount) +
           " samples per block";
}

}  // namespace brv
