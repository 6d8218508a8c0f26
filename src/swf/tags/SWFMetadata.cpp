/*
 * Moves the metadata text between tag body and string, and shortens it for display.
 */
#include "swf/tags/SWFMetadata.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr size_t kSummaryLength = 40;
}

void TSWFMetadata::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFMetadata::ReadFromStream(TBitsEngine& be) {
    Metadata = be.ReadStringLen(be.Remaining());
}

void TSWFMetadata::WriteTagBody(TBitsEngine& be) {
    be.WriteString(Metadata);
}

std::string TSWFMetadata::Summary() const {
    // Sizes are in bytes: 40 are shown whole, while 41 become the first 40 plus three dots.
    return Metadata.size() <= kSummaryLength ? Metadata
                                             : Metadata.substr(0, kSummaryLength) + "...";
}

}  // namespace brv
