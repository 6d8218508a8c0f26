#pragma once
// ActionWaitForFrame2 (0x8D): like WaitForFrame with the frame taken from the stack. Its body is
// the skip count (one byte), kept and written back as read.
#include <cstdint>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionWaitForFrame2 : public TSWFAction4 {
  public:
    TSWFActionWaitForFrame2() : TSWFAction4(0x8D) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    uint8_t SkipCount = 0;
};

}  // namespace brv
