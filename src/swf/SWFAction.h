#pragma once
// The root of the action records (the byte code of DoAction, DoInitAction, clip and button
// actions), the action list, and the raw byte-code block.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brv {

class TBitsEngine;

class TSWFAction {
  public:
    explicit TSWFAction(uint8_t code) : ActionCode(code) {}
    virtual ~TSWFAction() = default;

    // Copies every field from an action of the same class (here: Length).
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
    // A deep copy made through CreateActionByCode and Assign.
    std::unique_ptr<TSWFAction> Clone() const;

    uint8_t ActionCode;
    uint16_t Length = 0;
};

using TSWFActionList = std::vector<std::unique_ptr<TSWFAction>>;

// A block of action byte code kept as it stood (code 0xFE).
class TSWFActionByteCode : public TSWFAction {
  public:
    TSWFActionByteCode() : TSWFAction(0xFE) {}
    explicit TSWFActionByteCode(std::span<const uint8_t> data)
        : TSWFAction(0xFE), Data(data.begin(), data.end()) {}

    void Assign(const TSWFAction& source) override;
    int MinVersion() const override { return 4; }
    void WriteActionBody(TBitsEngine& be) override;
    size_t FullSize() const override { return Data.size(); }

    std::vector<uint8_t> Data;
};

// The action class for `code`, or nullptr for a code without a class.
std::unique_ptr<TSWFAction> CreateActionByCode(uint8_t code);
// Parses actions until an ActionEnd (consumed, not stored) or `size` bytes; places markers at
// jump targets.
void ReadActionList(TBitsEngine& be, TSWFActionList& list, size_t size);
// Writes every action in order (the caller adds the ActionEnd byte).
void WriteActionList(TBitsEngine& be, TSWFActionList& list);
// Recreates every action of `source` in `dest`, with markers re-linked to the copies.
void CopyActionList(const TSWFActionList& source, TSWFActionList& dest);
// The highest MinVersion of the list's actions (0 for an empty list).
int ActionListMinVersion(const TSWFActionList& list);
// True when the list already ends with an ActionEnd: an action of code 0, or a raw block whose
// last byte is 0.
bool ActionListEndsWithEnd(const TSWFActionList& list);

}  // namespace brv
