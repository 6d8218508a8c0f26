/*
 * Copies, reads, writes and describes an event sound. The body is a sound ID, one packed format
 * byte, a sample count, two more bytes for MP3 and then the sample data, which the base class
 * handles; reading and writing must keep the same order. SoundFormat steers the layout and the
 * minimum version.
 */
#include "swf/chars/SWFDefineSound.h"

#include "swf/BitsEngine.h"
#include "swf/chars/SWFSoundFormat.h"

namespace brv {

void TSWFDefineSound::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TSWFDefineSound>(source);
    TSWFDataObject::Assign(s);
    SoundID = s.SoundID;
    SoundFormat = s.SoundFormat;
    SoundRate = s.SoundRate;
    SoundSize = s.SoundSize;
    SoundType = s.SoundType;
    SampleCount = s.SampleCount;
    SeekSamples = s.SeekSamples;
}

int TSWFDefineSound::MinVersion() const {
    if (SoundFormat == kSoundFormatMP3 || SoundFormat == kSoundFormatUncompressedLE) {
        return 4;
    }
    return SoundFormat == kSoundFormatNellymoser ? 6 : 1;
}

void TSWFDefineSound::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(SoundID);
    // The four bit fields (4 + 2 + 1 + 1) fill exactly one byte, so the sample count after them
    // starts on a byte boundary.
    be.WriteBits(SoundFormat, 4);
    be.WriteBits(SoundRate, 2);
    be.WriteBits(SoundSize, 1);
    be.WriteBits(SoundType, 1);
    be.WriteDWord(SampleCount);
    if (SoundFormat == kSoundFormatMP3) {
        be.WriteWord(static_cast<uint16_t>(SeekSamples));
    }
    WriteData(be);
}

void TSWFDefineSound::ReadFromStream(TBitsEngine& be) {
    SoundID = be.ReadWord();
    SoundFormat = static_cast<uint8_t>(be.GetBits(4));
    SoundRate = static_cast<uint8_t>(be.GetBits(2));
    SoundSize = static_cast<uint8_t>(be.GetBits(1));
    SoundType = static_cast<uint8_t>(be.GetBits(1));
    SampleCount = be.ReadDWord();
    // This must come before ReadData, or the two bytes would end up in Data. Other formats reset
    // the field, so a reused object keeps no old value.
    SeekSamples = SoundFormat == kSoundFormatMP3 ? static_cast<int16_t>(be.ReadWord()) : 0;
    ReadData(be);
}

// Rate is the stored 2-bit code, not a frequency.
std::string TSWFDefineSound::Summary() const {
    return "id " + std::to_string(SoundID) + ", format " + std::to_string(SoundFormat) + ", rate " +
           std::to_string(SoundRate) + ", " + (SoundSize ? "16" : "8") + "-bit " +
           (SoundType ? "stereo" : "mono") + ", " + std::to_string(SampleCount) + " samples";
}

}  // namespace brv
