// The table of action classes: CreateActionByCode and ActionName.
#include <array>
#include <cstdio>

#include "swf/actions/SWFActions.h"

namespace brv {

namespace {

// One row of the action table, tying a code byte to a name and a way to make the object. It holds
// only plain data and a function pointer, which lets the whole table be a compile-time constant.
struct TActionClassInfo {
    uint8_t Code;
    const char* Name;  // as the action is known in the file format
    // Makes a new object on each call and hands its ownership to the caller.
    std::unique_ptr<TSWFAction> (*Create)();
};

// Gives every action class a maker of the same signature, so that one pointer type in the table
// can serve them all. T must be default constructible and derive from TSWFAction, since the
// unique_ptr to T is converted to a unique_ptr to the base on return.
template <class T>
std::unique_ptr<TSWFAction> MakeAction() {
    return std::make_unique<T>();
}

// The version groups are for the reader only: FindActionClass indexes the rows by code, so their
// order has no effect as long as each code appears once. With a repeated code the later row would
// replace the earlier one in the index. A new action needs its row here and no other change to the
// lookup. 0xFE and 0xFF are ordinary rows, so those codes yield a TSWFActionByteCode and a
// TSWFOffsetMarker instead of nullptr, while 0x00 has no row.
constexpr TActionClassInfo kActionClasses[] = {
    // Version 3.
    {0x04, "ActionNextFrame", &MakeAction<TSWFActionNextFrame>},
    {0x05, "ActionPreviousFrame", &MakeAction<TSWFActionPreviousFrame>},
    {0x06, "ActionPlay", &MakeAction<TSWFActionPlay>},
    {0x07, "ActionStop", &MakeAction<TSWFActionStop>},
    {0x08, "ActionToggleQuality", &MakeAction<TSWFActionToggleQuality>},
    {0x09, "ActionStopSounds", &MakeAction<TSWFActionStopSounds>},
    {0x81, "ActionGotoFrame", &MakeAction<TSWFActionGotoFrame>},
    {0x83, "ActionGetURL", &MakeAction<TSWFActionGetUrl>},
    {0x8A, "ActionWaitForFrame", &MakeAction<TSWFActionWaitForFrame>},
    {0x8B, "ActionSetTarget", &MakeAction<TSWFActionSetTarget>},
    {0x8C, "ActionGoToLabel", &MakeAction<TSWFActionGoToLabel>},
    {0xFF, "OffsetMarker", &MakeAction<TSWFOffsetMarker>},
    // Version 4.
    {0x0A, "ActionAdd", &MakeAction<TSWFActionAdd>},
    {0x0B, "ActionSubtract", &MakeAction<TSWFActionSubtract>},
    {0x0C, "ActionMultiply", &MakeAction<TSWFActionMultiply>},
    {0x0D, "ActionDivide", &MakeAction<TSWFActionDivide>},
    {0x0E, "ActionEquals", &MakeAction<TSWFActionEquals>},
    {0x0F, "ActionLess", &MakeAction<TSWFActionLess>},
    {0x10, "ActionAnd", &MakeAction<TSWFActionAnd>},
    {0x11, "ActionOr", &MakeAction<TSWFActionOr>},
    {0x12, "ActionNot", &MakeAction<TSWFActionNot>},
    {0x13, "ActionStringEquals", &MakeAction<TSWFActionStringEquals>},
    {0x14, "ActionStringLength", &MakeAction<TSWFActionStringLength>},
    {0x15, "ActionStringExtract", &MakeAction<TSWFActionStringExtract>},
    {0x17, "ActionPop", &MakeAction<TSWFActionPop>},
    {0x18, "ActionToInteger", &MakeAction<TSWFActionToInteger>},
    {0x1C, "ActionGetVariable", &MakeAction<TSWFActionGetVariable>},
    {0x1D, "ActionSetVariable", &MakeAction<TSWFActionSetVariable>},
    {0x20, "ActionSetTarget2", &MakeAction<TSWFActionSetTarget2>},
    {0x21, "ActionStringAdd", &MakeAction<TSWFActionStringAdd>},
    {0x22, "ActionGetProperty", &MakeAction<TSWFActionGetProperty>},
    {0x23, "ActionSetProperty", &MakeAction<TSWFActionSetProperty>},
    {0x24, "ActionCloneSprite", &MakeAction<TSWFActionCloneSprite>},
    {0x25, "ActionRemoveSprite", &MakeAction<TSWFActionRemoveSprite>},
    {0x26, "ActionTrace", &MakeAction<TSWFActionTrace>},
    {0x27, "ActionStartDrag", &MakeAction<TSWFActionStartDrag>},
    {0x28, "ActionEndDrag", &MakeAction<TSWFActionEndDrag>},
    {0x29, "ActionStringLess", &MakeAction<TSWFActionStringLess>},
    {0x2D, "ActionFSCommand2", &MakeAction<TSWFActionFSCommand2>},
    {0x30, "ActionRandomNumber", &MakeAction<TSWFActionRandomNumber>},
    {0x31, "ActionMBStringLength", &MakeAction<TSWFActionMBStringLength>},
    {0x32, "ActionCharToAscii", &MakeAction<TSWFActionCharToAscii>},
    {0x33, "ActionAsciiToChar", &MakeAction<TSWFActionAsciiToChar>},
    {0x34, "ActionGetTime", &MakeAction<TSWFActionGetTime>},
    {0x35, "ActionMBStringExtract", &MakeAction<TSWFActionMBStringExtract>},
    {0x36, "ActionMBCharToAscii", &MakeAction<TSWFActionMBCharToAscii>},
    {0x37, "ActionMBAsciiToChar", &MakeAction<TSWFActionMBAsciiToChar>},
    {0x8D, "ActionWaitForFrame2", &MakeAction<TSWFActionWaitForFrame2>},
    {0x96, "ActionPush", &MakeAction<TSWFActionPush>},
    {0x99, "ActionJump", &MakeAction<TSWFActionJump>},
    {0x9A, "ActionGetURL2", &MakeAction<TSWFActionGetURL2>},
    {0x9D, "ActionIf", &MakeAction<TSWFActionIf>},
    {0x9E, "ActionCall", &MakeAction<TSWFActionCall>},
    {0x9F, "ActionGotoFrame2", &MakeAction<TSWFActionGotoFrame2>},
    {0xFE, "ByteCode", &MakeAction<TSWFActionByteCode>},
    // Version 5.
    {0x3A, "ActionDelete", &MakeAction<TSWFActionDelete>},
    {0x3B, "ActionDelete2", &MakeAction<TSWFActionDelete2>},
    {0x3C, "ActionDefineLocal", &MakeAction<TSWFActionDefineLocal>},
    {0x3D, "ActionCallFunction", &MakeAction<TSWFActionCallFunction>},
    {0x3E, "ActionReturn", &MakeAction<TSWFActionReturn>},
    {0x3F, "ActionModulo", &MakeAction<TSWFActionModulo>},
    {0x40, "ActionNewObject", &MakeAction<TSWFActionNewObject>},
    {0x41, "ActionDefineLocal2", &MakeAction<TSWFActionDefineLocal2>},
    {0x42, "ActionInitArray", &MakeAction<TSWFActionInitArray>},
    {0x43, "ActionInitObject", &MakeAction<TSWFActionInitObject>},
    {0x44, "ActionTypeOf", &MakeAction<TSWFActionTypeOf>},
    {0x45, "ActionTargetPath", &MakeAction<TSWFActionTargetPath>},
    {0x46, "ActionEnumerate", &MakeAction<TSWFActionEnumerate>},
    {0x47, "ActionAdd2", &MakeAction<TSWFActionAdd2>},
    {0x48, "ActionLess2", &MakeAction<TSWFActionLess2>},
    {0x49, "ActionEquals2", &MakeAction<TSWFActionEquals2>},
    {0x4A, "ActionToNumber", &MakeAction<TSWFActionToNumber>},
    {0x4B, "ActionToString", &MakeAction<TSWFActionToString>},
    {0x4C, "ActionPushDuplicate", &MakeAction<TSWFActionPushDuplicate>},
    {0x4D, "ActionStackSwap", &MakeAction<TSWFActionStackSwap>},
    {0x4E, "ActionGetMember", &MakeAction<TSWFActionGetMember>},
    {0x4F, "ActionSetMember", &MakeAction<TSWFActionSetMember>},
    {0x50, "ActionIncrement", &MakeAction<TSWFActionIncrement>},
    {0x51, "ActionDecrement", &MakeAction<TSWFActionDecrement>},
    {0x52, "ActionCallMethod", &MakeAction<TSWFActionCallMethod>},
    {0x53, "ActionNewMethod", &MakeAction<TSWFActionNewMethod>},
    {0x60, "ActionBitAnd", &MakeAction<TSWFActionBitAnd>},
    {0x61, "ActionBitOr", &MakeAction<TSWFActionBitOr>},
    {0x62, "ActionBitXor", &MakeAction<TSWFActionBitXor>},
    {0x63, "ActionBitLShift", &MakeAction<TSWFActionBitLShift>},
    {0x64, "ActionBitRShift", &MakeAction<TSWFActionBitRShift>},
    {0x65, "ActionBitURShift", &MakeAction<TSWFActionBitURShift>},
    {0x87, "ActionStoreRegister", &MakeAction<TSWFActionStoreRegister>},
    {0x88, "ActionConstantPool", &MakeAction<TSWFActionConstantPool>},
    {0x94, "ActionWith", &MakeAction<TSWFActionWith>},
    {0x9B, "ActionDefineFunction", &MakeAction<TSWFActionDefineFunction>},
    // Version 6.
    {0x54, "ActionInstanceOf", &MakeAction<TSWFActionInstanceOf>},
    {0x55, "ActionEnumerate2", &MakeAction<TSWFActionEnumerate2>},
    {0x66, "ActionStrictEquals", &MakeAction<TSWFActionStrictEquals>},
    {0x67, "ActionGreater", &MakeAction<TSWFActionGreater>},
    {0x68, "ActionStringGreater", &MakeAction<TSWFActionStringGreater>},
    // Version 7.
    {0x2A, "ActionThrow", &MakeAction<TSWFActionThrow>},
    {0x2B, "ActionCastOp", &MakeAction<TSWFActionCastOp>},
    {0x2C, "ActionImplementsOp", &MakeAction<TSWFActionImplementsOp>},
    {0x69, "ActionExtends", &MakeAction<TSWFActionExtends>},
    {0x8E, "ActionDefineFunction2", &MakeAction<TSWFActionDefineFunction2>},
    {0x8F, "ActionTry", &MakeAction<TSWFActionTry>},
};

// Finds the row for a code by direct indexing instead of searching the table. Code 0x81 leads to
// the ActionGotoFrame row; 0x16 is not listed and gives nullptr.
const TActionClassInfo* FindActionClass(uint8_t code) {
    // The lambda runs once, on the first call, and the language makes that initialisation
    // thread-safe; later calls only read the finished array.
    static const auto byCode = [] {
        // The empty braces set all entries to nullptr, which is how codes without a row are
        // recognised later. The size of 256 covers each value a uint8_t can take.
        std::array<const TActionClassInfo*, 256> index{};
        // Iterates by reference because the address of the row is kept. A copy would leave the
        // index pointing at a loop variable that is gone, whereas the table itself has static
        // storage.
        for (const TActionClassInfo& info : kActionClasses) {
            index[info.Code] = &info;
        }
        return index;
    }();
    // No range check is needed, as a uint8_t cannot exceed the last index, 255.
    return byCode[code];
}

}  // namespace

// Unlike CreateTagByCode, which falls back to a byte-code object, this returns nullptr for a code
// without a row, so callers must test the result before using it.
std::unique_ptr<TSWFAction> CreateActionByCode(uint8_t code) {
    const TActionClassInfo* info = FindActionClass(code);
    return info != nullptr ? info->Create() : nullptr;
}

// Gives a printable text for every code, including those for which CreateActionByCode returns
// nullptr: 0x04 gives "ActionNextFrame" and the unlisted 0x16 gives "Action 0x16".
std::string ActionName(uint8_t code) {
    if (const TActionClassInfo* info = FindActionClass(code)) {
        return info->Name;
    }
    // The fallback text is always 11 characters, as a byte needs at most two hex digits and
    // shorter values are padded with a zero; with the terminator it takes 12 of the 16 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "Action 0x%02X", code);
    // The return type is std::string, so the characters are copied out before the local array goes
    // away.
    return text;
}

}  // namespace brv
