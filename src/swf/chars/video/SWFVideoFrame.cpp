/*
 * Copies, reads, writes and describes one video frame: a stream ID and a frame number, one word
 * each, followed by a data block that the base class handles.
 */
#include "swf/chars/video/SWFVideoFrame.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFVideoFrame::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFVideoFrame::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(StreamID);
    be.WriteWord(FrameNum);
    WriteData(be);
}

void TSWFVideoFrame::ReadFromStream(TBitsEngine& be) {
    StreamID = be.ReadWord();
    FrameNum = be.ReadWord();
    ReadData(be);
}

std::string TSWFVideoFrame::Summary() const {
    return "stream " + std::to_string(StreamID) + ", frame " + std::to_string(FrameNum) + ", " +
           std::to_string(Data.size()) + " bytes";
}

}  // namespace brv
