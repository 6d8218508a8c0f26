/*
 * Builds ActionScript statements as pushes followed by one action. PushClip leaves the addressed
 * clip on the stack, and the property, method and text functions add their names and values around
 * it in the order the action pops them. PushText cleans and splits its text first, yet leaves
 * exactly one value, so it can stand wherever a single push could. Clip paths must not be empty.
 */
#include "compose/ScriptStatements.h"

#include <algorithm>

#include "flash/FlashActionScript.h"

namespace brv {

namespace {

// A push record holds at most 65535 bytes; parts stay well below that.
constexpr size_t kLongestTextPart = 16000;
// Texts that the action builder pushes as undefined and null rather than as text.
constexpr std::string_view kSentinelTexts[] = {"FlashVar_undefined", "FlashVar_null"};

std::string WithoutNul(std::string_view text) {
    std::string clean(text);
    std::erase(clean, '\0');
    return clean;
}

bool IsSentinel(std::string_view text) {
    return std::find(std::begin(kSentinelTexts), std::end(kSentinelTexts), text) !=
           std::end(kSentinelTexts);
}

// UTF-8 continuation bytes have the form 10xxxxxx: in the pair C3 A9 only A9 matches.
bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The parts of a text, each at most `longest` bytes, cut between characters.
std::vector<std::string_view> TextParts(std::string_view text, size_t longest) {
    std::vector<std::string_view> parts;
    while (text.size() > longest) {
        size_t cut = longest;
        // text[cut] would be the first byte of the next part, so the cut moves back while it falls
        // inside a character. For a two-byte character at 15999 and 16000 the cut becomes 15999.
        // The index is valid because the text is longer than `longest`.
        while (cut > 0 && IsUtf8Continuation(text[cut])) {
            --cut;
        }
        // Bytes that are not valid UTF-8 may offer no boundary; cutting at full length keeps the
        // loop advancing instead of removing nothing for ever.
        if (cut == 0) {
            cut = longest;
        }
        parts.push_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    // Also runs for an empty text, so there is at least one part and PushText may read the front.
    parts.push_back(text);
    return parts;
}

}  // namespace

TPathPart Var(std::string variable) {
    return {std::move(variable), true};
}

TClipPath ThisChild(std::string child) {
    return {{"this"}, {std::move(child)}};
}

TClipPath ThisChildNamedBy(std::string variable) {
    return {{"this"}, Var(std::move(variable))};
}

void PushClip(TFlashActionScript& script, const TClipPath& path) {
    script.Push(path.front().Name.c_str());
    script.GetVariable();
    for (size_t i = 1; i < path.size(); ++i) {
        script.Push(path[i].Name.c_str());
        // GetVariable replaces the pushed name by that variable's value, which GetMember then uses
        // as the member name. The flag is not looked at for the first part, which is a variable
        // anyway.
        if (path[i].FromVariable) {
            script.GetVariable();
        }
        script.GetMember();
    }
}

void AppendSetProperty(TFlashActionScript& script, const TClipPath& path,
                       const std::string& property, TPushValue value) {
    PushClip(script, path);
    script.Push(property.c_str());
    script.Push(std::move(value));
    script.SetMember();
}

void AppendCallMethod(TFlashActionScript& script, const TClipPath& path, const std::string& method,
                      const std::vector<TPushValue>& arguments) {
    // Arguments go below the count and the clip, last one first, so the first argument is the
    // first to be popped.
    for (auto value = arguments.rbegin(); value != arguments.rend(); ++value) {
        script.Push(*value);
    }
    script.Push(static_cast<int32_t>(arguments.size()));
    PushClip(script, path);
    script.Push(method.c_str());
    script.CallMethod();
    script.Pop();
}

void AppendSetVariable(TFlashActionScript& script, const std::string& variable, TPushValue value) {
    script.Push(variable.c_str());
    script.Push(std::move(value));
    script.SetVariable();
}

void PushText(TFlashActionScript& script, std::string_view text) {
    const std::string clean = WithoutNul(text);
    // The parts are views into `clean`, which therefore has to live until the last push.
    std::vector<std::string_view> parts = TextParts(clean, kLongestTextPart);
    if (parts.size() == 1 && IsSentinel(parts.front())) {
        const std::string_view whole = parts.front();
        // "FlashVar_null" becomes "F" and "lashVar_null"; neither matches a sentinel, and Add2
        // joins them again at run time.
        parts = {whole.substr(0, 1), whole.substr(1)};
    }
    if (parts.size() == 1) {
        script.Push(std::string(parts.front()));
        return;
    }
    // "" + part 1 + part 2 ...: each Add2 ends a push record, so every part gets a record of its
    // own.
    script.Push("");
    // A plain ASCII text of 40000 bytes gives parts of 16000, 16000 and 8000 bytes and three Add2
    // actions, with one string left on the stack.
    for (std::string_view part : parts) {
        script.Push(std::string(part));
        script.Add2();
    }
}

void AppendSetMemberText(TFlashActionScript& script, const TClipPath& path,
                         const std::string& member, std::string_view text) {
    PushClip(script, path);
    script.Push(member.c_str());
    // Any joining happens above the clip and member name already on the stack, so SetMember still
    // finds its three operands in order.
    PushText(script, text);
    script.SetMember();
}

}  // namespace brv
