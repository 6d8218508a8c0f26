/*
 * Reads, writes and describes the body of one event sound: its ID, format byte, sample count and,
 * for MP3, a 16-bit seek value ahead of the sample data. Both directions handle the format before
 * the seek value, since its compression code decides whether that value is there.
 */
#include "swf/chars/sounds/SWFDefineSound.h"

#include "swf/BitsEngine.h"
#include "swf/chars/sounds/SWFSoundFormat.h"

namespace brv {

void TSWFDefineSound::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

int TSWFDefineSound::MinVersion() const {
    if (Format.Compression == kSoundFormatMP3 || Format.Compression == kSoundFormatUncompressedLE) {
        return 4;
    }
    return Format.Compression == kSoundFormatNellymoser ? 6 : 1;
}

void TSWFDefineSound::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(SoundID);
    Format.Write(be);
    be.WriteDWord(SampleCount);
    if (Format.Compression == kSoundFormatMP3) {
        be.WriteWord(static_cast<uint16_t>(SeekSamples));
    }
    WriteData(be);
}

void TSWFDefineSound::ReadFromStream(TBitsEngine& be) {
    SoundID = be.ReadWord();
    Format = TSWFSoundFormat::Read(be);
    SampleCount = be.ReadDWord();
    // Other formats get 0, so rereading into a used object leaves no old value behind. For MP3 the
    // word is taken as signed: 0xFFFF becomes -1.
    SeekSamples = Format.Compression == kSoundFormatMP3 ? static_cast<int16_t>(be.ReadWord()) : 0;
    ReadData(be);
}

std::string TSWFDefineSound::Summary() const {
    return "id " + std::to_string(SoundID) + ", format " + std::to_string(Format.Compression) +
           ", rate " + std::to_string(Format.Rate) + ", " + (Format.Size ? "16" : "8") + "-bit " +
           (Format.Type ? "stereo" : "mono") + ", " + std::to_string(SampleCount) + " samples";
}

}  // namespace brv
