#include "swf/actions/SWFActionDefineFunction2.h"

#include <algorithm>
#include <array>

#include "swf/BitsEngine.h"
#include "swf/actions/SWFActionDefineFunction.h"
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

TSWFActionDefineFunction2::TSWFActionDefineFunction2()
    : TSWFAction7(0x8E), marker_(&NewForwardMarker) {}

void TSWFActionDefineFunction2::Assign(const TSWFAction& source) {
    TSWFAction7::Assign(source);
    const auto& function = ActionSource<TSWFActionDefineFunction2>(source);
    FunctionName = function.FunctionName;
    RegisterCount = function.RegisterCount;
    SetFlagByte(function.FlagByte());
    PreloadGlobal = function.PreloadGlobal;
    Params = function.Params;
    CodeSize = function.CodeSize;
    StaticOffset = function.StaticOffset;
}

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

void TSWFActionDefineFunction2::ReadFromStream(TBitsEngine& be) {
    FunctionName = be.ReadString();
    const uint16_t count = be.ReadWord();
    RegisterCount = be.ReadByte();
    SetFlagByte(be.ReadByte());
    PreloadGlobal = (be.ReadByte() & 1) != 0;
    Params.clear();
    Params.reserve(std::min<size_t>(count, be.Remaining()));
    for (uint16_t i = 0; i < count; ++i) {
        TSWFFunctionParam param;
        param.Register = be.ReadByte();
        param.Name = be.ReadString();
        Params.push_back(std::move(param));
    }
    CodeSize = be.ReadWord();
}

void TSWFActionDefineFunction2::WriteActionBody(TBitsEngine& be) {
    be.WriteString(FunctionName);
    be.WriteWord(static_cast<uint16_t>(Params.size()));
    be.WriteByte(RegisterCount);
    be.WriteByte(FlagByte());
    be.WriteByte(PreloadGlobal ? 1 : 0);
    for (const TSWFFunctionParam& param : Params) {
        be.WriteByte(param.Register);
        be.WriteString(param.Name);
    }
    WriteCodeSize(be, writeStart_, CodeSize, StaticOffset, FindMarker());
}

void TSWFActionDefineFunction2::SetCodeSize(uint16_t size) {
    CodeSize = size;
    StaticOffset = true;
}

}  // namespace brv
