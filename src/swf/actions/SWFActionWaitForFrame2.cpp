/*
 * Carries a single body byte, the skip count, through reading, writing and copying; no frame is
 * stored because the body holds none.
 */
#include "swf/actions/SWFActionWaitForFrame2.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFActionWaitForFrame2::Assign(const TSWFAction& source) {
    TSWFAction4::Assign(source);
    SkipCount = ActionSource<TSWFActionWaitForFrame2>(source).SkipCount;
}

void TSWFActionWaitForFrame2::ReadFromStream(TBitsEngine& be) {
    SkipCount = be.ReadByte();
}

void TSWFActionWaitForFrame2::WriteActionBody(TBitsEngine& be) {
    be.WriteByte(SkipCount);
}

}  // namespace brv
