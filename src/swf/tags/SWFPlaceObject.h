#pragma once
// The placement tags' common part (TSWFBasedPlaceObject) and PlaceObject (code 4).
#include <optional>

#include "swf/SWFColorTransform.h"
#include "swf/SWFMatrix.h"
#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFBasedPlaceObject : public TSWFObject {
  public:
    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFBasedPlaceObject&) const = default;
    virtual void SetCharacterID(uint16_t id) { CharacterID = id; }

    uint16_t CharacterID = 0;
    uint16_t Depth = 0;

  protected:
    explicit TSWFBasedPlaceObject(uint16_t tagID) : TSWFObject(tagID) {}
};

class TSWFPlaceObject : public TSWFBasedPlaceObject {
  public:
    TSWFPlaceObject() : TSWFBasedPlaceObject(TagCode::PlaceObject) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFPlaceObject&) const = default;
    // CharacterID, Depth, MATRIX, then a CXFORM (no alpha) only when bytes remain.
    void ReadFromStream(TBitsEngine& be) override;
    // The CXFORM is written when the tag has one, even without terms.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    TSWFMatrix Matrix;
    std::optional<TSWFColorTransform> ColorTransform;
};

}  // namespace brv
