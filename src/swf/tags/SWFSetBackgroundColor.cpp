/*
 * Moves one colour between the tag and its 3-byte body, and prints it in the usual hexadecimal
 * form.
 */
#include "swf/tags/SWFSetBackgroundColor.h"

#include <cstdio>

#include "swf/BitsEngine.h"

namespace brv {

void TSWFSetBackgroundColor::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFSetBackgroundColor::ReadFromStream(TBitsEngine& be) {
    Color.SetRGB(be.ReadRGB());
}

void TSWFSetBackgroundColor::WriteTagBody(TBitsEngine& be) {
    be.WriteRGB(Color.RGB());
}

std::string TSWFSetBackgroundColor::Summary() const {
    // A text such as "#FF8000" takes 7 characters and a terminator; snprintf is held to the 16
    // bytes in any case.
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Color.R, Color.G, Color.B);
    return text;
}

}  // namespace brv
