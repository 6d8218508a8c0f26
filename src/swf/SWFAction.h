#pragma once
// The root of the action records (the byte code of DoAction, DoInitAction, clip and button
// actions), the version groups, the action list, the raw byte-code block, and the list operations.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "swf/SwfError.h"

namespace brv {

class TBitsEngine;
class TSWFMarkerSlot;

// Where an offset or size of a parsed action points, for placing a marker there.
struct TSWFMarkerTarget {
    TSWFMarkerSlot* Slot;
    int32_t Offset;  // from the end of the action; 0 places nothing
    bool Backward;   // the marker's JumpToBack
    // "Try ", "Catch ", "Finally ": the marker's label is this and the number of the ActionTry.
    const char* BlockLabel = nullptr;
    // Set when the target cannot be placed, so that the action keeps the offset it was read with.
    bool* StaticOffset = nullptr;
};

class TSWFAction {
  public:
    explicit TSWFAction(uint8_t code) : ActionCode(code) {}
    virtual ~TSWFAction() = default;
    TSWFAction(const TSWFAction&) = delete;
    TSWFAction& operator=(const TSWFAction&) = delete;

    // Copies every field from an action of the same class (here: Length). Links to markers are not
    // copied: CopyActionList re-links them within the copied list.
    virtual void Assign(const TSWFAction& source);
    virtual int MinVersion() const { return 3; }
    // Reads the body of Length bytes; `be` covers at least the body.
    virtual void ReadFromStream(TBitsEngine& be);
    virtual void WriteActionBody(TBitsEngine& be);
    // Code, length and body (codes of 0x80 and above), or the code alone.
    virtual void WriteToStream(TBitsEngine& be);

    // Bytes the action takes in a block: 1 below 0x80, Length + 3 otherwise; markers 0, raw blocks
    // their bytes.
    virtual size_t FullSize() const;
    // A new, empty action of the same class.
    virtual std::unique_ptr<TSWFAction> CreateEmpty() const;
    // A deep copy made through CreateEmpty and Assign.
    std::unique_ptr<TSWFAction> Clone() const;

    // The links to markers that this action holds (jumps, blocks, function bodies).
    virtual std::vector<TSWFMarkerSlot*> MarkerSlots() { return {}; }
    std::vector<const TSWFMarkerSlot*> MarkerSlots() const;
    // The targets of the offsets and sizes read from a file.
    virtual std::vector<TSWFMarkerTarget> MarkerTargets() { return {}; }

    uint8_t ActionCode;
    uint16_t Length = 0;

  protected:
    // Position in the target stream where the last WriteToStream began.
    size_t writeStart_ = 0;
};

// The version groups: every action derives from the group of the SWF version that introduced it.
class TSWFAction4 : public TSWFAction {
  public:
    using TSWFAction::TSWFAction;
    int MinVersion() const override { return 4; }
};

class TSWFAction5 : public TSWFAction {
  public:
    using TSWFAction::TSWFAction;
    int MinVersion() const override { return 5; }
};

class TSWFAction6 : public TSWFAction {
  public:
    using TSWFAction::TSWFAction;
    int MinVersion() const override { return 6; }
};

class TSWFAction7 : public TSWFAction {
  public:
    using TSWFAction::TSWFAction;
    int MinVersion() const override { return 7; }
};

using TSWFActionList = std::vector<std::unique_ptr<TSWFAction>>;

// A block of action byte code kept as it stood (code 0xFE).
class TSWFActionByteCode : public TSWFAction4 {
  public:
    TSWFActionByteCode() : TSWFAction4(0xFE) {}
    explicit TSWFActionByteCode(std::span<const uint8_t> data)
        : TSWFAction4(0xFE), Data(data.begin(), data.end()) {}

    void Assign(const TSWFAction& source) override;
    void WriteActionBody(TBitsEngine& be) override;
    size_t FullSize() const override { return Data.size(); }

    std::vector<uint8_t> Data;
};

// "ActionPush" etc. for a code with a class, "Action 0x2E" otherwise.
std::string ActionName(uint8_t code);

// The source of an Assign, checked to be of the target's class.
template <class T>
const T& ActionSource(const TSWFAction& source) {
    const T* typed = dynamic_cast<const T*>(&source);
    if (typed == nullptr) {
        throw SwfError("cannot copy " + ActionName(source.ActionCode) + " into a " +
                       typeid(T).name());
    }
    return *typed;
}

// The action class for `code`, or nullptr for a code without a class.
std::unique_ptr<TSWFAction> CreateActionByCode(uint8_t code);
// Parses actions until an ActionEnd (consumed, not stored) or `size` bytes, whichever comes first;
// `be` advances over the bytes parsed. Places markers at jump targets. Throws SwfError for an
// action that runs past the block.
void ReadActionList(TBitsEngine& be, TSWFActionList& list, size_t size);
// Writes every action in order (the caller adds the ActionEnd byte).
void WriteActionList(TBitsEngine& be, TSWFActionList& list);
// Appends a copy of every action of `source` to `dest`, with markers re-linked to the copies.
void CopyActionList(const TSWFActionList& source, TSWFActionList& dest);
// The highest MinVersion of the list's actions (0 for an empty list).
int ActionListMinVersion(const TSWFActionList& list);
// True when the list already ends with an ActionEnd: an action of code 0, or a raw block whose
// last byte is 0.
bool ActionListEndsWithEnd(const TSWFActionList& list);

}  // namespace brv
