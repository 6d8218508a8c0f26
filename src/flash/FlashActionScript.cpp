/*
 * Appends action records to a list and writes that list as one tag. Every operation goes through
 * list_; ownList_ is set only while the builder holds a list it made itself, so OwnsList() tells
 * the two cases apart. The single-action methods go through Append, while pushed values go through
 * TrailingPush, which reuses a push at the end of the list. Call order is therefore the order of
 * the byte code, and a value must be pushed before the action that consumes it.
 */
#include "flash/FlashActionScript.h"

#include <algorithm>

#include "flash/FlashMovie.h"
#include "swf/actions/SWFActions.h"
#include "swf/tags/SWFDoAction.h"

namespace brv {

namespace {
// The lowest version of an action builder, also when it holds no action.
constexpr int kEmptyListVersion = 1;
}  // namespace

// ownList_ is declared before list_, so it is already built when list_ takes its address; swapping
// the members would break this.
TFlashActionScript::TFlashActionScript(TFlashMovie* owner)
    : ownList_(std::make_unique<TSWFActionList>()), list_(ownList_.get()) {
    SetOwner(owner);
}

TFlashActionScript::TFlashActionScript(TFlashMovie* owner, TSWFActionList& list) : list_(&list) {
    SetOwner(owner);
}

TFlashActionScript::~TFlashActionScript() = default;

void TFlashActionScript::Assign(const TBasedSWFObject& source) {
    const auto& typed = AssignSource<TFlashActionScript>(source);
    if (&typed == this) {
        return;
    }
    // A builder that wraps a foreign list and copies from another wrapper keeps its list, so the
    // copies land in that foreign list.
    if (typed.OwnsList() && !OwnsList()) {
        ownList_ = std::make_unique<TSWFActionList>();
        list_ = ownList_.get();
    }
    CopyActionList(typed.ActionList(), *list_);
}

int TFlashActionScript::MinVersion() const {
    return std::max(kEmptyListVersion, ActionListMinVersion(*list_));
}

void TFlashActionScript::WriteToStream(TBitsEngine& be) {
    TSWFDoAction(*list_).WriteToStream(be);
}

void TFlashActionScript::SetActionList(TSWFActionList& list) {
    // Passing the builder its own list must change nothing: the reset below would otherwise free
    // the very list that list_ points at.
    if (&list == list_) {
        return;
    }
    list_ = &list;
    ownList_.reset();
}

TSWFAction* TFlashActionScript::Action(size_t index) const {
    return index < list_->size() ? (*list_)[index].get() : nullptr;
}

template <class T>
T& TFlashActionScript::Append() {
    auto action = std::make_unique<T>();
    // The list holds pointers, so this reference stays valid after the move and while the list
    // grows.
    T& appended = *action;
    list_->push_back(std::move(action));
    return appended;
}

void TFlashActionScript::Add2() {
    Append<TSWFActionAdd2>();
}

void TFlashActionScript::CallMethod() {
    Append<TSWFActionCallMethod>();
}

void TFlashActionScript::GetMember() {
    Append<TSWFActionGetMember>();
}

void TFlashActionScript::GetUrl(const std::string& url, const std::string& target) {
    auto& action = Append<TSWFActionGetUrl>();
    action.URL = url;
    action.Target = target;
}

void TFlashActionScript::GetVariable() {
    Append<TSWFActionGetVariable>();
}

void TFlashActionScript::GotoFrame2(bool play, uint16_t sceneBias) {
    auto& action = Append<TSWFActionGotoFrame2>();
    action.PlayFlag = play;
    action.SceneBiasFlag = sceneBias != 0;
    action.SceneBias = sceneBias;
}

// GotoFrame2 takes its frame from the stack, so the push comes first. After Push(5),
// GotoAndPlay(3) extends that push to 5, 3 and adds one action, not two.
void TFlashActionScript::GotoAndPlay(uint16_t frame) {
    Push(TPushValue(frame));
    GotoFrame2(true, 0);
}

void TFlashActionScript::Greater() {
    Append<TSWFActionGreater>();
}

void TFlashActionScript::Less2() {
    Append<TSWFActionLess2>();
}

void TFlashActionScript::Multiply() {
    Append<TSWFActionMultiply>();
}

void TFlashActionScript::Not() {
    Append<TSWFActionNot>();
}

void TFlashActionScript::Pop() {
    Append<TSWFActionPop>();
}

void TFlashActionScript::SetMember() {
    Append<TSWFActionSetMember>();
}

void TFlashActionScript::SetVariable() {
    Append<TSWFActionSetVariable>();
}

void TFlashActionScript::Stop() {
    Append<TSWFActionStop>();
}

void TFlashActionScript::Subtract() {
    Append<TSWFActionSubtract>();
}

TSWFActionIf& TFlashActionScript::If() {
    return Append<TSWFActionIf>();
}

// Only the very last entry counts. A marker placed after a push ends the merging, so values pushed
// behind a jump target stay behind it.
TSWFActionPush& TFlashActionScript::TrailingPush() {
    if (!list_->empty()) {
        if (auto* push = dynamic_cast<TSWFActionPush*>(list_->back().get())) {
            return *push;
        }
    }
    return Append<TSWFActionPush>();
}

TSWFActionPush& TFlashActionScript::Push(TPushValue value) {
    TSWFActionPush& push = TrailingPush();
    push.AddValue(std::move(value));
    return push;
}

// An empty span still appends an empty push when the list does not already end in one.
TSWFActionPush& TFlashActionScript::PushValues(std::span<const TPushValue> values) {
    TSWFActionPush& push = TrailingPush();
    for (const TPushValue& value : values) {
        push.AddValue(value);
    }
    return push;
}

TSWFOffsetMarker& TFlashActionScript::PlaceMarker(TSWFOffsetMarker* marker, bool backward) {
    // Without a marker the direction is backward even if the caller passed false.
    return brv::PlaceMarker(*list_, marker, marker == nullptr || backward);
}

// ---- the movie's frame actions

TFlashActionScript& TFlashMovie::FrameActions() {
    // The builder is made on first use, so a null frameActions_ means that no frame actions were
    // asked for.
    if (!frameActions_) {
        frameActions_ = std::make_unique<TFlashActionScript>(this);
    }
    return static_cast<TFlashActionScript&>(*frameActions_);
}

}  // namespace brv
