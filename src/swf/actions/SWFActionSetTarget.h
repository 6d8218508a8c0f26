#pragma once
// ActionSetTarget (0x8B): direct the following actions at a named clip.
#include <string>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionSetTarget : public TSWFAction {
  public:
    TSWFActionSetTarget() : TSWFAction(0x8B) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    std::string TargetName;
};

}  // namespace brv
