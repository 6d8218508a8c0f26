#pragma once
// PlaceObject2 (26): a placement with optional character, matrix, colour transform (with alpha),
// ratio, name, clip depth and clip actions. Each optional part is held once, as an optional or a
// pointer, and its presence flag is derived from it when the tag is written.
#include <memory>
#include <optional>
#include <string>

#include "swf/SWFColorTransform.h"
#include "swf/SWFMatrix.h"
#include "swf/tags/SWFClipActions.h"
#include "swf/tags/SWFPlaceObject.h"

namespace brv {

class TSWFPlaceObject2 : public TSWFBasedPlaceObject {
  public:
    TSWFPlaceObject2() : TSWFPlaceObject2(TagCode::PlaceObject2) {}

    void Assign(const TBasedSWFObject& source) override;
    // 3 without clip actions; with them SWFVersion when it is 6 or more, otherwise 5.
    int MinVersion() const override;
    void ReadFromStream(TBitsEngine& be) override;
    // Raises SWFVersion to MinVersion when clip actions are written.
    void WriteTagBody(TBitsEngine& be) override;
    void SetReadOptions(int swfVersion, bool parseActions) override;
    std::string Summary() const override;
    std::vector<const TSWFActionList*> ActionLists() const override;

    // Setters and accessors that mark their optional part present.
    void SetCharacterID(uint16_t id) override;
    TSWFMatrix& Matrix();
    TSWFColorTransform& ColorTransform();
    TSWFClipActions& ClipActions();
    void SetRatio(uint16_t ratio) { Ratio = ratio; }
    void SetClipDepth(uint16_t depth) { ClipDepth = depth; }
    // An empty name places the object unnamed.
    void SetName(std::string name);

    // The sub-objects, or nullptr when not created yet.
    const TSWFMatrix* MatrixIfAny() const { return matrix_ ? &*matrix_ : nullptr; }
    const TSWFColorTransform* ColorTransformIfAny() const {
        return colorTransform_ ? &*colorTransform_ : nullptr;
    }
    const TSWFClipActions* ClipActionsIfAny() const { return clipActions_.get(); }
    // True when the clip actions are written: they exist and hold at least one record.
    bool WritesClipActions() const;
    // True when the clip actions exist, even without records (as read from a flagged tag).
    bool HasClipActions() const { return clipActions_ != nullptr; }

    bool PlaceFlagMove = false;
    bool HasCharacter = false;  // CharacterID (shared with PlaceObject) is written
    std::optional<uint16_t> Ratio;
    std::optional<std::string> Name;  // a file may name a placement with an empty string
    std::optional<uint16_t> ClipDepth;
    // Decides the width of the clip event flags (16 bits below 6, 32 bits from 6).
    int SWFVersion = 3;
    // Clip actions are parsed into action objects, else kept as one raw block per record.
    bool ParseActions = false;

  protected:
    explicit TSWFPlaceObject2(uint16_t tagID) : TSWFBasedPlaceObject(tagID) {}

    // The parts PlaceObject3 adds: its flag byte after the first one, and filters and blend
    // mode after the clip depth. Empty here.
    virtual void ReadFilterFromStream(TBitsEngine&) {}
    virtual void ReadAddonFlag(TBitsEngine&) {}
    virtual void WriteAddonFlag(TBitsEngine&) {}
    virtual void WriteFilterToStream(TBitsEngine&) {}
    // Hooks of later layouts: a part between Depth and CharacterID.
    virtual void ReadBeforeCharacter(TBitsEngine&) {}
    virtual void WriteBeforeCharacter(TBitsEngine&) {}

  private:
    uint8_t FlagByte() const;

    std::optional<TSWFMatrix> matrix_;
    std::optional<TSWFColorTransform> colorTransform_;
    std::unique_ptr<TSWFClipActions> clipActions_;
};

}  // namespace brv
