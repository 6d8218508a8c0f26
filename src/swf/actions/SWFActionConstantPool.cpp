#include "swf/actions/SWFActionConstantPool.h"

#include <algorithm>

#include "swf/BitsEngine.h"

namespace brv {

void TSWFActionConstantPool::Assign(const TSWFAction& source) {
    TSWFAction5::Assign(source);
    Constants = ActionSource<TSWFActionConstantPool>(source).Constants;
}

void TSWFActionConstantPool::ReadFromStream(TBitsEngine& be) {
    const uint16_t count = be.ReadWord();
    Constants.clear();
    // Each string takes at least its 0 byte: never reserve more than the bytes that are there.
    Constants.reserve(std::min<size_t>(count, be.Remaining()));
    for (uint16_t i = 0; i < count; ++i) {
        Constants.push_back(be.ReadString());
    }
}

void TSWFActionConstantPool::WriteActionBody(TBitsEngine& be) {
    be.WriteWord(static_cast<uint16_t>(Constants.size()));
    for (const std::string& text : Constants) {
        be.WriteString(text);
    }
}

}  // namespace brv
