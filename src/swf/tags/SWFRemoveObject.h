/*
 * Declares the two removal tags as separate classes on TSWFObject, not one derived from the other,
 * because their bodies differ. Their public fields are what gets read, written and compared.
 */
#pragma once
// RemoveObject (5): a character at a depth; RemoveObject2 (28): whatever is at a depth.
#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFRemoveObject : public TSWFObject {
  public:
    TSWFRemoveObject() : TSWFObject(TagCode::RemoveObject) {}

    void Assign(const TBasedSWFObject& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;
    bool operator==(const TSWFRemoveObject&) const = default;

    uint16_t CharacterID = 0;
    uint16_t Depth = 0;
};

class TSWFRemoveObject2 : public TSWFObject {
  public:
    TSWFRemoveObject2() : TSWFObject(TagCode::RemoveObject2) {}

    void Assign(const TBasedSWFObject& source) override;
    // The form with a depth alone needs version 3, while TSWFRemoveObject keeps the minimum of its
    // base class.
    int MinVersion() const override { return 3; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;
    bool operator==(const TSWFRemoveObject2&) const = default;

    uint16_t Depth = 0;
};

}  // namespace brv
