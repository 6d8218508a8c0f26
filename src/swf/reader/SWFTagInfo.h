#pragma once
// One tag of a file as the reader found it: code, body length, frame, position and object.
#include <cstdint>
#include <memory>
#include <vector>

#include "swf/SWFObject.h"

namespace brv {

struct TSWFTagInfo {
    uint16_t TagID = 0;
    int32_t BodySize = 0;
    int Frame = 1;  // 1-based; tags after the n-th ShowFrame belong to frame n + 1
    bool IsLongHeader = false;
    int64_t Position = 0;              // offset of the tag's header in the body
    std::vector<TSWFTagInfo> SubTags;  // a sprite's inner tags (objects owned by the sprite)
    TSWFObject* TagObject = nullptr;
    std::unique_ptr<TSWFObject> OwnedObject;  // set for main-timeline records

    bool SelfDestroy() const { return OwnedObject != nullptr; }
    // Header and body.
    int64_t FullSize() const { return int64_t{BodySize} + 2 + (IsLongHeader ? 4 : 0); }
};

}  // namespace brv
