/*
 * Reads and writes a button ID followed by one colour transform; both directions pass false for
 * alpha and must agree on it, or the fields would be read differently from how they were written.
 */
#include "swf/chars/buttons/SWFDefineButtonCxform.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFDefineButtonCxform::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFDefineButtonCxform::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(ButtonID);
    be.WriteColorTransform(ColorTransform, false);
}

void TSWFDefineButtonCxform::ReadFromStream(TBitsEngine& be) {
    ButtonID = be.ReadWord();
    be.ReadColorTransform(ColorTransform, false);
}

std::string TSWFDefineButtonCxform::Summary() const {
    return "button " + std::to_string(ButtonID);
}

}  // namespace brv
