/*
 * Reads and writes one conditional action record: a size word, a 16-bit field that packs the
 * conditions with the key code, and an action block. One table translates the condition bits in
 * both directions, while the key code is shifted in and out separately. A size of 0 marks the last
 * record, and the caller relies on the returned size to know when to stop.
 */
#include "swf/chars/buttons/SWFButtonCondAction.h"

#include <array>
#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/chars/buttons/SWFButtonActions.h"

namespace brv {

namespace {
constexpr size_t kSizeFieldBytes = 2;
constexpr size_t kConditionBytes = 2;
constexpr uint16_t kKeyCodeShift = 1;
constexpr uint16_t kKeyCodeMask = 0x7F;

// The conditions in the 16 bits of the record, most significant first: eight transitions, the
// 7-bit key code, and OverDownToIdle last.
struct TConditionBit {
    uint16_t Condition;
    uint16_t WireBit;
};
// Both conversions walk this table, so a condition without an entry here would be lost on writing
// and on reading. The wire bits leave 0x00FE free for the key code.
constexpr std::array<TConditionBit, 9> kConditionBits = {{
    {ButtonCondition::IdleToOverDown, 0x8000},
    {ButtonCondition::OutDownToIdle, 0x4000},
    {ButtonCondition::OutDownToOverDown, 0x2000},
    {ButtonCondition::OverDownToOutDown, 0x1000},
    {ButtonCondition::OverDownToOverUp, 0x0800},
    {ButtonCondition::OverUpToOverDown, 0x0400},
    {ButtonCondition::OverUpToIdle, 0x0200},
    {ButtonCondition::IdleToOverUp, 0x0100},
    {ButtonCondition::OverDownToIdle, 0x0001},
}};

// Key code 13 with OverUpToOverDown gives 13 << 1 = 0x1A, then 0x0400 is added: 0x041A. The mask
// keeps a key code above 127 from spilling into the transition bits.
uint16_t ConditionsToWire(uint16_t conditions, uint8_t keyCode) {
    uint16_t wire = static_cast<uint16_t>((keyCode & kKeyCodeMask) << kKeyCodeShift);
    for (const TConditionBit& bit : kConditionBits) {
        wire |= (conditions & bit.Condition) ? bit.WireBit : 0;
    }
    return wire;
}

uint16_t WireToConditions(uint16_t wire) {
    uint16_t conditions = 0;
    for (const TConditionBit& bit : kConditionBits) {
        conditions |= (wire & bit.WireBit) ? bit.Condition : 0;
    }
    return conditions;
}
}  // namespace

TSWFButtonCondAction::TSWFButtonCondAction(const TSWFButtonCondAction& source)
    : Conditions(source.Conditions), KeyCode(source.KeyCode) {
    CopyActionList(source.Actions, Actions);
}

TSWFButtonCondAction& TSWFButtonCondAction::operator=(const TSWFButtonCondAction& source) {
    // Without this test, self-assignment would clear the very actions that are to be copied.
    if (this != &source) {
        Conditions = source.Conditions;
        KeyCode = source.KeyCode;
        Actions.clear();
        CopyActionList(source.Actions, Actions);
    }
    return *this;
}

void TSWFButtonCondAction::WriteToStream(TBitsEngine& be, bool last) {
    const size_t start = be.WritePosition();
    // Holds the place of the size, which is known only after the actions are written; for the last
    // record it stays 0.
    be.WriteWord(0);
    // The conditions are bit fields, so the high byte comes first.
    const uint16_t wire = ConditionsToWire(Conditions, KeyCode);
    be.WriteByte(static_cast<uint8_t>(wire >> 8));
    be.WriteByte(static_cast<uint8_t>(wire));
    WriteButtonActions(be, Actions);
    if (!last) {
        // The size counts its own two bytes: a record with no actions is 2 + 2 + 1 = 5 bytes long.
        be.PatchWord(start, static_cast<uint16_t>(be.WritePosition() - start));
    }
}

uint16_t TSWFButtonCondAction::ReadFromStream(TBitsEngine& be, bool parseActions) {
    const size_t start = be.FileOffset();
    const uint16_t size = be.ReadWord();
    // A size of 0 gives no length, so the record then extends over all that is left.
    size_t bodyBytes = be.Remaining();
    if (size != 0) {
        // The lower bound is tested first, so the subtraction after it cannot wrap below zero.
        if (size < kSizeFieldBytes + kConditionBytes || size - kSizeFieldBytes > be.Remaining()) {
            throw SwfError("button condition record at byte " + std::to_string(start) +
                           " has CondActionSize " + std::to_string(size) + " but " +
                           std::to_string(be.Remaining() + kSizeFieldBytes) +
                           " bytes are left and at least 4 are needed");
        }
        bodyBytes = size - kSizeFieldBytes;
    }
    TBitsEngine body = be.SubReader(bodyBytes);
    // Read in its own statement, because C++ does not fix the order in which two reads within one
    // expression would run.
    const uint8_t high = body.ReadByte();
    const uint16_t wire = static_cast<uint16_t>(high << 8 | body.ReadByte());
    Conditions = WireToConditions(wire);
    KeyCode = static_cast<uint8_t>((wire >> kKeyCodeShift) & kKeyCodeMask);
    Actions.clear();
    ReadButtonActions(body, Actions, parseActions);
    return size;
}

}  // namespace brv
