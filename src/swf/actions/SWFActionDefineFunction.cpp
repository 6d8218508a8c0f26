#include "swf/actions/SWFActionDefineFunction.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

TSWFActionDefineFunction::TSWFActionDefineFunction()
    : TSWFAction5(0x9B), marker_(&NewForwardMarker) {}

void TSWFActionDefineFunction::Assign(const TSWFAction& source) {
    TSWFAction5::Assign(source);
    const auto& function = ActionSource<TSWFActionDefineFunction>(source);
    FunctionName = function.FunctionName;
    Params = function.Params;
    CodeSize = function.CodeSize;
    StaticOffset = function.StaticOffset;
}

void TSWFActionDefineFunction::ReadFromStream(TBitsEngine& be) {
    FunctionName = be.ReadString();
    const uint16_t count = be.ReadWord();
    Params.clear();
    Params.reserve(std::min<size_t>(count, be.Remaining()));
    for (uint16_t i = 0; i < count; ++i) {
        Params.push_back(be.ReadString());
    }
    CodeSize = be.ReadWord();
}

void TSWFActionDefineFunction::WriteActionBody(TBitsEngine& be) {
    be.WriteString(FunctionName);
    be.WriteWord(static_cast<uint16_t>(Params.size()));
    for (const std::string& name : Params) {
        be.WriteString(name);
    }
    WriteCodeSize(be, writeStart_, CodeSize, StaticOffset, FindMarker());
}

void TSWFActionDefineFunction::SetCodeSize(uint16_t size) {
    CodeSize = size;
    StaticOffset = true;
}

void WriteCodeSize(TBitsEngine& be, size_t actionStart, uint16_t codeSize, bool staticOffset,
                   TSWFOffsetMarker* marker) {
    if (staticOffset) {
        be.WriteWord(codeSize);
    } else if (marker != nullptr) {
        WriteMarkerField(be, actionStart, *marker);
    } else {
        be.WriteWord(0);
    }
}

}  // namespace brv
