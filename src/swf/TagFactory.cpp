/*
 * Turns a tag code into an object or a name through one lookup array indexed by code. The array is
 * built from the three family tables on first use and holds pointers into them, so those tables
 * must stay in place for as long as lookups are made. Codes without an entry fall back to a
 * TSWFByteCodeTag or a generic name.
 */
#include "swf/TagFactory.h"

#include <array>
#include <stdexcept>
#include <string>

#include "swf/tags/SWFByteCodeTag.h"

namespace brv {

namespace {

// Tag codes are 10 bits wide.
constexpr size_t kCodeCount = 1024;
using TTagLookup = std::array<const TTagClassInfo*, kCodeCount>;

TTagLookup BuildLookup() {
    TTagLookup lookup{};
    for (auto family : {ControlTagClasses(), ShapeTagClasses(), CharacterTagClasses()}) {
        for (const TTagClassInfo& info : family) {
            // The range test comes first because it guards the index used in the second test.
            if (info.Code >= kCodeCount || lookup[info.Code] != nullptr) {
                throw std::logic_error("tag class table: code " + std::to_string(info.Code) +
                                       " is out of range or listed twice");
            }
            lookup[info.Code] = &info;
        }
    }
    return lookup;
}

const TTagLookup& Lookup() {
    // If building throws, the static stays uninitialised and the next call tries again.
    static const TTagLookup lookup = BuildLookup();
    return lookup;
}

}  // namespace

const TTagClassInfo* FindTagClass(uint16_t code) {
    return code < kCodeCount ? Lookup()[code] : nullptr;
}

std::unique_ptr<TSWFObject> CreateTagByCode(uint16_t code) {
    if (const TTagClassInfo* info = FindTagClass(code)) {
        return info->Create();
    }
    return std::make_unique<TSWFByteCodeTag>(code);
}

std::string TagName(uint16_t code) {
    if (const TTagClassInfo* info = FindTagClass(code)) {
        return info->Name;
    }
    return "Unknown tag " + std::to_string(code);
}

}  // namespace brv
