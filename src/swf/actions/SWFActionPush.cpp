/*
 * Reads and writes a list of typed values that fill the body of one push action. Each value is a
 * type byte followed by a layout that depends on it, and there is no count, so reading goes on
 * until the body's Length is used up. AddValue is the shared way into the list, and the stored
 * type, not the kind of value held, decides how an entry is written.
 */
#include "swf/actions/SWFActionPush.h"

#include <bit>

#include "swf/BitsEngine.h"

namespace brv {

namespace {
// The 8 bytes of a double as the action stores them: the high 4 bytes first.
void WriteSwappedDouble(TBitsEngine& be, double number) {
    // For 1.0 the bits are 0x3FF0000000000000, so the word 0x3FF00000 is written first and then 0.
    const uint64_t bits = std::bit_cast<uint64_t>(number);
    be.WriteDWord(static_cast<uint32_t>(bits >> 32));
    be.WriteDWord(static_cast<uint32_t>(bits));
}

double ReadSwappedDouble(TBitsEngine& be) {
    // Held in 64 bits so that the shift by 32 below keeps the high half.
    const uint64_t high = be.ReadDWord();
    const uint64_t low = be.ReadDWord();
    return std::bit_cast<double>(high << 32 | low);
}
}  // namespace

void TSWFActionPush::Assign(const TSWFAction& source) {
    TSWFAction4::Assign(source);
    Values = ActionSource<TSWFActionPush>(source).Values;
}

// Value types above kPushFloat need version 5. Entries that are not valid are passed over, as they
// are not written either.
int TSWFActionPush::MinVersion() const {
    for (const TPushValueInfo& info : Values) {
        if (info.IsValid && info.ValueType > kPushFloat) {
            return 5;
        }
    }
    return 4;
}

// The type is derived from the value unless forcedType replaces it. The result refers to the entry
// inside the list, so the caller can still change it, as ReadValue does with IsValid.
TPushValueInfo& TSWFActionPush::AddValue(TPushValue value, uint8_t forcedType) {
    TPushValueInfo info = TypePushValue(std::move(value));
    if (forcedType != kPushKeepType) {
        info.ValueType = forcedType;
    }
    Values.push_back(std::move(info));
    return Values.back();
}

void TSWFActionPush::ReadFromStream(TBitsEngine& be) {
    Values.clear();
    // Length must already hold the body size, and be must stand at the start of the body.
    const size_t bodyEnd = be.Position() + Length;
    while (be.Position() < bodyEnd) {
        ReadValue(be, bodyEnd);
    }
}

void TSWFActionPush::ReadValue(TBitsEngine& be, size_t bodyEnd) {
    const uint8_t type = be.ReadByte();
    TPushValue value;
    switch (type) {
        case kPushString:
            value = be.ReadString();
            break;
        case kPushFloat:
            value = be.ReadSingle();
            break;
        case kPushNull:
            // The text only stands in for the value; the entry's type marks it as null, and no
            // text is written back.
            value = std::string("FlashVar_null");
            break;
        case kPushUndefined:
            value = std::string("FlashVar_undefined");
            break;
        case kPushRegister:
        case kPushConstant8:
            value = be.ReadByte();
            break;
        case kPushBoolean:
            // Any byte but 0 counts as true and is written back as 0xFF, so a 1 in the input does
            // not stay a 1.
            value = be.ReadByte() != 0;
            break;
        case kPushDouble:
            value = ReadSwappedDouble(be);
            break;
        case kPushInteger:
            value = static_cast<int32_t>(be.ReadDWord());
            break;
        case kPushConstant16:
            value = be.ReadWord();
            break;
        default: {
            // A type without a known layout: the rest of the body is its value.
            const auto bytes = be.ReadBytes(bodyEnd > be.Position() ? bodyEnd - be.Position() : 0);
            // Taking all the remaining bytes also ends the loop in ReadFromStream, since no later
            // value could be located.
            value = TPushRawValue{{bytes.begin(), bytes.end()}};
            break;
        }
    }
    // The type read is forced because the value alone cannot tell it: a register and an 8-bit
    // constant index are both held as one byte.
    TPushValueInfo& info = AddValue(std::move(value), type);
    info.IsValid = true;
}

void TSWFActionPush::WriteActionBody(TBitsEngine& be) {
    for (const TPushValueInfo& info : Values) {
        // An entry that is not valid leaves no trace in the body, not even its type byte.
        if (info.IsValid) {
            WriteValue(be, info);
        }
    }
}

void TSWFActionPush::WriteValue(TBitsEngine& be, const TPushValueInfo& info) {
    be.WriteByte(info.ValueType);
    const TPushValue& value = info.Value;
    // The value is converted to what the type calls for, so a forced type also sets the width:
    // kPushConstant16 writes 2 bytes, kPushInteger 4.
    switch (info.ValueType) {
        case kPushString:
            be.WriteString(PushValueText(value));
            break;
        case kPushFloat:
            be.WriteSingle(static_cast<float>(PushValueNumber(value)));
            break;
        case kPushNull:
        // These two types are complete with the type byte alone.
        case kPushUndefined:
            break;
        case kPushRegister:
        case kPushConstant8:
            be.WriteByte(static_cast<uint8_t>(PushValueInteger(value)));
            break;
        case kPushBoolean:
            be.WriteByte(PushValueBool(value) ? 0xFF : 0x00);
            break;
        case kPushDouble:
            WriteSwappedDouble(be, PushValueNumber(value));
            break;
        case kPushInteger:
            be.WriteDWord(static_cast<uint32_t>(PushValueInteger(value)));
            break;
        case kPushConstant16:
            be.WriteWord(static_cast<uint16_t>(PushValueInteger(value)));
            break;
        default:
            // Raw bytes go back unchanged after their type byte; another kind of value under an
            // unknown type writes the type byte only.
            if (const auto* raw = std::get_if<TPushRawValue>(&value)) {
                be.WriteBuffer(raw->Bytes);
            }
            break;
    }
}

}  // namespace brv
