/*
 * Reads, copies and writes a branch offset, which comes from a marker unless it is static or no
 * marker exists.
 */
#include "swf/actions/SWFActionJump.h"

#include "swf/BitsEngine.h"
#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

// The marker is not copied here; CopyActionList relinks it once the whole list is cloned.
void TSWFActionJump::Assign(const TSWFAction& source) {
    TSWFAction4::Assign(source);
    const auto& jump = ActionSource<TSWFActionJump>(source);
    BranchOffset = jump.BranchOffset;
    StaticOffset = jump.StaticOffset;
}

void TSWFActionJump::ReadFromStream(TBitsEngine& be) {
    // The word is signed: 0xFFFB becomes -5, a jump backward.
    BranchOffset = static_cast<int16_t>(be.ReadWord());
}

void TSWFActionJump::WriteActionBody(TBitsEngine& be) {
    TSWFOffsetMarker* marker = StaticOffset ? nullptr : FindMarker();
    if (marker != nullptr) {
        WriteMarkerField(be, writeStart_, *marker);
    } else {
        be.WriteWord(static_cast<uint16_t>(BranchOffset));
    }
}

void TSWFActionJump::SetBranchOffset(int16_t offset) {
    BranchOffset = offset;
    StaticOffset = true;
}

}  // namespace brv
