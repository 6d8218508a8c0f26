/*
 * Copies, reads, writes and describes the fixed ten-byte body of a video character. The reader and
 * the writer must keep the same field order and bit widths.
 */
#include "swf/chars/video/SWFDefineVideoStream.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFDefineVideoStream::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFDefineVideoStream::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteWord(NumFrames);
    be.WriteWord(Width);
    be.WriteWord(Height);
    // Four zero bits, three deblocking bits and the smoothing bit fill exactly one byte, so the
    // codec byte starts aligned. Deblocking 2 with smoothing on gives 0x05.
    be.WriteBits(0, 4);
    be.WriteBits(VideoFlagsDeblocking, 3);
    be.WriteBit(VideoFlagsSmoothing);
    be.WriteByte(CodecID);
}

void TSWFDefineVideoStream::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    NumFrames = be.ReadWord();
    Width = be.ReadWord();
    Height = be.ReadWord();
    be.GetBits(4);
    VideoFlagsDeblocking = static_cast<uint8_t>(be.GetBits(3));
    VideoFlagsSmoothing = be.GetBit();
    CodecID = be.ReadByte();
}

std::string TSWFDefineVideoStream::Summary() const {
    return "id " + std::to_string(CharacterID) + ", " + std::to_string(Width) + " x " +
           std::to_string(Height) + ", " + std::to_string(NumFrames) + " frames, codec " +
           std::to_string(CodecID);
}

}  // namespace brv
