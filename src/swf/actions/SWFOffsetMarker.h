#pragma once
// Offset markers: pseudo-actions (code 0xFF, no bytes of their own) that stand in an action list
// at a jump target or at the end of a block, and fill the offset and size fields that refer to
// them while the list is written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "swf/SWFAction.h"
#include "swf/actions/SWFMarkerSlot.h"

namespace brv {

class TSWFOffsetMarker : public TSWFAction {
  public:
    TSWFOffsetMarker();
    ~TSWFOffsetMarker() override;

    // Copies Label, JumpToBack and SizeOffset.
    void Assign(const TSWFAction& source) override;
    // Records the marker's position and fills the fields that wait for it.
    void WriteActionBody(TBitsEngine& be) override;
    size_t FullSize() const override { return 0; }
    std::unique_ptr<TSWFAction> CreateEmpty() const override;

    // Width of the fields the marker fills: 4 when SizeOffset is 4, else 2.
    int FieldWidth() const { return SizeOffset == 4 ? 4 : 2; }
    // The field at `fieldPosition` of the target stream gets, when the marker is written, the
    // distance from `basePosition` to the marker.
    void AddPendingField(size_t fieldPosition, size_t basePosition);
    // Forgets the positions of an earlier write (called before a list is written).
    void ResetWritePass();
    // True when the marker has been written since the last reset; WrittenAt is then its position.
    bool WasWritten() const { return written_; }
    size_t WrittenAt() const { return writtenAt_; }

    // The slot that created the marker and still owns it; nullptr once it is in a list.
    TSWFMarkerSlot* Holder() const { return holder_; }
    // Expires when the marker is destroyed.
    std::weak_ptr<TSWFOffsetMarker* const> Anchor() const { return anchor_; }

    std::string Label;
    // The marker stands before the action that refers to it.
    bool JumpToBack = true;
    // The marker has been written or inserted into a list.
    bool Placed = false;
    // Width in bytes of the offset field the marker fills: 2, or 4.
    int SizeOffset = 2;
    // Where the referring action's offset field is.
    size_t JumpPosition = 0;
    // Where the marker was written, or for a forward reference where the field waits to be filled.
    size_t StartPosition = 0;

  protected:
    // The position a pending field's distance is measured from.
    virtual size_t BasePosition(size_t pendingBase) const { return pendingBase; }

  private:
    friend class TSWFMarkerSlot;

    struct TPendingField {
        size_t Position;
        size_t Base;
        int Width;
    };

    std::vector<TPendingField> pending_;
    bool written_ = false;
    size_t writtenAt_ = 0;
    TSWFMarkerSlot* holder_ = nullptr;
    std::shared_ptr<TSWFOffsetMarker* const> anchor_;
};

// A marker at the end of a block of ActionTry. Its size is measured from the marker of the
// preceding block (the try block for the catch block; the catch or try block for the finally
// block), or from the end of the ActionTry when there is none.
class TSWFTryOffsetMarker : public TSWFOffsetMarker {
  public:
    TSWFTryOffsetMarker();

    std::unique_ptr<TSWFAction> CreateEmpty() const override;
    std::vector<TSWFMarkerSlot*> MarkerSlots() override { return {&PreviousBlock}; }

    TSWFMarkerSlot PreviousBlock;

  protected:
    size_t BasePosition(size_t pendingBase) const override;
};

// A marker for the end of a block that follows its action (JumpToBack off): the slot factory of
// With and the function definitions.
std::unique_ptr<TSWFOffsetMarker> NewForwardMarker();

// Appends `marker` at the end of `list` and returns it. A marker still held by the action that
// created it moves into the list; nullptr appends a new marker. JumpToBack := `backward`.
TSWFOffsetMarker& PlaceMarker(TSWFActionList& list, TSWFOffsetMarker* marker, bool backward);

// Writes an offset field filled by `marker`, at the current position of `body`, the body writer
// of an action that begins at `actionStart` of the target stream: for a marker written earlier
// (JumpToBack) the negative distance from the end of the field back to it, otherwise a
// placeholder of zeros that the marker fills when it is written.
void WriteMarkerField(TBitsEngine& body, size_t actionStart, TSWFOffsetMarker& marker);

}  // namespace brv
