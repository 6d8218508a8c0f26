#pragma once
// What ActionDefineFunction and ActionDefineFunction2 share: the function's name, its parameters
// and the size of its body, which follows the action; the size is given explicitly or filled from
// a marker at the body's end. The record is the name, the parameter count, the fields the class
// adds (ReadSettings), the parameters and the size.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFAction.h"
#include "swf/actions/SWFMarkerSlot.h"

namespace brv {

class TSWFOffsetMarker;

// Group: the version group of the action. TParam: std::string (a name) or TSWFFunctionParam (a
// register and a name); the source file instantiates both.
template <class Group, class TParam>
class TSWFFunctionAction : public Group {
  public:
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;
    std::vector<TSWFMarkerSlot*> MarkerSlots() override { return {&marker_}; }
    std::vector<TSWFMarkerTarget> MarkerTargets() override {
        return {{&marker_, CodeSize, false, nullptr, &StaticOffset}};
    }

    // Sets the size and StaticOffset.
    void SetCodeSize(uint16_t size) {
        CodeSize = size;
        StaticOffset = true;
    }
    // The marker at the end of the body, created on first use (a forward marker).
    TSWFOffsetMarker& Marker() { return marker_.GetOrCreate(); }
    TSWFOffsetMarker* FindMarker() const { return marker_.Get(); }
    // Refers to a marker placed elsewhere in the same list (e.g. a backward target).
    void SetMarker(TSWFOffsetMarker* marker) { marker_.Link(marker); }

    std::string FunctionName;
    std::vector<TParam> Params;
    uint16_t CodeSize = 0;
    bool StaticOffset = false;

  protected:
    explicit TSWFFunctionAction(uint8_t code);

    // Copies the name, the parameters and the size (the marker link is left to CopyActionList).
    void AssignFunction(const TSWFFunctionAction& source);
    // The fields a class adds between the parameter count and the parameters.
    virtual void ReadSettings(TBitsEngine&) {}
    virtual void WriteSettings(TBitsEngine&) const {}

  private:
    // The stored size with StaticOffset, else the marker's field, else 0.
    void WriteCodeSize(TBitsEngine& be) const;

    TSWFMarkerSlot marker_;
};

}  // namespace brv
