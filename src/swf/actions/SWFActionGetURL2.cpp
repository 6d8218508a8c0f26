/*
 * Packs a send method and two load flags into a single body byte and unpacks them again. Reading
 * and writing share the same bit constants, so both directions agree on the layout.
 */
#include "swf/actions/SWFActionGetURL2.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr uint8_t kLoadVariablesBit = 0x80;
constexpr uint8_t kLoadTargetBit = 0x40;
constexpr uint8_t kSendVarsMethodMask = 0x03;
}  // namespace

void TSWFActionGetURL2::Assign(const TSWFAction& source) {
    TSWFAction4::Assign(source);
    const auto& action = ActionSource<TSWFActionGetURL2>(source);
    SendVarsMethod = action.SendVarsMethod;
    LoadTargetFlag = action.LoadTargetFlag;
    LoadVariablesFlag = action.LoadVariablesFlag;
}

void TSWFActionGetURL2::ReadFromStream(TBitsEngine& be) {
    const uint8_t flags = be.ReadByte();
    LoadVariablesFlag = (flags & kLoadVariablesBit) != 0;
    LoadTargetFlag = (flags & kLoadTargetBit) != 0;
    // Bits 2 to 5 belong to no field and are dropped here.
    SendVarsMethod = flags & kSendVarsMethodMask;
}

void TSWFActionGetURL2::WriteActionBody(TBitsEngine& be) {
    // The mask keeps a larger method value out of the flag bits; method 2 with LoadVariablesFlag
    // gives 0x82.
    uint8_t flags = SendVarsMethod & kSendVarsMethodMask;
    flags |= LoadVariablesFlag ? kLoadVariablesBit : 0;
    flags |= LoadTargetFlag ? kLoadTargetBit : 0;
    be.WriteByte(flags);
}

}  // namespace brv
