// The action byte code assembler.
#include "Script.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace brv::gen {

// Assembles action byte code in one growing buffer, bytes_, to which the push, Op and jump calls
// append in call order. A jump is written with an empty offset and noted in jumps_, because its
// label may be placed later. Bytes() fills the offsets in on a copy, so a script can be extended
// and read out again, and AppendTo hands that copy on as one block.
void TScript::PushRecord(uint8_t type, const std::vector<uint8_t>& data) {
    // The length counts the type byte too: Int(1) has four data bytes, so it writes 96 05 00 07 01
    // 00 00 00.
    const uint16_t length = static_cast<uint16_t>(data.size() + 1);
    bytes_.insert(bytes_.end(), {0x96, static_cast<uint8_t>(length & 0xFF),
                                 static_cast<uint8_t>(length >> 8), type});
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

TScript& TScript::Str(const std::string& text) {
    std::vector<uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    PushRecord(0, data);
    return *this;
}

TScript& TScript::Int(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    PushRecord(7, {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                   static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24)});
    return *this;
}

TScript& TScript::Num(float value) {
    uint32_t u;
    std::memcpy(&u, &value, sizeof u);
    PushRecord(1, {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                   static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24)});
    return *this;
}

TScript& TScript::Op(uint8_t code) {
    bytes_.push_back(code);
    return *this;
}

TScript& TScript::GetProp(const std::string& target, const char* property) {
    if (target.empty()) {
        return Var(property);
    }
    return Var(target).Str(property).GetMember();
}

int TScript::NewLabel() {
    labels_.push_back(-1);
    return static_cast<int>(labels_.size() - 1);
}

TScript& TScript::Mark(int label) {
    // at() throws for an index that NewLabel did not give out. Marking a label again moves it, for
    // jumps already written too.
    labels_.at(static_cast<size_t>(label)) = static_cast<long>(bytes_.size());
    return *this;
}

TScript& TScript::If(int label) {
    bytes_.insert(bytes_.end(), {0x9D, 2, 0, 0, 0});
    jumps_.emplace_back(bytes_.size() - 2, label);
    return *this;
}

TScript& TScript::Jump(int label) {
    bytes_.insert(bytes_.end(), {0x99, 2, 0, 0, 0});
    jumps_.emplace_back(bytes_.size() - 2, label);
    return *this;
}

std::vector<uint8_t> TScript::Bytes() const {
    std::vector<uint8_t> out = bytes_;
    for (const auto& [at, label] : jumps_) {
        const long target = labels_.at(static_cast<size_t>(label));
        if (target < 0) {
            throw std::logic_error("action script jump to a label that was never placed");
        }
        // Offsets count from the end of the two-byte field. An If at position 0 has its field at
        // 3, so a label at 5 gives 0 and one at 0 gives -5, stored as FB FF.
        const long offset = target - static_cast<long>(at + 2);
        out[at] = static_cast<uint8_t>(offset & 0xFF);
        out[at + 1] = static_cast<uint8_t>((offset >> 8) & 0xFF);
    }
    return out;
}

void TScript::AppendTo(TSWFActionList& list) const {
    const std::vector<uint8_t> bytes = Bytes();
    list.push_back(std::make_unique<TSWFActionByteCode>(bytes));
}

}  // namespace brv::gen
