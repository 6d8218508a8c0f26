/*
 * Handles an action whose body is one size word, taken from Size or filled in by a marker that is
 * written later. StaticOffset makes Size win even if a marker is linked.
 */
#include "swf/actions/SWFActionWith.h"

#include "swf/BitsEngine.h"
#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

TSWFActionWith::TSWFActionWith() : TSWFAction5(0x94), marker_(&NewForwardMarker) {}

void TSWFActionWith::Assign(const TSWFAction& source) {
    TSWFAction5::Assign(source);
    const auto& with = ActionSource<TSWFActionWith>(source);
    Size = with.Size;
    StaticOffset = with.StaticOffset;
}

void TSWFActionWith::ReadFromStream(TBitsEngine& be) {
    Size = be.ReadWord();
}

void TSWFActionWith::WriteActionBody(TBitsEngine& be) {
    TSWFOffsetMarker* marker = StaticOffset ? nullptr : FindMarker();
    if (marker != nullptr) {
        WriteMarkerField(be, writeStart_, *marker);
    } else {
        // Size is also the fallback without a marker, so an action that was just read writes its
        // size back unchanged.
        be.WriteWord(Size);
    }
}

void TSWFActionWith::SetSize(uint16_t size) {
    Size = size;
    StaticOffset = true;
}

}  // namespace brv
