/*
 * Declares a tag that ties one character ID to the rectangle dividing that character into nine
 * regions for scaling.
 */
#pragma once
// DefineScalingGrid (78): the 9-slice splitter rectangle of a character.
#include <string>

#include "swf/SWFObject.h"
#include "swf/SWFRect.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineScalingGrid : public TSWFObject {
  public:
    TSWFDefineScalingGrid() : TSWFObject(TagCode::DefineScalingGrid) {}

    void Assign(const TBasedSWFObject& source) override;
    // The defaulted comparison covers the base class as well as the ID and rectangle.
    bool operator==(const TSWFDefineScalingGrid&) const = default;
    // Fixed at 8, whatever the fields hold, because scaling grids belong to SWF 8.
    int MinVersion() const override { return 8; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t CharacterID = 0;
    TSWFRect Splitter;  // twips, kept normalised
};

}  // namespace brv
