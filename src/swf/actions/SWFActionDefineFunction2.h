#pragma once
// ActionDefineFunction2 (0x8E): a function with registers, preload and suppress flags, parameters
// bound to registers, and the size of its body (explicit or from a marker at the body's end).
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFAction.h"
#include "swf/actions/SWFMarkerSlot.h"

namespace brv {

struct TSWFFunctionParam {
    uint8_t Register = 0;  // 0: the parameter is a named variable, not a register
    std::string Name;
    bool operator==(const TSWFFunctionParam&) const = default;
};

class TSWFActionDefineFunction2 : public TSWFAction7 {
  public:
    TSWFActionDefineFunction2();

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
    uint8_t RegisterCount = 0;
    bool PreloadParent = false;
    bool PreloadRoot = false;
    bool SuppressSuper = false;
    bool PreloadSuper = false;
    bool SuppressArguments = false;
    bool PreloadArguments = false;
    bool SuppressThis = false;
    bool PreloadThis = false;
    bool PreloadGlobal = false;
    std::vector<TSWFFunctionParam> Params;
    uint16_t CodeSize = 0;
    bool StaticOffset = false;

  private:
    uint8_t FlagByte() const;
    void SetFlagByte(uint8_t flags);

    TSWFMarkerSlot marker_;
};

}  // namespace brv
