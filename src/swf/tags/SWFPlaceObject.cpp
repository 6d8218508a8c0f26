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
    HasColorTransform = !be.AtEnd();
    ColorTransform = TSWFColorTransform();
    if (HasColorTransform) {
        be.ReadColorTransform(ColorTransform, false);
    }
}

void TSWFPlaceObject::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteWord(Depth);
    be.WriteMatrix(Matrix);
    if (HasColorTransform || ColorTransform.HasAdd() || ColorTransform.HasMult()) {
        be.WriteColorTransform(ColorTransform, false);
    }
}

std::string TSWFPlaceObject::Summary() const {
    return "id " + std::to_string(CharacterID) + " at depth " + std::to_string(Depth);
}

}  // namespace brv
