#pragma once
// TFlashSprite: a movie clip, a character with a timeline of its own. Its placements, removals,
// labels, frame actions and frames are appended to the control tags of its DefineSprite tag in
// call order and written inside that tag.
#include <cstdint>
#include <memory>
#include <string>

#include "flash/FlashObject.h"
#include "swf/tags/SWFDefineSprite.h"

namespace brv {

class TFlashActionScript;
class TFlashPlaceObject;

class TFlashSprite : public TFlashVisualObject {
  public:
    explicit TFlashSprite(TFlashMovie* owner = nullptr);
    ~TFlashSprite() override;
    TFlashSprite(const TFlashSprite&) = delete;
    TFlashSprite& operator=(const TFlashSprite&) = delete;

    // Copies the ID, the frame count, the control tags (placements and action lists included) and
    // the pending label and frame actions.
    void Assign(const TBasedSWFObject& source) override;
    // 3, or more when a control object needs more.
    int MinVersion() const override;
    // One DefineSprite tag. A sprite without frames first closes one; placements are written for
    // the owner's SWF version.
    void WriteToStream(TBitsEngine& be) override;
    // Also the tag's SpriteID.
    void SetCharacterID(uint16_t id) override;

    // ---- timeline
    // Places `object` at `depth` in the current frame. The object may come after this sprite in the
    // owner's object list: the movie writes its definition first.
    TFlashPlaceObject* PlaceObject(const TFlashIDObject* object, uint16_t depth);
    // A RemoveObject (with the object's ID) when an object is given, else a RemoveObject2.
    void RemoveObject(uint16_t depth, const TFlashIDObject* object = nullptr);
    // Closes `count` frames (0 counts as 1): the label, the frame actions, then the ShowFrames.
    void ShowFrame(uint16_t count = 1);
    // The actions of the current frame, created on first use.
    TFlashActionScript& FrameActions();
    // The label of the current frame, written by the next ShowFrame.
    void SetFrameLabel(std::string label) { frameLabel_ = std::move(label); }

    uint16_t FrameCount() const { return tag_.FrameCount; }
    // For a sprite that stands for an imported movie.
    void SetFrameCount(uint16_t count) { tag_.FrameCount = count; }
    // The DefineSprite tag; its control list owns every object of the timeline.
    TSWFDefineSprite& SpriteTag() { return tag_; }
    const TSWFSpriteObjectList& ControlTags() const { return tag_.Tags; }

  private:
    std::unique_ptr<TBasedSWFObject> CopyControlObject(const TBasedSWFObject& source) const;

    TSWFDefineSprite tag_;
    std::unique_ptr<TFlashActionScript> frameActions_;
    std::string frameLabel_;
};

}  // namespace brv
