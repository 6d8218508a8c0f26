/*
 * Reads, writes and describes the two removal tags. The older body is 4 bytes, a character ID and
 * a depth, while the newer one is the 2-byte depth alone.
 */
#include "swf/tags/SWFRemoveObject.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFRemoveObject::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFRemoveObject::ReadFromStream(TBitsEngine& be) {
    // The ID precedes the depth. Both are 16-bit words, so a swap would raise no error and just
    // yield wrong values.
    CharacterID = be.ReadWord();
    Depth = be.ReadWord();
}

void TSWFRemoveObject::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteWord(Depth);
}

std::string TSWFRemoveObject::Summary() const {
    return "id " + std::to_string(CharacterID) + " at depth " + std::to_string(Depth);
}

void TSWFRemoveObject2::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFRemoveObject2::ReadFromStream(TBitsEngine& be) {
    Depth = be.ReadWord();
}

void TSWFRemoveObject2::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(Depth);
}

std::string TSWFRemoveObject2::Summary() const {
    return "depth " + std::to_string(Depth);
}

}  // namespace brv
