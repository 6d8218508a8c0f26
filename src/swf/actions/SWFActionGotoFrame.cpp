/*
 * Carries one 16-bit frame number as its whole body, read and written as a word and copied by
 * Assign.
 */
#include "swf/actions/SWFActionGotoFrame.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFActionGotoFrame::Assign(const TSWFAction& source) {
    TSWFAction::Assign(source);
    Frame = ActionSource<TSWFActionGotoFrame>(source).Frame;
}

void TSWFActionGotoFrame::ReadFromStream(TBitsEngine& be) {
    Frame = be.ReadWord();
}

void TSWFActionGotoFrame::WriteActionBody(TBitsEngine& be) {
    be.WriteWord(Frame);
}

}  // namespace brv
