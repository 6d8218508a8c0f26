#pragma once
// ActionWaitForFrame (0x8A): skip SkipCount actions unless the frame is loaded.
#include <cstdint>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionWaitForFrame : public TSWFAction {
  public:
    TSWFActionWaitForFrame() : TSWFAction(0x8A) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    uint16_t Frame = 0;
    uint8_t SkipCount = 0;
};

}  // namespace brv
