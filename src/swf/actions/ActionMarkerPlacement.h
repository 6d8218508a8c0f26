#pragma once
// Placing markers at the targets of the jumps, blocks and function bodies of a parsed list.
#include <cstddef>

#include "swf/SWFAction.h"

namespace brv {

// Inserts a marker at the target of every offset and size of the actions from index `first` on
// (actions parsed from one block, without markers yet). A target that is not an action boundary
// inside those actions gets the label "Error Size offset: <offset>" and is not placed.
void PlaceParsedMarkers(TSWFActionList& list, size_t first);

}  // namespace brv
