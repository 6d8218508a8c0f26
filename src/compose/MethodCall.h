#pragma once
// Appends the actions of a method call on an object path, such as
// this.button00.butmemo1.gotoAndStop(4): the arguments (last first) and their count, the path
// (GetVariable of its first name, GetMember of each further name), the method name, CallMethod,
// and a Pop of the unused result.
#include <initializer_list>
#include <string>
#include <vector>

#include "swf/actions/SWFPushValue.h"

namespace brv {

class TFlashActionScript;

void AppendMethodCall(TFlashActionScript& script, const std::vector<std::string>& path,
                      const std::string& method, std::initializer_list<TPushValue> arguments);

// Appends the actions of an assignment to a member on an object path, such as
// this.ownphotos1.scrollbutt0._visible = false: the path (as above), the member name, the value,
// SetMember.
void AppendSetMember(TFlashActionScript& script, const std::vector<std::string>& path,
                     const std::string& member, const TPushValue& value);

}  // namespace brv
