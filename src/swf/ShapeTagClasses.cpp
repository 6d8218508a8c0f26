/*
 * Lists the shape tag classes, each row pairing the code its class declares with a name and a
 * maker function, for the tag factory to enter in its lookup.
 */
#include "swf/TagFactory.h"
#include "swf/shapes/SWFDefineShape.h"
#include "swf/shapes/SWFDefineShape4.h"

namespace brv {

namespace {
constexpr TTagClassInfo kShapeTagClasses[] = {
    {TSWFDefineShape::kCode, "DefineShape", MakeTag<TSWFDefineShape>},
    {TSWFDefineShape2::kCode, "DefineShape2", MakeTag<TSWFDefineShape2>},
    {TSWFDefineShape3::kCode, "DefineShape3", MakeTag<TSWFDefineShape3>},
    {TSWFDefineShape4::kCode, "DefineShape4", MakeTag<TSWFDefineShape4>},
};
}  // namespace

std::span<const TTagClassInfo> ShapeTagClasses() {
    return kShapeTagClasses;
}

}  // namespace brv
