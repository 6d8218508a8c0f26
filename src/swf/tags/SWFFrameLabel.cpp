/*
 * Streams a frame's label, whose anchor mark is a trailing byte that plain labels omit.
 */
#include "swf/tags/SWFFrameLabel.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFFrameLabel::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFFrameLabel::ReadFromStream(TBitsEngine& be) {
    Name = be.ReadString();
    // Reset first, so an object that is read again does not keep an earlier anchor.
    NamedAnchor = false;
    if (be.Remaining() == 1) {
        NamedAnchor = be.ReadByte() != 0;
    }
}

void TSWFFrameLabel::WriteTagBody(TBitsEngine& be) {
    be.WriteString(Name);
    if (NamedAnchor) {
        be.WriteByte(1);
    }
}

std::string TSWFFrameLabel::Summary() const {
    return "\"" + Name + "\"" + (NamedAnchor ? " anchor" : "");
}

}  // namespace brv
