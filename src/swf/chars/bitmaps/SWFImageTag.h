#pragma once
// TSWFImageTag: the bitmap tags, a character whose picture data is a raw data block.
#include <cstdint>

#include "swf/tags/SWFDataObject.h"

namespace brv {

class TSWFImageTag : public TSWFDataObject {
  public:
    void Assign(const TBasedSWFObject& source) override { AssignMembers(*this, source); }
    bool operator==(const TSWFImageTag&) const = default;

    uint16_t CharacterID = 0;

  protected:
    explicit TSWFImageTag(uint16_t code) : TSWFDataObject(code) {}
};

}  // namespace brv
