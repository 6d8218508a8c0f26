#pragma once
// TFlashButton: a button character. An advanced button is a DefineButton2 whose action lists run
// on state transitions (roll over, roll out, release, ...); a basic one is a DefineButton with one
// action list that runs on release. Its state records show characters in the up, over, down and
// hit-test states; a DefineButtonSound after it plays the roll-over sound.
#include <cstdint>
#include <memory>

#include "flash/FlashObject.h"
#include "swf/chars/buttons/SWFBasedButton.h"
#include "swf/chars/buttons/SWFButtonCondAction.h"
#include "swf/chars/buttons/SWFButtonRecord.h"
#include "swf/chars/buttons/SWFDefineButtonSound.h"

namespace brv {

class TFlashActionScript;
class TFlashSprite;
class TSWFDefineButton2;

class TFlashButton : public TFlashVisualObject {
  public:
    // `advanced` selects DefineButton2 (the builders always ask for it); `trackAsMenu` is that
    // tag's TrackAsMenu.
    explicit TFlashButton(bool trackAsMenu = false, bool advanced = true);
    ~TFlashButton() override;
    TFlashButton(const TFlashButton&) = delete;
    TFlashButton& operator=(const TFlashButton&) = delete;

    // Copies the ID, the advanced flag, the button tag and the sound tag.
    void Assign(const TBasedSWFObject& source) override;
    // 3 for an advanced button, 1 otherwise.
    int MinVersion() const override;
    // The button tag, then a DefineButtonSound when any of its sounds is present.
    void WriteToStream(TBitsEngine& be) override;
    void ChangeOwner() override;
    // Also the tag's ButtonID.
    void SetCharacterID(uint16_t id) override;

    bool Advanced() const { return advanced_; }

    // ---- state records; States are ButtonState bits. The reference is valid until the next
    // record is added.
    TSWFButtonRecord& AddRecord(uint16_t characterID, uint8_t states, uint16_t depth);
    TSWFButtonRecord& AddShapeRecord(const TFlashVisualObject& shape, uint8_t states,
                                     uint16_t depth);
    TSWFButtonRecord& AddSpriteRecord(const TFlashSprite& sprite, uint8_t states, uint16_t depth);

    // ---- actions. The button has one action builder, pointed at the list asked for last: take
    // the builder for a condition and append to it before asking for another.
    TFlashActionScript& OnRelease();
    TFlashActionScript& OnRollOver();
    TFlashActionScript& OnRollOut();
    // The first condition list whose conditions include `condition` (one ButtonCondition bit); a
    // new one when there is none and `create` is set; nullptr otherwise, for anything but a single
    // condition and on a basic button. The reference may move when a list is added.
    TSWFButtonCondAction* CondActions(uint16_t condition, bool create);
    // Appends a condition list for `conditions` (ButtonCondition bits), with no key code.
    TSWFButtonCondAction& AddCondAction(uint16_t conditions);

    // ---- sounds
    // The start sound played on roll over, created and marked present on first use; the caller
    // sets its SoundID.
    TSWFStartSound& RollOverSound();
    TSWFDefineButtonSound& SoundTag() { return soundTag_; }

    TSWFBasedButton& ButtonTag() { return *buttonTag_; }
    const TSWFBasedButton& ButtonTag() const { return *buttonTag_; }

  private:
    // The DefineButton2 tag; throws SwfError on a basic button.
    TSWFDefineButton2& Button2(const char* operation);
    // Points the action builder at the list of the condition.
    TFlashActionScript& ConditionBuilder(uint16_t condition, const char* operation);
    TFlashActionScript& Builder(TSWFActionList& list);
    bool HasSound() const;

    bool advanced_;
    std::unique_ptr<TSWFBasedButton> buttonTag_;
    TSWFDefineButtonSound soundTag_;
    std::unique_ptr<TFlashActionScript> actions_;
    // The condition list the action builder points at (index), or -1; kept so that the builder
    // follows its list when the list vector grows.
    std::ptrdiff_t builderList_ = -1;
};

}  // namespace brv
