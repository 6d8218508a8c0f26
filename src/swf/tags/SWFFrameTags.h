#pragma once
// End (code 0) and ShowFrame (code 1): tags without a body, always written as their 2-byte header.
#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFEnd : public TSWFObject {
  public:
    TSWFEnd() : TSWFObject(TagCode::End) {}
};

class TSWFShowFrame : public TSWFObject {
  public:
    TSWFShowFrame() : TSWFObject(TagCode::ShowFrame) {}
};

}  // namespace brv
