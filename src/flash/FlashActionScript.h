#pragma once
// TFlashActionScript: the assembler for action byte code. Each operation appends one action to
// the end of its list, in the order the player runs them. Pushed values are typed by their kind
// and merged into a directly preceding push; jumps reach their targets through offset markers.
//
// The same builder fills the frame actions of the movie and of sprites (it then owns its list) and
// the condition actions of buttons (it then fills a list of the button tag that it does not own).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "flash/FlashObject.h"
#include "swf/SWFAction.h"
#include "swf/actions/SWFPushValue.h"

namespace brv {

class TSWFActionIf;
class TSWFActionPush;
class TSWFOffsetMarker;

class TFlashActionScript : public TFlashObject {
  public:
    // A builder with a new list of its own.
    explicit TFlashActionScript(TFlashMovie* owner = nullptr);
    // A builder that appends to the caller's list, which must outlive it and is not freed with it.
    TFlashActionScript(TFlashMovie* owner, TSWFActionList& list);
    ~TFlashActionScript() override;
    TFlashActionScript(const TFlashActionScript&) = delete;
    TFlashActionScript& operator=(const TFlashActionScript&) = delete;

    // Appends a copy of every action of the source (markers re-linked within the copies). A
    // builder that wraps a foreign list gets a list of its own first when the source owns one.
    void Assign(const TBasedSWFObject& source) override;
    // 1 for an empty list, else the highest MinVersion of its actions.
    int MinVersion() const override;
    // The list as one DoAction tag (the list stays with the builder).
    void WriteToStream(TBitsEngine& be) override;

    // Points the builder at another list that it does not own; a list it owned is freed.
    void SetActionList(TSWFActionList& list);
    TSWFActionList& ActionList() { return *list_; }
    const TSWFActionList& ActionList() const { return *list_; }
    bool OwnsList() const { return ownList_ != nullptr; }
    // The action at `index`, or nullptr outside the list.
    TSWFAction* Action(size_t index) const;
    size_t Count() const { return list_->size(); }

    // ---- one action each
    void Add2();
    void CallMethod();
    void GetMember();
    // `url` UTF-8; `target` a window or level such as "_blank".
    void GetUrl(const std::string& url, const std::string& target);
    void GetVariable();
    // SceneBiasFlag is set exactly when `sceneBias` is not 0.
    void GotoFrame2(bool play, uint16_t sceneBias);
    // Pushes `frame` (1 = the first frame) and goes there playing.
    void GotoAndPlay(uint16_t frame);
    void Greater();
    void Less2();
    void Multiply();
    void Not();
    void Pop();
    void SetMember();
    void SetVariable();
    void Stop();
    void Subtract();
    // The new ActionIf: take its Marker(), append the actions to skip, then PlaceMarker(marker).
    TSWFActionIf& If();

    // ---- values and jump targets
    // Pushes a value typed by its kind; appended to the last action when that is a push. Returns
    // the push that received it.
    TSWFActionPush& Push(TPushValue value);
    TSWFActionPush& Push(const char* text) { return Push(TPushValue(std::string(text))); }
    TSWFActionPush& Push(std::nullptr_t) { return Push(TPushValue(nullptr)); }
    // Numbers and booleans keep their own kind (without this, 0 would read as a null pointer
    // and false or 1.5 as an int).
    template <class T>
    requires std::is_arithmetic_v<T> TSWFActionPush& Push(T value) {
        return Push(TPushValue(value));
    }
    TSWFActionPush& PushValues(std::span<const TPushValue> values);
    TSWFActionPush& PushValues(std::initializer_list<TPushValue> values) {
        return PushValues(std::span<const TPushValue>(values.begin(), values.size()));
    }
    // Puts a jump target at the end of the list. With a marker (a jump's, not yet in a list) that
    // marker is placed with `backward` as its direction; without one a new backward marker is
    // placed (a target that its jump follows).
    TSWFOffsetMarker& PlaceMarker(TSWFOffsetMarker* marker = nullptr, bool backward = true);

  private:
    template <class T>
    T& Append();
    // The push at the end of the list, appended when the last action is something else.
    TSWFActionPush& TrailingPush();

    std::unique_ptr<TSWFActionList> ownList_;
    TSWFActionList* list_;
};

}  // namespace brv
