/*
 * Reads, writes and copies action lists for frame actions and for a sprite's init actions. Both
 * tags share ReadActions and the base write, and the init variant puts a sprite ID in front. All
 * access goes through actions_, whether the list is owned or the caller's.
 */
#include "swf/tags/SWFDoAction.h"

#include <algorithm>

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr int kDoActionVersion = 3;
}

void TSWFDoAction::Assign(const TBasedSWFObject& source) {
    TSWFObject::Assign(source);
    const auto& s = AssignSource<TSWFDoAction>(source);
    ParseActions = s.ParseActions;
    // Two tags can wrap the same list, and clearing it would then destroy the source before it is
    // copied.
    if (actions_ == s.actions_) {
        return;
    }
    actions_->clear();
    CopyActionList(*s.actions_, *actions_);
}

int TSWFDoAction::MinVersion() const {
    // A list that needs version 5 gives 5, while one that needs only 1 gives 3.
    return std::max(kDoActionVersion, ActionListMinVersion(*actions_));
}

void TSWFDoAction::SetReadOptions(int, bool parseActions) {
    ParseActions = parseActions;
}

void TSWFDoAction::ReadActions(TBitsEngine& be) {
    actions_->clear();
    if (ParseActions) {
        ReadActionList(be, *actions_, be.Remaining());
    } else if (be.Remaining() > 1) {
        auto raw = be.ReadBytes(be.Remaining());
        // The last byte is dropped because WriteTagBody adds it again: a body of 10 bytes keeps 9.
        actions_->push_back(std::make_unique<TSWFActionByteCode>(raw.first(raw.size() - 1)));
    }
}

void TSWFDoAction::ReadFromStream(TBitsEngine& be) {
    ReadActions(be);
}

void TSWFDoAction::WriteTagBody(TBitsEngine& be) {
    WriteActionList(be, *actions_);
    be.WriteByte(0);
}

std::string TSWFDoAction::Summary() const {
    return std::to_string(actions_->size()) + " actions";
}

void TSWFDoInitAction::Assign(const TBasedSWFObject& source) {
    TSWFDoAction::Assign(source);
    SpriteID = AssignSource<TSWFDoInitAction>(source).SpriteID;
}

void TSWFDoInitAction::ReadFromStream(TBitsEngine& be) {
    // The ID has to be taken first, since ReadActions consumes the rest of the body.
    SpriteID = be.ReadWord();
    ReadActions(be);
}

void TSWFDoInitAction::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(SpriteID);
    TSWFDoAction::WriteTagBody(be);
}

std::string TSWFDoInitAction::Summary() const {
    return "sprite " + std::to_string(SpriteID) + ", " + TSWFDoAction::Summary();
}

}  // namespace brv
