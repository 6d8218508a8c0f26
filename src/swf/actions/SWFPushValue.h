#pragma once
// A value of ActionPush: the value itself (a variant), its push type and whether it is written.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace brv {

// The push types of the file format.
enum TSWFPushType : uint8_t {
    kPushString = 0,
    kPushFloat = 1,
    kPushNull = 2,
    kPushUndefined = 3,
    kPushRegister = 4,
    kPushBoolean = 5,
    kPushDouble = 6,
    kPushInteger = 7,
    kPushConstant8 = 8,
    kPushConstant16 = 9,
    // Passed as a forced type: keep the type that the value's kind gives.
    kPushKeepType = 10,
};

// The bytes of a value of a push type above 9 read from a file, kept so that it is written back
// unchanged. Added by a caller, it is a kind without a push type.
struct TPushRawValue {
    std::vector<uint8_t> Bytes;
    bool operator==(const TPushRawValue&) const = default;
};

// The kinds of value: empty (undefined), null, the integer kinds, single and double floats,
// boolean, text, and raw bytes.
using TPushValue =
    std::variant<std::monostate, std::nullptr_t, int8_t, uint8_t, int16_t, uint16_t, int32_t,
                 uint32_t, int64_t, uint64_t, float, double, bool, std::string, TPushRawValue>;

struct TPushValueInfo {
    TPushValue Value;
    uint8_t ValueType = kPushUndefined;
    bool IsValid = false;
    bool operator==(const TPushValueInfo&) const = default;
};

// The value typed by its kind: "FlashVar_undefined" and "FlashVar_null" become the texts
// "undefined" and "null" of types 3 and 2; raw bytes are not valid.
TPushValueInfo TypePushValue(TPushValue value);

// The value read as the push types need it.
std::string PushValueText(const TPushValue& value);
int64_t PushValueInteger(const TPushValue& value);
double PushValueNumber(const TPushValue& value);
bool PushValueBool(const TPushValue& value);

}  // namespace brv
