/*
 * Defines the function action with code 0x9B, whose Assign copies the action base first and then
 * the function part.
 */
#include "swf/actions/SWFActionDefineFunction.h"

#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

TSWFActionDefineFunction::TSWFActionDefineFunction() : TSWFFunctionAction(0x9B) {}

void TSWFActionDefineFunction::Assign(const TSWFAction& source) {
    TSWFAction5::Assign(source);
    AssignFunction(ActionSource<TSWFActionDefineFunction>(source));
}

}  // namespace brv
