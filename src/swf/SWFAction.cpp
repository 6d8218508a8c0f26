#include "swf/SWFAction.h"

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {

namespace {
constexpr uint8_t kFirstCodeWithBody = 0x80;
constexpr uint8_t kRawBlock = 0xFE;
constexpr uint8_t kOffsetMarker = 0xFF;
}  // namespace

void TSWFAction::Assign(const TSWFAction& source) {
    Length = source.Length;
}

void TSWFAction::ReadFromStream(TBitsEngine& be) {
    be.Skip(Length);
}

void TSWFAction::WriteActionBody(TBitsEngine&) {}

void TSWFAction::WriteToStream(TBitsEngine& be) {
    if (ActionCode == kRawBlock || ActionCode == kOffsetMarker) {
        WriteActionBody(be);
        return;
    }
    be.WriteByte(ActionCode);
    if (ActionCode < kFirstCodeWithBody) {
        return;
    }
    std::vector<uint8_t> body;
    TBitsEngine bodyWriter(body);
    WriteActionBody(bodyWriter);
    bodyWriter.FlushBits(true);
    Length = static_cast<uint16_t>(body.size());
    be.WriteWord(Length);
    be.WriteBuffer(body);
}

size_t TSWFAction::FullSize() const {
    if (ActionCode == kOffsetMarker) {
        return 0;
    }
    return ActionCode < kFirstCodeWithBody ? 1 : size_t{Length} + 3;
}

std::unique_ptr<TSWFAction> TSWFAction::Clone() const {
    auto copy = CreateActionByCode(ActionCode);
    if (!copy) {
        throw SwfError("cannot copy action 0x" + std::to_string(ActionCode) + ": no such action");
    }
    copy->Assign(*this);
    return copy;
}

void TSWFActionByteCode::Assign(const TSWFAction& source) {
    TSWFAction::Assign(source);
    if (auto* raw = dynamic_cast<const TSWFActionByteCode*>(&source)) {
        Data = raw->Data;
    }
}

void TSWFActionByteCode::WriteActionBody(TBitsEngine& be) {
    be.WriteBuffer(Data);
}

}  // namespace brv
