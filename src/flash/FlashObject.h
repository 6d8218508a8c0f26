#pragma once
// The roots of the builder objects: TFlashObject (belongs to a movie), TFlashIDObject (a
// character with an ID) and TFlashVisualObject (a character that can be placed).
#include <cstdint>

#include "swf/SWFObject.h"

namespace brv {

class TFlashMovie;

class TFlashObject : public TBasedSWFObject {
  public:
    int LibraryLevel() const override { return 1; }
    // Notification after the owner changed.
    virtual void ChangeOwner() {}
    void SetOwner(TFlashMovie* movie);
    TFlashMovie* Owner() const { return owner_; }

    // Hooks of the movie's MakeData. A placement chooses its tag encoding from the version the
    // movie has reached at its position; a movie merged into the timeline adds its frames.
    virtual bool IsPlacement() const { return false; }
    virtual void SetWriteVersion(int /*version*/) {}
    virtual int FramesAdded() const { return 0; }
    // Images, sounds and fonts: definitions that MoveResource may move to an earlier frame.
    virtual bool IsResourceDefinition() const { return false; }

  private:
    TFlashMovie* owner_ = nullptr;
};

class TFlashIDObject : public TFlashObject {
  public:
    // Takes the source's owner when it has none, then its character ID.
    void Assign(const TBasedSWFObject& source) override;
    virtual uint16_t CharacterID() const { return characterID_; }
    virtual void SetCharacterID(uint16_t id) { characterID_ = id; }

  private:
    uint16_t characterID_ = 0;
};

class TFlashVisualObject : public TFlashIDObject {
  public:
    // The owner movie's units factor (20 in pixel units), 1 without an owner.
    int UnitsFactor() const;
};

}  // namespace brv
