/*
 * Reads and writes one frame's share of the stream sound. The body does not name its format, so
 * StreamSoundCompression must be set before either call.
 */
#include "swf/chars/sounds/SWFSoundStreamBlock.h"

#include "swf/BitsEngine.h"
#include "swf/chars/sounds/SWFSoundFormat.h"

namespace brv {

void TSWFSoundStreamBlock::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFSoundStreamBlock::WriteTagBody(TBitsEngine& be) {
    // After a read with format 0, an MP3 block's four header bytes sit in Data; switching to MP3
    // before writing would put four more in front.
    if (StreamSoundCompression == kSoundFormatMP3) {
        be.WriteWord(SampleCount);
        be.WriteWord(static_cast<uint16_t>(SeekSamples));
    }
    WriteData(be);
}

void TSWFSoundStreamBlock::ReadFromStream(TBitsEngine& be) {
    if (StreamSoundCompression == kSoundFormatMP3) {
        SampleCount = be.ReadWord();
        SeekSamples = static_cast<int16_t>(be.ReadWord());
    }
    ReadData(be);
}

std::string TSWFSoundStreamBlock::Summary() const {
    return std::to_string(Data.size()) + " bytes of sound data";
}

}  // namespace brv
