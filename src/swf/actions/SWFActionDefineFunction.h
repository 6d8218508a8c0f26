#pragma once
// ActionDefineFunction (0x9B): a function's name, its parameter names and the size of its body,
// which follows the action; the size is given explicitly or filled from a marker at the body's
// end.
#include <string>

#include "swf/SWFAction.h"
#include "swf/actions/SWFFunctionAction.h"

namespace brv {

class TSWFActionDefineFunction : public TSWFFunctionAction<TSWFAction5, std::string> {
  public:
    TSWFActionDefineFunction();

    void Assign(const TSWFAction& source) override;
};

}  // namespace brv
