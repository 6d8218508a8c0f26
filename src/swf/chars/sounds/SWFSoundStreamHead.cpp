/*
 * Reads and writes two format bytes, one for playback and one for the stream, then the sample
 * count per block and, for MP3, a latency value. Both head tags share this body code; the second
 * differs in its minimum version.
 */
#include "swf/chars/sounds/SWFSoundStreamHead.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
// Two format bytes and the 16-bit sample count: 1 + 1 + 2.
constexpr int kBodyWithoutLatency = 4;
}  // namespace

void TSWFSoundStreamHead::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

int TSWFSoundStreamHead::MinVersion() const {
    return Stream.Compression == kSoundFormatMP3 ? 4 : 1;
}

int TSWFSoundStreamHead2::MinVersion() const {
    if (Stream.Compression == kSoundFormatMP3) {
        return 4;
    }
    return Stream.Compression == kSoundFormatNellymoser ? 6 : 3;
}

void TSWFSoundStreamHead::WriteTagBody(TBitsEngine& be) {
    // The compression bits are cleared in a copy, so writing leaves Playback itself unchanged.
    TSWFSoundFormat playback = Playback;
    playback.Compression = 0;
    playback.Write(be);
    Stream.Write(be);
    be.WriteWord(StreamSoundSampleCount);
    if (Stream.Compression == kSoundFormatMP3) {
        be.WriteWord(static_cast<uint16_t>(LatencySeek));
    }
}

void TSWFSoundStreamHead::ReadFromStream(TBitsEngine& be) {
    Playback = TSWFSoundFormat::Read(be);
    Playback.Compression = 0;
    Stream = TSWFSoundFormat::Read(be);
    StreamSoundSampleCount = be.ReadWord();
    LatencySeek = 0;
    // An MP3 body of exactly 4 bytes ends here and keeps LatencySeek at 0; written back, it takes
    // 6 bytes.
    if (Stream.Compression == kSoundFormatMP3 && BodySize > kBodyWithoutLatency) {
        LatencySeek = static_cast<int16_t>(be.ReadWord());
    }
}

std::string TSWFSoundStreamHead::Summary() const {
    return "format " + std::to_string(Stream.Compression) + ", rate " +
           std::to_string(Stream.Rate) + ", " + (Stream.Size ? "16" : "8") + "-bit " +
           (Stream.Type ? "stereo" : "mono") + ", " + std::to_string(StreamSoundSampleCount) +
           " samples per block";
}

}  // namespace brv
