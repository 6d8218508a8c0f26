#pragma once
// The action blocks of the button tags: read up to their ActionEnd, parsed or kept as raw byte
// code, and written with an ActionEnd.
#include "swf/SWFAction.h"

namespace brv {

class TBitsEngine;

// Reads the actions up to their ActionEnd (consumed), which is found by skipping the payload of
// every action whose code has the top bit set; a block without one throws SwfError. With
// `parseActions` the block is parsed into action objects (never beyond its ActionEnd); otherwise
// the byte code before the ActionEnd becomes one raw block (none when it is empty).
void ReadButtonActions(TBitsEngine& be, TSWFActionList& actions, bool parseActions);
// The actions, then the ActionEnd byte.
void WriteButtonActions(TBitsEngine& be, TSWFActionList& actions);

}  // namespace brv
