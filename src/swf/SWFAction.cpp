/*
 * Writes, measures and copies action records. WriteToStream emits the code and, from 0x80 up, a
 * length field and the body that WriteActionBody supplies in each subclass; raw blocks and offset
 * markers bypass that framing. Clone joins CreateEmpty, which picks the class, with the virtual
 * Assign, which fills the fields.
 */
#include "swf/SWFAction.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr uint8_t kFirstCodeWithBody = 0x80;
constexpr uint8_t kRawBlock = 0xFE;
constexpr uint8_t kOffsetMarker = 0xFF;
constexpr size_t kLongestBody = 0xFFFF;
}  // namespace

void TSWFAction::Assign(const TSWFAction& source) {
    Length = source.Length;
}

void TSWFAction::ReadFromStream(TBitsEngine& be) {
    be.Skip(Length);
}

void TSWFAction::WriteActionBody(TBitsEngine&) {}

void TSWFAction::WriteToStream(TBitsEngine& be) {
    writeStart_ = be.WritePosition();
    if (ActionCode == kRawBlock || ActionCode == kOffsetMarker) {
        WriteActionBody(be);
        return;
    }
    be.WriteByte(ActionCode);
    if (ActionCode < kFirstCodeWithBody) {
        return;
    }
    const size_t lengthField = be.WritePosition();
    // The body's size is not known yet, so a zero holds the place until PatchWord fills it in.
    be.WriteWord(0);
    TBitsEngine body = be.BodyWriter();  // in place, after the length field
    WriteActionBody(body);
    // Bits still buffered would be missing from WritePosition, so they are padded out before the
    // length is taken.
    body.FlushBits(true);
    const size_t length = body.WritePosition();
    if (length > kLongestBody) {
        throw SwfError(ActionName(ActionCode) + " has a body of " + std::to_string(length) +
                       " bytes; an action holds at most 65535");
    }
    Length = static_cast<uint16_t>(length);
    be.PatchWord(lengthField, Length);
}

size_t TSWFAction::FullSize() const {
    if (ActionCode == kOffsetMarker) {
        return 0;
    }
    // The 3 is the code byte and the two length bytes: a body of 4 bytes takes 7 in all.
    return ActionCode < kFirstCodeWithBody ? 1 : size_t{Length} + 3;
}

std::unique_ptr<TSWFAction> TSWFAction::CreateEmpty() const {
    if (auto action = CreateActionByCode(ActionCode)) {
        return action;
    }
    // An action made directly from this class (e.g. an ActionEnd of code 0).
    return std::make_unique<TSWFAction>(ActionCode);
}

std::unique_ptr<TSWFAction> TSWFAction::Clone() const {
    auto copy = CreateEmpty();
    copy->Assign(*this);
    return copy;
}

std::vector<const TSWFMarkerSlot*> TSWFAction::MarkerSlots() const {
    // The cast selects the virtual non-const overload, which subclasses override; without it this
    // function would call itself.
    const auto slots = const_cast<TSWFAction*>(this)->MarkerSlots();
    return {slots.begin(), slots.end()};
}

void TSWFActionByteCode::Assign(const TSWFAction& source) {
    TSWFAction4::Assign(source);
    // ActionSource throws SwfError if the source is of another class.
    Data = ActionSource<TSWFActionByteCode>(source).Data;
}

void TSWFActionByteCode::WriteActionBody(TBitsEngine& be) {
    be.WriteBuffer(Data);
}

}  // namespace brv
