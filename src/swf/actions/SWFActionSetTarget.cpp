/*
 * Stores and writes back the one string that makes up the body, the target name; Assign copies it
 * after the base part.
 */
#include "swf/actions/SWFActionSetTarget.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFActionSetTarget::Assign(const TSWFAction& source) {
    TSWFAction::Assign(source);
    TargetName = ActionSource<TSWFActionSetTarget>(source).TargetName;
}

void TSWFActionSetTarget::ReadFromStream(TBitsEngine& be) {
    TargetName = be.ReadString();
}

void TSWFActionSetTarget::WriteActionBody(TBitsEngine& be) {
    be.WriteString(TargetName);
}

}  // namespace brv
