#pragma once
// A parameter of ActionDefineFunction2: its name and the register it is bound to.
#include <cstdint>
#include <string>

namespace brv {

struct TSWFFunctionParam {
    uint8_t Register = 0;  // 0: the parameter is a named variable, not a register
    std::string Name;
    bool operator==(const TSWFFunctionParam&) const = default;
};

}  // namespace brv
