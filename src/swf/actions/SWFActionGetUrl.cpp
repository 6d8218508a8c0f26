/*
 * Carries a URL and a target as two strings in the body. They have no tags of their own, so
 * reading and writing must keep the same order.
 */
#include "swf/actions/SWFActionGetUrl.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFActionGetUrl::Assign(const TSWFAction& source) {
    TSWFAction::Assign(source);
    const auto& action = ActionSource<TSWFActionGetUrl>(source);
    URL = action.URL;
    Target = action.Target;
}

void TSWFActionGetUrl::ReadFromStream(TBitsEngine& be) {
    URL = be.ReadString();
    Target = be.ReadString();
}

void TSWFActionGetUrl::WriteActionBody(TBitsEngine& be) {
    be.WriteString(URL);
    be.WriteString(Target);
}

}  // namespace brv
