/*
 * Stores the tag body as a 16-bit character ID followed by the rectangle, in the same order for
 * reading and writing.
 */
#include "swf/tags/SWFDefineScalingGrid.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFDefineScalingGrid::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFDefineScalingGrid::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    Splitter = be.ReadRect();
}

void TSWFDefineScalingGrid::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteRect(Splitter);
}

// The corners are printed in twips, 20 to a pixel, so a left edge at 10 pixels shows as 200.
std::string TSWFDefineScalingGrid::Summary() const {
    return "id " + std::to_string(CharacterID) + ", grid (" + std::to_string(Splitter.XMin()) +
           ", " + std::to_string(Splitter.YMin()) + ")-(" + std::to_string(Splitter.XMax()) + ", " +
           std::to_string(Splitter.YMax()) + ")";
}

}  // namespace brv
