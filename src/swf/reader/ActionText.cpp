#include "swf/reader/ActionText.h"

#include <cstdio>

namespace brv {

std::string DescribeAction(const TSWFAction& action) {
    char text[32];
    std::snprintf(text, sizeof text, "Action 0x%02X", action.ActionCode);
    return text;
}

}  // namespace brv
