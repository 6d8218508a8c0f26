/*
 * Copies a tag through AssignMembers and sums it up by its byte count.
 */
#include "swf/tags/SWFByteCodeTag.h"

namespace brv {

void TSWFByteCodeTag::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

std::string TSWFByteCodeTag::Summary() const {
    return "raw, " + std::to_string(Data.size()) + " bytes kept";
}

}  // namespace brv
