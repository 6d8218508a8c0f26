#include "swf/tags/SWFByteCodeTag.h"

namespace brv {

void TSWFByteCodeTag::Assign(const TBasedSWFObject& source) {
    TSWFDataObject::Assign(source);
    const auto& s = AssignSource<TSWFByteCodeTag>(source);
    RealCode = s.RealCode;
    Description = s.Description;
}

std::string TSWFByteCodeTag::Summary() const {
    return "raw, " + std::to_string(Data.size()) + " bytes kept";
}

}  // namespace brv
