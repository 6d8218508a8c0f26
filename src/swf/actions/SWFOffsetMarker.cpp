/*
 * Resolves distances between actions and markers during one pass over a list. A forward reference
 * leaves zeros and a pending entry, which the marker patches once its position is known; a
 * backward reference is computed at once from the recorded position. ResetWritePass has to run
 * before each pass, or positions from the previous one would be used.
 */
#include "swf/actions/SWFOffsetMarker.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr uint8_t kMarkerCode = 0xFF;
constexpr size_t kActionHeaderSize = 3;  // code byte and length word

// Writes `value` in `width` bytes (little-endian, two's complement, cut to the width).
void WriteField(TBitsEngine& be, int64_t value, int width) {
    if (width == 4) {
        be.WriteDWord(static_cast<uint32_t>(value));
    } else {
        be.WriteWord(static_cast<uint16_t>(value));
    }
}

void PatchField(TBitsEngine& be, size_t position, int64_t value, int width) {
    if (width == 4) {
        be.PatchDWord(position, static_cast<uint32_t>(value));
    } else {
        be.PatchWord(position, static_cast<uint16_t>(value));
    }
}
}  // namespace

// The marker holds the lasting shared reference to its anchor, so weak links to it expire when the
// marker is destroyed.
TSWFOffsetMarker::TSWFOffsetMarker()
    : TSWFAction(kMarkerCode), anchor_(std::make_shared<TSWFOffsetMarker* const>(this)) {}

TSWFOffsetMarker::~TSWFOffsetMarker() = default;

// Positions, pending fields and the holder stay behind, as they describe the source's place in its
// own list and stream.
void TSWFOffsetMarker::Assign(const TSWFAction& source) {
    TSWFAction::Assign(source);
    const auto& marker = ActionSource<TSWFOffsetMarker>(source);
    Label = marker.Label;
    JumpToBack = marker.JumpToBack;
    SizeOffset = marker.SizeOffset;
}

void TSWFOffsetMarker::WriteActionBody(TBitsEngine& be) {
    writtenAt_ = be.WritePosition();
    written_ = true;
    Placed = true;
    if (JumpToBack) {
        StartPosition = writtenAt_;
    }
    for (const TPendingField& field : pending_) {
        // A field from another stream (a list written elsewhere) is never patched.
        if (field.Position + field.Width <= writtenAt_) {
            const int64_t distance =
                static_cast<int64_t>(writtenAt_) - static_cast<int64_t>(BasePosition(field.Base));
            PatchField(be, field.Position, distance, field.Width);
        }
    }
    // Each field is patched once; a second write of the marker must not touch it again.
    pending_.clear();
}

std::unique_ptr<TSWFAction> TSWFOffsetMarker::CreateEmpty() const {
    return std::make_unique<TSWFOffsetMarker>();
}

// The width is fixed at this moment, so a later change of SizeOffset does not affect a field
// already written.
void TSWFOffsetMarker::AddPendingField(size_t fieldPosition, size_t basePosition) {
    pending_.push_back({fieldPosition, basePosition, FieldWidth()});
}

void TSWFOffsetMarker::ResetWritePass() {
    pending_.clear();
    written_ = false;
}

// Block ends come after their ActionTry, so the base class default of a backward marker is turned
// off.
TSWFTryOffsetMarker::TSWFTryOffsetMarker() {
    JumpToBack = false;
}

std::unique_ptr<TSWFAction> TSWFTryOffsetMarker::CreateEmpty() const {
    return std::make_unique<TSWFTryOffsetMarker>();
}

// With the action ending at 120, the try marker at 150 and the catch marker at 170, the catch size
// is 170 - 150 = 20. The WasWritten test keeps out a position from an earlier pass.
size_t TSWFTryOffsetMarker::BasePosition(size_t pendingBase) const {
    const TSWFOffsetMarker* previous = PreviousBlock.Get();
    return previous != nullptr && previous->WasWritten() ? previous->WrittenAt() : pendingBase;
}

std::unique_ptr<TSWFOffsetMarker> NewForwardMarker() {
    auto marker = std::make_unique<TSWFOffsetMarker>();
    marker->JumpToBack = false;
    return marker;
}

// Only a marker still owned by a slot can be moved; one without a holder raises SwfError, since a
// list would otherwise own it twice.
TSWFOffsetMarker& PlaceMarker(TSWFActionList& list, TSWFOffsetMarker* marker, bool backward) {
    std::unique_ptr<TSWFOffsetMarker> owned;
    if (marker == nullptr) {
        owned = std::make_unique<TSWFOffsetMarker>();
    } else if (marker->Holder() != nullptr) {
        owned = marker->Holder()->Release();
    } else {
        throw SwfError("offset marker \"" + marker->Label + "\" is already in an action list");
    }
    owned->JumpToBack = backward;
    owned->Placed = true;
    // The reference is taken before the move empties `owned`; it stays valid because the marker
    // itself does not move in memory.
    TSWFOffsetMarker& placed = *owned;
    list.push_back(std::move(owned));
    return placed;
}

// `body` counts from the start of the action's body, so the action start and the header are added
// to get the stream position. For an action at 50 with the field first in the body, the field is
// at 53 and ends at 55: a backward marker at 20 gives -35, stored as 0xFFDD, and a forward marker
// later written at 75 gives 20.
void WriteMarkerField(TBitsEngine& body, size_t actionStart, TSWFOffsetMarker& marker) {
    const size_t field = actionStart + kActionHeaderSize + body.WritePosition();
    const int width = marker.FieldWidth();
    marker.JumpPosition = field;
    int64_t value = 0;
    if (marker.JumpToBack) {
        // A backward marker not yet written leaves the field 0.
        if (marker.WasWritten()) {
            value = static_cast<int64_t>(marker.WrittenAt()) - static_cast<int64_t>(field + width);
        }
    } else {
        marker.StartPosition = field;
        marker.AddPendingField(field, field + width);
    }
    WriteField(body, value, width);
}

}  // namespace brv
