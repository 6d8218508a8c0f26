// Writing, copying and inspecting action lists.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "swf/BitsEngine.h"
#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

namespace {

using TIndexMap = std::unordered_map<const TSWFAction*, size_t>;

// Gives `copySlot` the marker of the copied list that stands where the source's marker stands
// in the source list; a marker that was never placed is copied and owned by the copy.
void RelinkSlot(const TSWFMarkerSlot& sourceSlot, TSWFMarkerSlot& copySlot,
                const TIndexMap& sourceIndex, TSWFActionList& dest, size_t destBase) {
    // Works only after every source action has its clone in dest, because the marker it looks up
    // may stand later in the list than the action that owns the slot.
    const TSWFOffsetMarker* marker = sourceSlot.Get();
    if (marker == nullptr) {
        return;
    }
    if (const auto found = sourceIndex.find(marker); found != sourceIndex.end()) {
        // A marker in the source list maps to the clone at the same distance from destBase: with 5
        // actions already in dest, source index 2 becomes dest[7].
        copySlot.Link(dynamic_cast<TSWFOffsetMarker*>(dest[destBase + found->second].get()));
    } else if (sourceSlot.OwnsMarker()) {
        auto copy = marker->Clone();
        copySlot.Adopt(
            std::unique_ptr<TSWFOffsetMarker>(static_cast<TSWFOffsetMarker*>(copy.release())));
    }
}

}  // namespace

// Resets all markers before the first action is written, because a jump may refer to a marker that
// stands further on in the list.
void WriteActionList(TBitsEngine& be, TSWFActionList& list) {
    for (auto& action : list) {
        if (auto* marker = dynamic_cast<TSWFOffsetMarker*>(action.get())) {
            marker->ResetWritePass();
        }
    }
    for (auto& action : list) {
        action->WriteToStream(be);
    }
}

// Appends clones of the source actions and keeps what dest already holds. Slots are relinked in a
// second loop, since a forward jump's marker has no clone yet when the jump itself is cloned.
void CopyActionList(const TSWFActionList& source, TSWFActionList& dest) {
    const size_t destBase = dest.size();
    TIndexMap sourceIndex;
    for (size_t i = 0; i < source.size(); ++i) {
        sourceIndex.emplace(source[i].get(), i);
        dest.push_back(source[i]->Clone());
    }
    for (size_t i = 0; i < source.size(); ++i) {
        const auto sourceSlots = std::as_const(*source[i]).MarkerSlots();
        const auto copySlots = dest[destBase + i]->MarkerSlots();
        for (size_t s = 0; s < std::min(sourceSlots.size(), copySlots.size()); ++s) {
            RelinkSlot(*sourceSlots[s], *copySlots[s], sourceIndex, dest, destBase);
        }
    }
}

// The highest version that one of the actions needs; an empty list gives 0.
int ActionListMinVersion(const TSWFActionList& list) {
    int version = 0;
    for (const auto& action : list) {
        version = std::max(version, action->MinVersion());
    }
    return version;
}

bool ActionListEndsWithEnd(const TSWFActionList& list) {
    if (list.empty()) {
        return false;
    }
    const TSWFAction& last = *list.back();
    if (last.ActionCode == 0) {
        return true;
    }
    // For an action kept as raw bytes, only the last byte is looked at.
    const auto* raw = dynamic_cast<const TSWFActionByteCode*>(&last);
    return raw != nullptr && !raw->Data.empty() && raw->Data.back() == 0;
}

}  // namespace brv
