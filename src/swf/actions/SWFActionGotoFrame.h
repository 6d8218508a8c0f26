#pragma once
// ActionGotoFrame (0x81): go to a frame by its number (from 0).
#include <cstdint>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionGotoFrame : public TSWFAction {
  public:
    TSWFActionGotoFrame() : TSWFAction(0x81) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    uint16_t Frame = 0;
};

}  // namespace brv
