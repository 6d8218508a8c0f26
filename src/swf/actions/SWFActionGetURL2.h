#pragma once
// ActionGetURL2 (0x9A): open a URL or load a movie or variables, with URL and target taken from
// the stack.
#include <cstdint>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionGetURL2 : public TSWFAction4 {
  public:
    TSWFActionGetURL2() : TSWFAction4(0x9A) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    uint8_t SendVarsMethod = 0;  // 0 none, 1 GET, 2 POST
    bool LoadTargetFlag = false;
    bool LoadVariablesFlag = false;
};

}  // namespace brv
