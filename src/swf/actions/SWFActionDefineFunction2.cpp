/*
 * Handles the function action with code 0x8E, adding a register count and preload and suppress
 * flags to the shared function part. Eight flags travel in one byte, converted by a pair of
 * methods that walk the same field table, so its order fixes the bit of each flag. Reading,
 * writing and Assign all go through that pair, while PreloadGlobal has a byte of its own.
 */
#include "swf/actions/SWFActionDefineFunction2.h"

#include <array>

#include "swf/BitsEngine.h"
#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

namespace {
// The flags of the first flag byte, from its top bit down.
constexpr std::array kFlagFields = {
    &TSWFActionDefineFunction2::PreloadParent,     &TSWFActionDefineFunction2::PreloadRoot,
    &TSWFActionDefineFunction2::SuppressSuper,     &TSWFActionDefineFunction2::PreloadSuper,
    &TSWFActionDefineFunction2::SuppressArguments, &TSWFActionDefineFunction2::PreloadArguments,
    &TSWFActionDefineFunction2::SuppressThis,      &TSWFActionDefineFunction2::PreloadThis,
};
}  // namespace

TSWFActionDefineFunction2::TSWFActionDefineFunction2() : TSWFFunctionAction(0x8E) {}

void TSWFActionDefineFunction2::Assign(const TSWFAction& source) {
    TSWFAction7::Assign(source);
    const auto& function = ActionSource<TSWFActionDefineFunction2>(source);
    AssignFunction(function);
    RegisterCount = function.RegisterCount;
    SetFlagByte(function.FlagByte());
    PreloadGlobal = function.PreloadGlobal;
}

// Shifts the flags in from the top bit down: PreloadRoot and PreloadThis alone give 0x41.
uint8_t TSWFActionDefineFunction2::FlagByte() const {
    uint8_t flags = 0;
    for (auto field : kFlagFields) {
        flags = static_cast<uint8_t>(flags << 1 | (this->*field ? 1 : 0));
    }
    return flags;
}

void TSWFActionDefineFunction2::SetFlagByte(uint8_t flags) {
    int bit = 7;
    for (auto field : kFlagFields) {
        this->*field = (flags >> bit--) & 1;
    }
}

void TSWFActionDefineFunction2::ReadSettings(TBitsEngine& be) {
    RegisterCount = be.ReadByte();
    SetFlagByte(be.ReadByte());
    // Only the lowest bit is kept; the other seven are written back as 0.
    PreloadGlobal = (be.ReadByte() & 1) != 0;
}

void TSWFActionDefineFunction2::WriteSettings(TBitsEngine& be) const {
    be.WriteByte(RegisterCount);
    be.WriteByte(FlagByte());
    be.WriteByte(PreloadGlobal ? 1 : 0);
}

}  // namespace brv
