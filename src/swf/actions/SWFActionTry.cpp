/*
 * Reads and writes a try action whose block sizes come either from stored numbers or from markers
 * at the ends of the blocks. With StaticOffset the stored sizes are written as they are. Otherwise
 * WriteToStream links the markers to each other, writes zeros for the blocks that are present and
 * registers their size fields with the markers, which patch them when they are written later in
 * the same stream. The markers therefore have to follow the action in the order try, catch,
 * finally.
 */
#include "swf/actions/SWFActionTry.h"

#include "swf/BitsEngine.h"
#include "swf/actions/SWFOffsetMarker.h"

namespace brv {

namespace {
constexpr uint8_t kCatchBlockBit = 0x01;
constexpr uint8_t kFinallyBlockBit = 0x02;
constexpr uint8_t kCatchInRegisterBit = 0x04;
// Offsets of the size fields in the body (after the flag byte).
constexpr size_t kTrySizeField = 1, kCatchSizeField = 3, kFinallySizeField = 5;
constexpr size_t kActionHeaderSize = 3;

// Gives the slots a block marker even when GetOrCreate makes it, since Find accepts no plain
// TSWFOffsetMarker.
std::unique_ptr<TSWFOffsetMarker> NewTryMarker() {
    return std::make_unique<TSWFTryOffsetMarker>();
}
}  // namespace

TSWFActionTry::TSWFActionTry()
    : TSWFAction7(0x8F),
      tryMarker_(&NewTryMarker),
      catchMarker_(&NewTryMarker),
      finallyMarker_(&NewTryMarker) {}

// The markers are not copied: they belong to the source's own list, and a link to them would
// measure the wrong blocks.
void TSWFActionTry::Assign(const TSWFAction& source) {
    TSWFAction7::Assign(source);
    const auto& action = ActionSource<TSWFActionTry>(source);
    CatchBlock = action.CatchBlock;
    FinallyBlock = action.FinallyBlock;
    CatchInRegister = action.CatchInRegister;
    CatchName = action.CatchName;
    CatchRegister = action.CatchRegister;
    TrySize = action.TrySize;
    CatchSize = action.CatchSize;
    FinallySize = action.FinallySize;
    StaticOffset = action.StaticOffset;
}

void TSWFActionTry::ReadFromStream(TBitsEngine& be) {
    const uint8_t flags = be.ReadByte();
    CatchBlock = (flags & kCatchBlockBit) != 0;
    FinallyBlock = (flags & kFinallyBlockBit) != 0;
    CatchInRegister = (flags & kCatchInRegisterBit) != 0;
    TrySize = be.ReadWord();
    CatchSize = be.ReadWord();
    FinallySize = be.ReadWord();
    // The flag decides whether a byte or a string follows; the member that is not read keeps its
    // earlier value.
    if (CatchInRegister) {
        CatchRegister = be.ReadByte();
    } else {
        CatchName = be.ReadString();
    }
}

void TSWFActionTry::WriteActionBody(TBitsEngine& be) {
    uint8_t flags = 0;
    flags |= CatchBlock ? kCatchBlockBit : 0;
    flags |= FinallyBlock ? kFinallyBlockBit : 0;
    flags |= CatchInRegister ? kCatchInRegisterBit : 0;
    be.WriteByte(flags);
    // Without StaticOffset the sizes are placeholders that the block markers fill. The size of
    // an absent block has no marker and keeps the value it was read with.
    be.WriteWord(StaticOffset ? TrySize : 0);
    be.WriteWord(StaticOffset || !CatchBlock ? CatchSize : 0);
    be.WriteWord(StaticOffset || !FinallyBlock ? FinallySize : 0);
    if (CatchInRegister) {
        be.WriteByte(CatchRegister);
    } else {
        be.WriteString(CatchName);
    }
}

void TSWFActionTry::WriteToStream(TBitsEngine& be) {
    // Linking is repeated here because CatchBlock is a public field and may have changed since the
    // markers were created.
    LinkBlockMarkers();
    TSWFAction7::WriteToStream(be);
    if (StaticOffset) {
        return;
    }
    // Positions are absolute in the target stream. For an action starting at 100 the body starts
    // at 103, so the try, catch and finally sizes lie at 104, 106 and 108.
    const size_t fields = writeStart_ + kActionHeaderSize;
    const size_t end = be.WritePosition();
    const std::pair<TSWFTryOffsetMarker*, size_t> blocks[] = {
        {Find(tryMarker_), kTrySizeField},
        {CatchBlock ? Find(catchMarker_) : nullptr, kCatchSizeField},
        {FinallyBlock ? Find(finallyMarker_) : nullptr, kFinallySizeField},
    };
    for (const auto& [marker, field] : blocks) {
        if (marker != nullptr) {
            // `end` is the base for a marker with no written predecessor; a later block's marker
            // replaces it with the position of the marker before it.
            marker->JumpPosition = marker->StartPosition = fields + field;
            marker->AddPendingField(fields + field, end);
        }
    }
}

void TSWFActionTry::SetTrySize(uint16_t size) {
    TrySize = size;
    StaticOffset = true;
}

void TSWFActionTry::SetCatchSize(uint16_t size) {
    CatchSize = size;
    StaticOffset = true;
}

void TSWFActionTry::SetFinallySize(uint16_t size) {
    FinallySize = size;
    StaticOffset = true;
}

TSWFTryOffsetMarker& TSWFActionTry::TryMarker() {
    return Ensure(tryMarker_);
}

TSWFTryOffsetMarker& TSWFActionTry::CatchMarker() {
    return Ensure(catchMarker_);
}

TSWFTryOffsetMarker& TSWFActionTry::FinallyMarker() {
    return Ensure(finallyMarker_);
}

// Targets are distances from the end of the action, so the sizes add up: sizes 10, 6 and 4 give
// 10, 16 and 20. The sum is kept in 32 bits because three word sizes can exceed 65535.
std::vector<TSWFMarkerTarget> TSWFActionTry::MarkerTargets() {
    std::vector<TSWFMarkerTarget> targets{{&tryMarker_, TrySize, false, "Try ", &StaticOffset}};
    int32_t end = TrySize;
    if (CatchBlock) {
        end += CatchSize;
        targets.push_back({&catchMarker_, end, false, "Catch ", &StaticOffset});
    }
    if (FinallyBlock) {
        end += FinallySize;
        targets.push_back({&finallyMarker_, end, false, "Finally ", &StaticOffset});
    }
    return targets;
}

TSWFTryOffsetMarker& TSWFActionTry::Ensure(TSWFMarkerSlot& slot) {
    // A slot that holds a marker of another type also counts as empty here, and its marker is
    // replaced.
    if (Find(slot) == nullptr) {
        slot.Adopt(std::make_unique<TSWFTryOffsetMarker>());
    }
    LinkBlockMarkers();
    return *Find(slot);
}

TSWFTryOffsetMarker* TSWFActionTry::Find(const TSWFMarkerSlot& slot) const {
    return dynamic_cast<TSWFTryOffsetMarker*>(slot.Get());
}

// Safe to repeat, as each call sets the links afresh; linking to a null marker clears the link,
// and the size is then measured from the end of the action.
void TSWFActionTry::LinkBlockMarkers() {
    TSWFTryOffsetMarker* tryEnd = Find(tryMarker_);
    TSWFTryOffsetMarker* catchEnd = Find(catchMarker_);
    if (catchEnd != nullptr) {
        catchEnd->PreviousBlock.Link(tryEnd);
    }
    if (TSWFTryOffsetMarker* finallyEnd = Find(finallyMarker_)) {
        // A catch marker can exist while CatchBlock is off; it is then passed over, so that the
        // finally size starts at the end of the try block.
        finallyEnd->PreviousBlock.Link(CatchBlock && catchEnd != nullptr ? catchEnd : tryEnd);
    }
}

}  // namespace brv
