/*
 * Keeps a three-byte body, the frame as a word and then the skip count as a byte; reading and
 * writing must use this same order.
 */
#include "swf/actions/SWFActionWaitForFrame.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFActionWaitForFrame::Assign(const TSWFAction& source) {
    TSWFAction::Assign(source);
    const auto& action = ActionSource<TSWFActionWaitForFrame>(source);
    Frame = action.Frame;
    SkipCount = action.SkipCount;
}

void TSWFActionWaitForFrame::ReadFromStream(TBitsEngine& be) {
    Frame = be.ReadWord();
    SkipCount = be.ReadByte();
}

void TSWFActionWaitForFrame::WriteActionBody(TBitsEngine& be) {
    be.WriteWord(Frame);
    be.WriteByte(SkipCount);
}

}  // namespace brv
