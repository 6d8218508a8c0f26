/*
 * Tracks a marker through a weak link to its anchor, plus ownership until the marker enters a
 * list. Get follows only the link, so it works the same before and after Release.
 */
#include "swf/actions/SWFMarkerSlot.h"

#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

TSWFMarkerSlot::~TSWFMarkerSlot() = default;

TSWFOffsetMarker* TSWFMarkerSlot::Get() const {
    const auto anchor = link_.lock();
    return anchor ? *anchor : nullptr;
}

TSWFOffsetMarker& TSWFMarkerSlot::GetOrCreate() {
    if (TSWFOffsetMarker* marker = Get()) {
        return *marker;
    }
    Adopt(factory_ ? factory_() : std::make_unique<TSWFOffsetMarker>());
    return *owned_;
}

// Linking the marker that the slot already owns keeps the ownership.
void TSWFMarkerSlot::Link(TSWFOffsetMarker* marker) {
    if (owned_ && owned_.get() != marker) {
        owned_.reset();
    }
    link_ = marker ? marker->Anchor() : std::weak_ptr<TSWFOffsetMarker* const>();
}

void TSWFMarkerSlot::Adopt(std::unique_ptr<TSWFOffsetMarker> marker) {
    owned_ = std::move(marker);
    link_ = owned_ ? owned_->Anchor() : std::weak_ptr<TSWFOffsetMarker* const>();
    if (owned_) {
        owned_->holder_ = this;
    }
}

// Clearing the holder marks the marker as handed over, which PlaceMarker relies on to refuse a
// second placement.
std::unique_ptr<TSWFOffsetMarker> TSWFMarkerSlot::Release() {
    if (owned_) {
        owned_->holder_ = nullptr;
    }
    return std::move(owned_);
}

}  // namespace brv
