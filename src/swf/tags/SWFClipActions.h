#pragma once
// The clip actions of a placement: action lists run on clip events (TSWFClipActionRecord), and the
// set of them with the union of their events (TSWFClipActions).
#include <cstdint>
#include <memory>
#include <vector>

#include "swf/SWFAction.h"

namespace brv {

class TBitsEngine;

// Clip events as the library keeps them (one bit each); the wire order differs (see
// WriteClipEventFlags).
namespace ClipEvent {
inline constexpr uint32_t KeyUp = 0x1;
inline constexpr uint32_t KeyDown = 0x2;
inline constexpr uint32_t MouseUp = 0x4;
inline constexpr uint32_t MouseDown = 0x8;
inline constexpr uint32_t MouseMove = 0x10;
inline constexpr uint32_t Unload = 0x20;
inline constexpr uint32_t EnterFrame = 0x40;
inline constexpr uint32_t Load = 0x80;
inline constexpr uint32_t DragOver = 0x100;
inline constexpr uint32_t RollOut = 0x200;
inline constexpr uint32_t RollOver = 0x400;
inline constexpr uint32_t ReleaseOutside = 0x800;
inline constexpr uint32_t Release = 0x1000;
inline constexpr uint32_t Press = 0x2000;
inline constexpr uint32_t Initialize = 0x4000;
inline constexpr uint32_t Data = 0x8000;
inline constexpr uint32_t Construct = 0x10000;
inline constexpr uint32_t KeyPress = 0x20000;
inline constexpr uint32_t DragOut = 0x40000;
}  // namespace ClipEvent

// Event flags on the wire: 16 bits below SWF 6, 32 bits from 6 on.
void WriteClipEventFlags(TBitsEngine& be, uint32_t flags, int swfVersion);
uint32_t ReadClipEventFlags(TBitsEngine& be, int swfVersion);

class TSWFClipActionRecord {
  public:
    std::unique_ptr<TSWFClipActionRecord> Clone() const;

    // A non-zero key code sets the KeyPress event, 0 clears it.
    void SetKeyCode(uint8_t keyCode);
    uint8_t KeyCode() const { return keyCode_; }

    uint32_t EventFlags = 0;
    TSWFActionList Actions;

  private:
    uint8_t keyCode_ = 0;
};

class TSWFClipActions {
  public:
    TSWFClipActions() = default;
    TSWFClipActions(const TSWFClipActions& source);
    TSWFClipActions& operator=(const TSWFClipActions&) = delete;

    // A new record for `events`, appended; the union takes its events.
    TSWFClipActionRecord& AddRecord(uint32_t events);
    // The stored union together with every record's events.
    uint32_t EventUnion() const;

    // Reserved word, union, records, end mark; `swfVersion` decides the width of the event flags.
    // Not const: action markers record their positions while the actions are written.
    void WriteToStream(TBitsEngine& be, int swfVersion);
    // Records until one with no events; parsed into actions or kept as one raw block each.
    void ReadFromStream(TBitsEngine& be, int swfVersion, bool parseActions);

    uint32_t AllEventFlags = 0;
    std::vector<std::unique_ptr<TSWFClipActionRecord>> Records;
};

}  // namespace brv
