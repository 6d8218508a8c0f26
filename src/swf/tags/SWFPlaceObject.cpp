/*
 * Copies, streams and summarises the simplest placement, whose layout has no presence flags: the
 * optional colour transform is recognised only by bytes left after the matrix.
 */
#include "swf/tags/SWFPlaceObject.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFBasedPlaceObject::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFPlaceObject::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFPlaceObject::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    Depth = be.ReadWord();
    be.ReadMatrix(Matrix);
    // Dropped first, so a reread tag without a transform does not keep the old one.
    ColorTransform.reset();
    if (!be.AtEnd()) {
        be.ReadColorTransform(ColorTransform.emplace(), false);
    }
}

void TSWFPlaceObject::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteWord(Depth);
    be.WriteMatrix(Matrix);
    if (ColorTransform) {
        be.WriteColorTransform(*ColorTransform, false);
    }
}

std::string TSWFPlaceObject::Summary() const {
    return "id " + std::to_string(CharacterID) + " at depth " + std::to_string(Depth);
}

}  // namespace brv
