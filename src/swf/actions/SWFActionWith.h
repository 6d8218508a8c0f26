#pragma once
// ActionWith (0x94): the size of the block that follows it, given explicitly or filled from a
// marker at the block's end.
#include <cstdint>

#include "swf/SWFAction.h"
#include "swf/actions/SWFMarkerSlot.h"

namespace brv {

class TSWFActionWith : public TSWFAction5 {
  public:
    TSWFActionWith();

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;
    std::vector<TSWFMarkerSlot*> MarkerSlots() override { return {&marker_}; }
    std::vector<TSWFMarkerTarget> MarkerTargets() override {
        return {{&marker_, Size, false, nullptr, &StaticOffset}};
    }

    // Sets the size and StaticOffset.
    void SetSize(uint16_t size);
    // The marker at the end of the block, created on first use (a forward marker).
    TSWFOffsetMarker& Marker() { return marker_.GetOrCreate(); }
    TSWFOffsetMarker* FindMarker() const { return marker_.Get(); }
    // Refers to a marker placed elsewhere in the same list (e.g. a backward target).
    void SetMarker(TSWFOffsetMarker* marker) { marker_.Link(marker); }

    uint16_t Size = 0;
    bool StaticOffset = false;

  private:
    TSWFMarkerSlot marker_;
};

}  // namespace brv
