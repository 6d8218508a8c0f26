#pragma once
// DoAction (12): frame actions; DoInitAction (59): the init actions of a sprite.
#include <memory>

#include "swf/SWFAction.h"
#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDoAction : public TSWFObject {
  public:
    // Owns a new, empty action list.
    TSWFDoAction() : TSWFDoAction(TagCode::DoAction) {}
    // Wraps the caller's list, which must outlive the tag and is not freed with it.
    explicit TSWFDoAction(TSWFActionList& actions)
        : TSWFObject(TagCode::DoAction), actions_(&actions) {}

    // Copies the actions into the target's own list (a fresh copy of every action).
    void Assign(const TBasedSWFObject& source) override;
    // The highest of 3 and every action's MinVersion.
    int MinVersion() const override;
    // Parsed with ParseActions; otherwise one raw block of all bytes but the final ActionEnd (no
    // block when that leaves nothing).
    void ReadFromStream(TBitsEngine& be) override;
    // Every action, then the ActionEnd byte.
    void WriteTagBody(TBitsEngine& be) override;
    void SetReadOptions(int swfVersion, bool parseActions) override;
    std::string Summary() const override;
    std::vector<const TSWFActionList*> ActionLists() const override { return {actions_}; }

    TSWFActionList& Actions() { return *actions_; }
    const TSWFActionList& Actions() const { return *actions_; }
    // True when the tag owns its list.
    bool SelfDestroy() const { return ownList_ != nullptr; }

    bool ParseActions = false;

  protected:
    explicit TSWFDoAction(uint16_t tagID)
        : TSWFObject(tagID),
          ownList_(std::make_unique<TSWFActionList>()),
          actions_(ownList_.get()) {}
    void ReadActions(TBitsEngine& be);

  private:
    std::unique_ptr<TSWFActionList> ownList_;
    TSWFActionList* actions_;
};

class TSWFDoInitAction : public TSWFDoAction {
  public:
    TSWFDoInitAction() : TSWFDoAction(TagCode::DoInitAction) {}
    explicit TSWFDoInitAction(uint16_t spriteID) : TSWFDoInitAction() { SpriteID = spriteID; }

    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return 6; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t SpriteID = 0;
};

}  // namespace brv
