/*
 * Carries one string, the frame label, as its whole body; reading, writing and copying each handle
 * just that field.
 */
#include "swf/actions/SWFActionGoToLabel.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFActionGoToLabel::Assign(const TSWFAction& source) {
    TSWFAction::Assign(source);
    Label = ActionSource<TSWFActionGoToLabel>(source).Label;
}

void TSWFActionGoToLabel::ReadFromStream(TBitsEngine& be) {
    Label = be.ReadString();
}

void TSWFActionGoToLabel::WriteActionBody(TBitsEngine& be) {
    be.WriteString(Label);
}

}  // namespace brv
