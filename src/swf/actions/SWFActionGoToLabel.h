#pragma once
// ActionGoToLabel (0x8C): go to the frame with a label.
#include <string>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionGoToLabel : public TSWFAction {
  public:
    TSWFActionGoToLabel() : TSWFAction(0x8C) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    std::string Label;
};

}  // namespace brv
