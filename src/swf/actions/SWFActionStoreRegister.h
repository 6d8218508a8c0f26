#pragma once
// ActionStoreRegister (0x87): copy the top of the stack into a register.
#include <cstdint>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionStoreRegister : public TSWFAction5 {
  public:
    TSWFActionStoreRegister() : TSWFAction5(0x87) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    uint8_t RegisterNumber = 0;
};

}  // namespace brv
