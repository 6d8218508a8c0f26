/*
 * Converts the settings to and from a fixed layout: the text ID, one byte of packed bits, two
 * floats and a final reserved byte. No field depends on another, but the order of the calls is the
 * file format.
 */
#include "swf/chars/text/SWFCSMTextSettings.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFCSMTextSettings::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFCSMTextSettings::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(TextID);
    be.WriteBits(UseFlashType, 2);
    be.WriteBits(GridFit, 3);
    // Fills the byte: 2 + 3 + 3 bits. UseFlashType 1 and GridFit 2 give 01 010 000, or 0x50.
    be.WriteBits(0, 3);
    be.WriteSingle(Thickness);
    be.WriteSingle(Sharpness);
    be.WriteByte(0);
}

void TSWFCSMTextSettings::ReadFromStream(TBitsEngine& be) {
    TextID = be.ReadWord();
    UseFlashType = static_cast<uint8_t>(be.GetBits(2));
    GridFit = static_cast<uint8_t>(be.GetBits(3));
    Thickness = be.ReadSingle();
    Sharpness = be.ReadSingle();
    // Consumes the reserved byte; its value is not kept.
    be.ReadByte();
}

std::string TSWFCSMTextSettings::Summary() const {
    return "text " + std::to_string(TextID) + ", flash type " + std::to_string(UseFlashType) +
           ", grid fit " + std::to_string(GridFit);
}

}  // namespace brv
