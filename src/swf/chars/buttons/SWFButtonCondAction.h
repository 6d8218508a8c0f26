#pragma once
// The conditional action record of DefineButton2: an action block with the state transitions and
// the key that run it.
#include <cstdint>

#include "swf/SWFAction.h"

namespace brv {

class TBitsEngine;

// The conditions as a set: condition n is bit n (not the order of the file's bits).
namespace ButtonCondition {
inline constexpr uint16_t IdleToOverUp = 0x001;      // roll over
inline constexpr uint16_t OverUpToIdle = 0x002;      // roll out
inline constexpr uint16_t OverUpToOverDown = 0x004;  // press
inline constexpr uint16_t OverDownToOverUp = 0x008;  // release
inline constexpr uint16_t OutDownToOverDown = 0x010;
inline constexpr uint16_t OverDownToOutDown = 0x020;
inline constexpr uint16_t OutDownToIdle = 0x040;
inline constexpr uint16_t IdleToOverDown = 0x080;
inline constexpr uint16_t OverDownToIdle = 0x100;
}  // namespace ButtonCondition

class TSWFButtonCondAction {
  public:
    TSWFButtonCondAction() = default;
    // Deep copies (the actions through CopyActionList).
    TSWFButtonCondAction(const TSWFButtonCondAction& source);
    TSWFButtonCondAction& operator=(const TSWFButtonCondAction& source);
    TSWFButtonCondAction(TSWFButtonCondAction&&) = default;
    TSWFButtonCondAction& operator=(TSWFButtonCondAction&&) = default;

    // CondActionSize (the record's length, or 0 for the last record), the conditions and key
    // code, the actions and an ActionEnd.
    void WriteToStream(TBitsEngine& be, bool last);
    // Reads a record; returns its CondActionSize (0 for the last record). The actions are read
    // within the record's size (see ReadButtonActions); a size that cannot hold the conditions or
    // that reaches beyond the body throws SwfError.
    uint16_t ReadFromStream(TBitsEngine& be, bool parseActions);

    uint16_t Conditions = 0;  // ButtonCondition bits
    uint8_t KeyCode = 0;      // 7 bits; 0 for none
    TSWFActionList Actions;
};

}  // namespace brv
