#pragma once
// ActionGetURL (0x83): open a URL in a target window or level.
#include <string>

#include "swf/SWFAction.h"

namespace brv {

class TSWFActionGetUrl : public TSWFAction {
  public:
    TSWFActionGetUrl() : TSWFAction(0x83) {}

    void Assign(const TSWFAction& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteActionBody(TBitsEngine& be) override;

    std::string URL;  // UTF-8
    std::string Target;
};

}  // namespace brv
