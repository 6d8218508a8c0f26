#pragma once
// The tag factory: the table of every tag class with its code and name.
#include <cstdint>
#include <memory>
#include <span>

#include "swf/SWFObject.h"

namespace brv {

struct TTagClassInfo {
    uint16_t Code;
    const char* Name;  // e.g. "DefineShape3", as the tag is known in the file format
    std::unique_ptr<TSWFObject> (*Create)();
};

template <class T>
std::unique_ptr<TSWFObject> MakeTag() {
    return std::make_unique<T>();
}

// A new, empty object of the class for `code`; a TSWFByteCodeTag holding `code` for codes that
// have no class of their own.
std::unique_ptr<TSWFObject> CreateTagByCode(uint16_t code);
// The class entry for `code`, or nullptr.
const TTagClassInfo* FindTagClass(uint16_t code);
// "DefineShape" etc., or "Unknown tag <code>".
std::string TagName(uint16_t code);

// The families of tag classes, each defined beside its classes.
std::span<const TTagClassInfo> ControlTagClasses();    // control, display list, actions, sprite
std::span<const TTagClassInfo> ShapeTagClasses();      // DefineShape 1 to 4
std::span<const TTagClassInfo> CharacterTagClasses();  // bitmaps, fonts, texts, sounds, ...

}  // namespace brv
