/*
 * Keeps a button's tag, its optional sound tag and one shared action builder in step. The advanced
 * flag picks the tag class at construction or in Assign, and the casts in the code rely on the two
 * agreeing. A request for a condition's actions finds or adds its list in the tag, notes the
 * list's index in builderList_ and points the builder there. The index matters because adding a
 * list can move the others in memory. Writing emits the button tag first and then the sounds.
 */
#include "flash/FlashButton.h"

#include <array>
#include <bit>
#include <string>

#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashSprite.h"
#include "swf/SwfError.h"
#include "swf/chars/buttons/SWFDefineButton.h"
#include "swf/chars/buttons/SWFDefineButton2.h"

namespace brv {

namespace {

constexpr int kAdvancedButtonVersion = 3;
constexpr int kBasicButtonVersion = 1;
constexpr uint16_t kLastCondition = ButtonCondition::OverDownToIdle;

constexpr std::array kSoundEvents = {
    TButtonSoundEvent::OverUpToIdle, TButtonSoundEvent::IdleToOverUp,
    TButtonSoundEvent::OverUpToOverDown, TButtonSoundEvent::OverDownToOverUp};

std::unique_ptr<TSWFBasedButton> NewButtonTag(bool advanced) {
    if (advanced) {
        return std::make_unique<TSWFDefineButton2>();
    }
    return std::make_unique<TSWFDefineButton>();
}

}  // namespace

// trackAsMenu has no effect on a basic button, whose tag has no such field set here.
TFlashButton::TFlashButton(bool trackAsMenu, bool advanced)
    : advanced_(advanced), buttonTag_(NewButtonTag(advanced)) {
    if (advanced) {
        static_cast<TSWFDefineButton2&>(*buttonTag_).TrackAsMenu = trackAsMenu;
    }
}

TFlashButton::~TFlashButton() = default;

void TFlashButton::Assign(const TBasedSWFObject& source) {
    const auto& typed = AssignSource<TFlashButton>(source);
    if (&typed == this) {
        return;
    }
    advanced_ = typed.advanced_;
    // A new tag is made instead of reusing the old one, because the source may be of the other
    // kind.
    buttonTag_ = NewButtonTag(advanced_);
    buttonTag_->Assign(*typed.buttonTag_);
    soundTag_.Assign(typed.soundTag_);
    // The builder pointed into the tag replaced above, so it is dropped with its index. References
    // obtained earlier from OnRelease and the like are invalid from here on; the next request
    // makes a new builder.
    actions_.reset();
    builderList_ = -1;
    TFlashVisualObject::Assign(source);
}

int TFlashButton::MinVersion() const {
    return advanced_ ? kAdvancedButtonVersion : kBasicButtonVersion;
}

void TFlashButton::ChangeOwner() {
    // The builder stores an owner of its own and has to be told. If there is none yet, Builder()
    // passes the current owner when it makes one.
    if (actions_) {
        actions_->SetOwner(Owner());
    }
}

void TFlashButton::SetCharacterID(uint16_t id) {
    TFlashVisualObject::SetCharacterID(id);
    buttonTag_->ButtonID = id;
}

bool TFlashButton::HasSound() const {
    for (TButtonSoundEvent event : kSoundEvents) {
        if (soundTag_.FindSound(event) != nullptr) {
            return true;
        }
    }
    return false;
}

void TFlashButton::WriteToStream(TBitsEngine& be) {
    buttonTag_->ButtonID = CharacterID();
    buttonTag_->WriteToStream(be);
    if (HasSound()) {
        // SetCharacterID updates only the button tag, so the sound tag gets its ID here, just
        // before it is written.
        soundTag_.ButtonID = CharacterID();
        soundTag_.WriteToStream(be);
    }
}

TSWFButtonRecord& TFlashButton::AddRecord(uint16_t characterID, uint8_t states, uint16_t depth) {
    TSWFButtonRecord& record = buttonTag_->ButtonRecords.emplace_back();
    record.CharacterID = characterID;
    record.States = states;
    record.PlaceDepth = depth;
    if (advanced_) {
        // Called for its effect on the record, not for its result: records of a DefineButton2
        // carry a colour transform, those of a DefineButton do not.
        record.ColorTransform();
    }
    return record;
}

TSWFButtonRecord& TFlashButton::AddShapeRecord(const TFlashVisualObject& shape, uint8_t states,
                                               uint16_t depth) {
    // The ID is copied now; if the shape's ID changes later, the record keeps the old one.
    return AddRecord(shape.CharacterID(), states, depth);
}

TSWFButtonRecord& TFlashButton::AddSpriteRecord(const TFlashSprite& sprite, uint8_t states,
                                                uint16_t depth) {
    return AddRecord(sprite.CharacterID(), states, depth);
}

TSWFDefineButton2& TFlashButton::Button2(const char* operation) {
    if (!advanced_) {
        throw SwfError(std::string(operation) + " of button " + std::to_string(CharacterID()) +
                       ": a basic (DefineButton) button has only release actions");
    }
    return static_cast<TSWFDefineButton2&>(*buttonTag_);
}

TSWFButtonCondAction* TFlashButton::CondActions(uint16_t condition, bool create) {
    // Zero and combined bits are turned away: 1 passes the single-bit test, 0 and 3 do not.
    if (!advanced_ || !std::has_single_bit(condition) || condition > kLastCondition) {
        return nullptr;
    }
    for (TSWFButtonCondAction& list : Button2("CondActions").CondActions) {
        // A list that serves several conditions matches any one of them, so actions appended for
        // one condition also run for the others in that list.
        if ((list.Conditions & condition) != 0) {
            return &list;
        }
    }
    return create ? &AddCondAction(condition) : nullptr;
}

// Adds a list even if one for the same conditions exists; CondActions then keeps finding the
// earlier one. The builder stays on its old list and is not turned to the new one.
TSWFButtonCondAction& TFlashButton::AddCondAction(uint16_t conditions) {
    auto& lists = Button2("AddCondAction").CondActions;
    TSWFButtonCondAction& added = lists.emplace_back();
    added.Conditions = conditions;
    // The lists may have moved: the builder follows the one it points at.
    if (actions_ && builderList_ >= 0) {
        actions_->SetActionList(lists[static_cast<size_t>(builderList_)].Actions);
    }
    return lists.back();
}

// Each call returns the same builder object, so a reference kept from OnRollOver() appends to the
// roll-out list once OnRollOut() has been called.
TFlashActionScript& TFlashButton::Builder(TSWFActionList& list) {
    if (!actions_) {
        actions_ = std::make_unique<TFlashActionScript>(Owner(), list);
    } else {
        actions_->SetActionList(list);
    }
    return *actions_;
}

TFlashActionScript& TFlashButton::ConditionBuilder(uint16_t condition, const char* operation) {
    // This throws on a basic button, which keeps the null result of CondActions for such buttons
    // from being dereferenced below.
    auto& lists = Button2(operation).CondActions;
    TSWFButtonCondAction* list = CondActions(condition, true);
    // The index is taken only after CondActions, which may have added a list and moved the array
    // that data() points to.
    builderList_ = list - lists.data();
    return Builder(list->Actions);
}

TFlashActionScript& TFlashButton::OnRelease() {
    if (!advanced_) {
        // A basic button's list is not part of the condition lists, so there is no index to
        // follow.
        builderList_ = -1;
        return Builder(buttonTag_->Actions);
    }
    return ConditionBuilder(ButtonCondition::OverDownToOverUp, "OnRelease");
}

TFlashActionScript& TFlashButton::OnRollOver() {
    return ConditionBuilder(ButtonCondition::IdleToOverUp, "OnRollOver");
}

TFlashActionScript& TFlashButton::OnRollOut() {
    return ConditionBuilder(ButtonCondition::OverUpToIdle, "OnRollOut");
}

TSWFStartSound& TFlashButton::RollOverSound() {
    return soundTag_.Sound(TButtonSoundEvent::IdleToOverUp);
}

// ---- the movie's buttons

TFlashButton* TFlashMovie::AddButton(bool trackAsMenu, bool advanced) {
    auto* button = AddCharacter<TFlashButton>(trackAsMenu, advanced);
    // Buttons lists the buttons in the order they were added.
    Buttons.push_back(button);
    return button;
}

}  // namespace brv
