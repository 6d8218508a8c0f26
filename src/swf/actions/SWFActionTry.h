#pragma once
// ActionTry (0x8F): a try block followed by an optional catch block and an optional finally
// block. The three block sizes are given explicitly or measured by the markers at the blocks'
// ends.
#include <cstdint>
#include <string>

#include "swf/SWFAction.h"
#include "swf/actions/SWFMarkerSlot.h"

namespace brv {

class TSWFTryOffsetMarker;

class TSWFActionTry : public TSWFAction7 {
  public:
    TSWFActionTry();

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;
    // Writes the action, then leaves the size fields to the block markers.
    void WriteToStream(TBitsEngine& be) override;
    std::vector<TSWFMarkerSlot*> MarkerSlots() override {
        return {&tryMarker_, &catchMarker_, &finallyMarker_};
    }
    // The ends of the try block and of the catch and finally blocks that are present.
    std::vector<TSWFMarkerTarget> MarkerTargets() override;

    // Each sets its size and StaticOffset.
    void SetTrySize(uint16_t size);
    void SetCatchSize(uint16_t size);
    void SetFinallySize(uint16_t size);

    // The markers at the ends of the blocks, each created on first use.
    TSWFTryOffsetMarker& TryMarker();
    TSWFTryOffsetMarker& CatchMarker();
    TSWFTryOffsetMarker& FinallyMarker();

    bool CatchBlock = false;
    bool FinallyBlock = false;
    bool CatchInRegister = false;
    std::string CatchName;
    uint8_t CatchRegister = 0;
    uint16_t TrySize = 0;
    uint16_t CatchSize = 0;
    uint16_t FinallySize = 0;
    bool StaticOffset = false;

  private:
    TSWFTryOffsetMarker* Find(const TSWFMarkerSlot& slot) const;
    // The slot's block marker, created when there is none.
    TSWFTryOffsetMarker& Ensure(TSWFMarkerSlot& slot);
    // Points each block's marker at the marker of the block before it.
    void LinkBlockMarkers();

    TSWFMarkerSlot tryMarker_;
    TSWFMarkerSlot catchMarker_;
    TSWFMarkerSlot finallyMarker_;
};

}  // namespace brv
