#pragma once
// ActionJump (0x99) and ActionIf (0x9D): a signed branch offset from the end of the action, given
// explicitly or filled from a marker at the target.
#include <cstdint>

#include "swf/SWFAction.h"
#include "swf/actions/SWFMarkerSlot.h"

namespace brv {

class TSWFActionJump : public TSWFAction4 {
  public:
    TSWFActionJump() : TSWFActionJump(0x99) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;
    std::vector<TSWFMarkerSlot*> MarkerSlots() override { return {&marker_}; }
    std::vector<TSWFMarkerTarget> MarkerTargets() override {
        return {{&marker_, BranchOffset, BranchOffset < 0, nullptr, &StaticOffset}};
    }

    // Sets the offset and StaticOffset, so that the marker is no longer used.
    void SetBranchOffset(int16_t offset);
    // The marker of the target, created on first use.
    TSWFOffsetMarker& Marker() { return marker_.GetOrCreate(); }
    // The marker, or nullptr when there is none.
    TSWFOffsetMarker* FindMarker() const { return marker_.Get(); }
    // Refers to a marker placed elsewhere in the same list (e.g. a backward target).
    void SetMarker(TSWFOffsetMarker* marker) { marker_.Link(marker); }

    int16_t BranchOffset = 0;
    bool StaticOffset = false;

  protected:
    explicit TSWFActionJump(uint8_t code) : TSWFAction4(code) {}

  private:
    TSWFMarkerSlot marker_;
};

class TSWFActionIf : public TSWFActionJump {
  public:
    TSWFActionIf() : TSWFActionJump(0x9D) {}
};

}  // namespace brv
