#pragma once
// ActionConstantPool (0x88): the constant strings that pushes of type 8 and 9 refer to by index.
#include <string>
#include <vector>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionConstantPool : public TSWFAction5 {
  public:
    TSWFActionConstantPool() : TSWFAction5(0x88) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    std::vector<std::string> Constants;
};

}  // namespace brv
