#pragma once
// The small statements that the button, memo and album builders compile by hand: setting a
// property of a child clip, calling a method of one, setting a timeline variable, and pushing a
// text of any length as data.
//
// A clip path starts with a variable ("this", "_root", "_parent") and goes on by member names;
// a member given by Var() is named by the value of a timeline variable, as in
// this[currentbutmemo].
#include <string>
#include <string_view>
#include <vector>

#include "swf/actions/SWFPushValue.h"

namespace brv {

class TFlashActionScript;

struct TPathPart {
    std::string Name;
    bool FromVariable = false;
};
using TClipPath = std::vector<TPathPart>;

// A member named by the value of the timeline variable `variable`.
TPathPart Var(std::string variable);
// this.<child>
TClipPath ThisChild(std::string child);
// this[<variable>]
TClipPath ThisChildNamedBy(std::string variable);

// Pushes the clip the path names (GetVariable of the first part, GetMember of each further one).
void PushClip(TFlashActionScript& script, const TClipPath& path);
// <path>.<property> = value
void AppendSetProperty(TFlashActionScript& script, const TClipPath& path,
                       const std::string& property, TPushValue value);
// <path>.<method>(arguments); the unused result is popped.
void AppendCallMethod(TFlashActionScript& script, const TClipPath& path, const std::string& method,
                      const std::vector<TPushValue>& arguments);
// <variable> = value
void AppendSetVariable(TFlashActionScript& script, const std::string& variable, TPushValue value);

// Pushes a text as one string value, whatever it holds: a text too long for one push record is
// pushed in parts joined by Add2, and the texts that the action builder would read as undefined
// or null are joined from two parts, so they stay texts. NUL characters, which would end the
// string early, are left out.
void PushText(TFlashActionScript& script, std::string_view text);
// this.<member> = text, the text pushed as by PushText.
void AppendSetMemberText(TFlashActionScript& script, const TClipPath& path,
                         const std::string& member, std::string_view text);

}  // namespace brv
