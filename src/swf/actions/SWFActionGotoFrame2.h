#pragma once
// ActionGotoFrame2 (0x9F): go to the frame taken from the stack, and play or stop there.
#include <cstdint>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionGotoFrame2 : public TSWFAction4 {
  public:
    TSWFActionGotoFrame2() : TSWFAction4(0x9F) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    bool PlayFlag = false;
    bool SceneBiasFlag = false;
    uint16_t SceneBias = 0;  // written and read only with SceneBiasFlag
};

}  // namespace brv
