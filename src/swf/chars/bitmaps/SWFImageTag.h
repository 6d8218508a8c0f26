#pragma once
// TSWFImageTag: the bitmap tags, a character whose picture data is a raw data block.
#include <cstdint>

#include "swf/tags/SWFDataObject.h"

namespace brv {

class TSWFImageTag : public TSWFDataObject {
  public:
    void Assign(const TBasedSWFObject& source) override {
        TSWFDataObject::Assign(source);
        CharacterID = AssignSource<TSWFImageTag>(source).CharacterID;
    }

    uint16_t CharacterID = 0;

  protected:
    explicit TSWFImageTag(uint16_t code) : TSWFDataObject(code) {}
};

}  // namespace brv
