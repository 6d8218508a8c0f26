#include "swf/actions/ActionMarkerPlacement.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

namespace {

// The parsed actions' byte positions within their block.
class TBlockLayout {
  public:
    TBlockLayout(const TSWFActionList& list, size_t first) {
        size_t position = 0;
        for (size_t i = first; i < list.size(); ++i) {
            starts_.push_back(position);
            position += list[i]->FullSize();
        }
        end_ = position;
    }

    size_t Start(size_t k) const { return starts_[k]; }
    size_t End() const { return end_; }
    // True when `position` is where an action begins or where the block ends.
    bool IsBoundary(int64_t position) const {
        if (position < 0 || position > static_cast<int64_t>(end_)) {
            return false;
        }
        const auto at = static_cast<size_t>(position);
        return at == end_ || std::binary_search(starts_.begin(), starts_.end(), at);
    }

  private:
    std::vector<size_t> starts_;
    size_t end_ = 0;
};

// The markers to insert, by the position they stand at, in list order.
using TMarkersByPosition = std::map<size_t, std::deque<std::unique_ptr<TSWFOffsetMarker>>>;

class TMarkerPlacer {
  public:
    TMarkerPlacer(const TBlockLayout& layout, TMarkersByPosition& markers)
        : layout_(layout), markers_(markers) {}

    void PlaceTargetsOf(TSWFAction& action, size_t actionEnd) {
        const auto targets = action.MarkerTargets();
        const bool numbered = std::any_of(targets.begin(), targets.end(),
                                          [](const auto& t) { return t.BlockLabel != nullptr; });
        if (numbered) {
            ++blockNumber_;
        }
        for (const TSWFMarkerTarget& target : targets) {
            Place(target, actionEnd);
        }
        // One action's forward markers on one place keep the order of its targets: a block of
        // Try is measured from the marker of the block before it, which must come first.
        for (auto& [position, group] : actionForward_) {
            auto& queue = markers_[position];
            queue.insert(queue.begin(), std::make_move_iterator(group.begin()),
                         std::make_move_iterator(group.end()));
        }
        actionForward_.clear();
    }

  private:
    void Place(const TSWFMarkerTarget& target, size_t actionEnd) {
        if (target.Offset == 0) {
            return;
        }
        TSWFOffsetMarker& marker = target.Slot->GetOrCreate();
        marker.JumpToBack = target.Backward;
        if (target.BlockLabel != nullptr) {
            marker.Label = target.BlockLabel + std::to_string(blockNumber_);
        }
        const int64_t position = static_cast<int64_t>(actionEnd) + target.Offset;
        if (!layout_.IsBoundary(position)) {
            marker.Label = "Error Size offset: " + std::to_string(target.Offset);
            if (target.StaticOffset != nullptr) {
                *target.StaticOffset = true;
            }
            return;
        }
        auto owned = target.Slot->Release();
        if (!owned) {
            return;
        }
        if (owned->Label.empty()) {
            owned->Label = "label " + std::to_string(++labelNumber_);
        }
        owned->Placed = true;
        // A forward marker goes right after the action that ends at the target, a backward one
        // right before the action that begins there: before or after markers already there.
        if (target.Offset > 0) {
            actionForward_[static_cast<size_t>(position)].push_back(std::move(owned));
        } else {
            markers_[static_cast<size_t>(position)].push_back(std::move(owned));
        }
    }

    const TBlockLayout& layout_;
    TMarkersByPosition& markers_;
    // The current action's forward markers, in the order of its targets.
    TMarkersByPosition actionForward_;
    int labelNumber_ = 0;
    int blockNumber_ = 0;
};

void MoveMarkersAt(TMarkersByPosition& markers, size_t position, TSWFActionList& out) {
    const auto found = markers.find(position);
    if (found == markers.end()) {
        return;
    }
    for (auto& marker : found->second) {
        out.push_back(std::move(marker));
    }
    markers.erase(found);
}

}  // namespace

void PlaceParsedMarkers(TSWFActionList& list, size_t first) {
    const TBlockLayout layout(list, first);
    TMarkersByPosition markers;
    TMarkerPlacer placer(layout, markers);
    for (size_t i = first; i < list.size(); ++i) {
        placer.PlaceTargetsOf(*list[i], layout.Start(i - first) + list[i]->FullSize());
    }
    if (markers.empty()) {
        return;
    }
    TSWFActionList placed;
    placed.reserve(list.size() + markers.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= first) {
            MoveMarkersAt(markers, layout.Start(i - first), placed);
        }
        placed.push_back(std::move(list[i]));
    }
    MoveMarkersAt(markers, layout.End(), placed);
    list = std::move(placed);
}

}  // namespace brv
