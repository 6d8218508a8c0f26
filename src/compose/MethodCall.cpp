/*
 * Compiles method calls and member assignments into pushes for the stack machine that runs
 * ActionScript. Both functions walk the object path in the same way, and a path of one name
 * addresses that variable itself. The path must hold at least one name, because its front is read
 * without a test.
 */
#include "compose/MethodCall.h"

#include <vector>

#include "flash/FlashActionScript.h"

namespace brv {

void AppendMethodCall(TFlashActionScript& script, const std::vector<std::string>& path,
                      const std::string& method, std::initializer_list<TPushValue> arguments) {
    // Copied so that it can be walked backwards: arguments (a, b) are pushed as b, a and then the
    // count 2, which leaves the first argument nearest the top.
    std::vector<TPushValue> reversed(arguments.begin(), arguments.end());
    for (auto value = reversed.rbegin(); value != reversed.rend(); ++value) {
        script.Push(*value);
    }
    script.Push(static_cast<int32_t>(arguments.size()));
    script.Push(path.front().c_str());
    script.GetVariable();
    for (size_t i = 1; i < path.size(); ++i) {
        script.Push(path[i].c_str());
        script.GetMember();
    }
    script.Push(method.c_str());
    script.CallMethod();
    script.Pop();
}

void AppendSetMember(TFlashActionScript& script, const std::vector<std::string>& path,
                     const std::string& member, const TPushValue& value) {
    script.Push(path.front().c_str());
    script.GetVariable();
    for (size_t i = 1; i < path.size(); ++i) {
        script.Push(path[i].c_str());
        script.GetMember();
    }
    script.Push(member.c_str());
    script.Push(value);
    script.SetMember();
}

}  // namespace brv
