#pragma once
// One action as a line of text for listings: its name and its operands.
#include <string>

#include "swf/SWFAction.h"

namespace brv {

std::string DescribeAction(const TSWFAction& action);

}  // namespace brv
