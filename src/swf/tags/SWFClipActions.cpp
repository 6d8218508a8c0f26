/*
 * Turns clip actions into their wire form and back. A block is a zero word, the union of all
 * events, one entry per record (event flags, a 32-bit size, an optional key code, the actions) and
 * an end mark of zero flags. The SWF version sets the width of each flags field and of the end
 * mark, so a block must be read with the version it was written for. Both directions go through
 * the same two bit helpers, which keeps their bit order in step.
 */
#include "swf/tags/SWFClipActions.h"

#include "swf/BitsEngine.h"
#include "swf/SWFObject.h"
#include "swf/SwfError.h"

namespace brv {

namespace {

constexpr int kWideFlagsVersion = 6;
constexpr int kByteBits = 8;
// On the wire the first two bytes hold the library's bits 0..15, lowest bit first (KeyUp at the
// top of the first byte); from SWF 6 on a third byte holds five 0 bits, then Construct, KeyPress
// and DragOut, and a fourth byte is 0.
constexpr int kNarrowEvents = 16;
constexpr int kWideEvents = 3;
constexpr int kWideReservedBits = 5;

bool WideFlags(int swfVersion) {
    return swfVersion >= kWideFlagsVersion;
}

void WriteEventBits(TBitsEngine& be, uint32_t flags, int first, int count) {
    for (int bit = first; bit < first + count; ++bit) {
        be.WriteBit(((flags >> bit) & 1) != 0);
    }
}

// Mirrors WriteEventBits: the first bit read lands at position `first`. With first 16 and count 3,
// the bits 0, 1, 0 give 0x20000, which is KeyPress.
uint32_t ReadEventBits(TBitsEngine& be, int first, int count) {
    uint32_t flags = 0;
    for (int bit = first; bit < first + count; ++bit) {
        flags |= be.GetBits(1) << bit;
    }
    return flags;
}

void WriteActionRecord(TBitsEngine& be, TSWFClipActionRecord& record, int swfVersion) {
    WriteClipEventFlags(be, record.EventFlags, swfVersion);
    const size_t sizeAt = be.WritePosition();
    // The size is not known until the actions are written, so a zero holds its place and is
    // patched at the end.
    be.WriteDWord(0);
    if ((record.EventFlags & ClipEvent::KeyPress) != 0) {
        be.WriteByte(record.KeyCode());
    }
    WriteActionList(be, record.Actions);
    if (!ActionListEndsWithEnd(record.Actions)) {
        be.WriteByte(0);
    }
    // The size leaves out its own 4 bytes but counts the key code and the closing 0. With the
    // field at 10 and writing ended at 21, it is 21 - 10 - 4 = 7.
    be.PatchDWord(sizeAt, static_cast<uint32_t>(be.WritePosition() - sizeAt - 4));
}

}  // namespace

void WriteClipEventFlags(TBitsEngine& be, uint32_t flags, int swfVersion) {
    WriteEventBits(be, flags, 0, kNarrowEvents);
    if (WideFlags(swfVersion)) {
        be.WriteBits(0, kWideReservedBits);
        WriteEventBits(be, flags, kNarrowEvents, kWideEvents);
        be.WriteBits(0, kByteBits);
    }
}

uint32_t ReadClipEventFlags(TBitsEngine& be, int swfVersion) {
    uint32_t flags = ReadEventBits(be, 0, kNarrowEvents);
    if (WideFlags(swfVersion)) {
        be.GetBits(kWideReservedBits);
        flags |= ReadEventBits(be, kNarrowEvents, kWideEvents);
        be.GetBits(kByteBits);
    }
    return flags;
}

std::unique_ptr<TSWFClipActionRecord> TSWFClipActionRecord::Clone() const {
    auto copy = std::make_unique<TSWFClipActionRecord>();
    copy->EventFlags = EventFlags;
    // Copied directly, because SetKeyCode would clear KeyPress for a key code of 0.
    copy->keyCode_ = keyCode_;
    CopyActionList(Actions, copy->Actions);
    return copy;
}

void TSWFClipActionRecord::SetKeyCode(uint8_t keyCode) {
    keyCode_ = keyCode;
    if (keyCode != 0) {
        EventFlags |= ClipEvent::KeyPress;
    } else {
        EventFlags &= ~ClipEvent::KeyPress;
    }
}

TSWFClipActions::TSWFClipActions(const TSWFClipActions& source)
    : AllEventFlags(source.AllEventFlags), Records(CloneList(source.Records)) {}

TSWFClipActionRecord& TSWFClipActions::AddRecord(uint32_t events) {
    Records.push_back(std::make_unique<TSWFClipActionRecord>());
    Records.back()->EventFlags = events;
    AllEventFlags |= events;
    // Each record has its own heap allocation, so this reference stays valid when later records
    // make the vector grow.
    return *Records.back();
}

// Gathers the flags afresh because a record can gain events after AddRecord, for instance through
// SetKeyCode, which leaves AllEventFlags alone.
uint32_t TSWFClipActions::EventUnion() const {
    uint32_t flags = AllEventFlags;
    for (const auto& record : Records) {
        flags |= record->EventFlags;
    }
    return flags;
}

void TSWFClipActions::WriteToStream(TBitsEngine& be, int swfVersion) {
    be.WriteWord(0);
    WriteClipEventFlags(be, EventUnion(), swfVersion);
    for (const auto& record : Records) {
        WriteActionRecord(be, *record, swfVersion);
    }
    // The end mark must be as wide as a flags field, since the reader finds it by reading one and
    // getting 0.
    if (WideFlags(swfVersion)) {
        be.WriteDWord(0);
    } else {
        be.WriteWord(0);
    }
}

void TSWFClipActions::ReadFromStream(TBitsEngine& be, int swfVersion, bool parseActions) {
    Records.clear();
    be.Skip(2);
    AllEventFlags = ReadClipEventFlags(be, swfVersion);
    for (;;) {
        const uint32_t events = ReadClipEventFlags(be, swfVersion);
        if (events == 0) {
            return;
        }
        TSWFClipActionRecord& record = AddRecord(events);
        size_t actionBytes = be.ReadDWord();
        if ((events & ClipEvent::KeyPress) != 0) {
            // The key code is part of the size, so a size of 0 contradicts the flag, and the
            // decrement below would wrap round.
            if (actionBytes == 0) {
                throw SwfError("clip action record at byte " + std::to_string(be.FileOffset()) +
                               " has a key code but a size of 0");
            }
            record.SetKeyCode(be.ReadByte());
            record.EventFlags = events;  // a key code of 0 read from a file keeps KeyPress
            --actionBytes;
        }
        TBitsEngine actions = be.SubReader(actionBytes);
        if (parseActions) {
            ReadActionList(actions, record.Actions, actionBytes);
        } else if (actionBytes > 0) {
            record.Actions.push_back(
                std::make_unique<TSWFActionByteCode>(actions.ReadBytes(actionBytes)));
        }
    }
}

}  // namespace brv
