#pragma once
// ActionDefineFunction (0x9B): a function's name, its parameter names and the size of its body,
// which follows the action; the size is given explicitly or filled from a marker at the body's
// end.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFAction.h"
#include "swf/actions/SWFMarkerSlot.h"

namespace brv {

class TSWFActionDefineFunction : public TSWFAction5 {
  public:
    TSWFActionDefineFunction();

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;
    std::vector<TSWFMarkerSlot*> MarkerSlots() override { return {&marker_}; }
    std::vector<TSWFMarkerTarget> MarkerTargets() override {
        return {{&marker_, CodeSize, false, nullptr, &StaticOffset}};
    }

    // Sets the size and StaticOffset.
    void SetCodeSize(uint16_t size);
    // The marker at the end of the body, created on first use (a forward marker).
    TSWFOffsetMarker& Marker() { return marker_.GetOrCreate(); }
    TSWFOffsetMarker* FindMarker() const { return marker_.Get(); }
    // Refers to a marker placed elsewhere in the same list (e.g. a backward target).
    void SetMarker(TSWFOffsetMarker* marker) { marker_.Link(marker); }

    std::string FunctionName;
    std::vector<std::string> Params;
    uint16_t CodeSize = 0;
    bool StaticOffset = false;

  private:
    TSWFMarkerSlot marker_;
};

// Writes the CodeSize field of a function definition: the stored size with StaticOffset, else
// the marker's field, else 0.
void WriteCodeSize(TBitsEngine& be, size_t actionStart, uint16_t codeSize, bool staticOffset,
                   TSWFOffsetMarker* marker);

}  // namespace brv
