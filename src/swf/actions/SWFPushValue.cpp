/*
 * Maps the kind of a push value to its push type and reads a value as text, number, integer or
 * boolean. TypePushValue settles the type from two reserved texts or else from the variant
 * alternative held. The readers convert on demand and report no error: what they cannot convert
 * yields an empty text, 0 or false. The integer reader sends floats and text through
 * PushValueNumber, and the boolean reader sends everything but text there.
 */
#include "swf/actions/SWFPushValue.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace brv {

namespace {
constexpr const char* kUndefinedSentinel = "FlashVar_undefined";
constexpr const char* kNullSentinel = "FlashVar_null";

// The standard trait counts bool as an integer, so bool is taken out here to remain a kind of its
// own.
template <class T>
constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
std::string NumberText(T number) {
    // 32 characters hold the longest 64-bit integer (20) and the longest shortest-form double
    // (24). to_chars writes no terminating zero, so the string is cut at result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

uint8_t TypeOfKind(const TPushValue& value) {
    return std::visit(
        [](const auto& v) -> uint8_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return kPushUndefined;
            } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return kPushNull;
            } else if constexpr (std::is_same_v<T, bool>) {
                return kPushBoolean;
            } else if constexpr (kIsInteger<T>) {
                return kPushInteger;
            } else if constexpr (std::is_same_v<T, float>) {
                return kPushFloat;
            } else if constexpr (std::is_same_v<T, double>) {
                return kPushDouble;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return kPushString;
            } else {
                return kPushKeepType;  // no push type: not valid
            }
        },
        value);
}
}  // namespace

TPushValueInfo TypePushValue(TPushValue value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // The whole text has to match, case included; otherwise it stays an ordinary string.
        if (*text == kUndefinedSentinel) {
            return {std::string("undefined"), kPushUndefined, true};
        }
        if (*text == kNullSentinel) {
            return {std::string("null"), kPushNull, true};
        }
    }
    // The type is taken before the value is moved into the result, because a moved-from value no
    // longer has dependable contents.
    const uint8_t type = TypeOfKind(value);
    const bool valid = type != kPushKeepType;
    // Raw bytes keep their value but are stored as type undefined with IsValid false, so
    // kPushKeepType never leaves this function as a type.
    return {std::move(value), valid ? type : uint8_t{kPushUndefined}, valid};
}

std::string PushValueText(const TPushValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "undefined";
            } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_arithmetic_v<T>) {
                return NumberText(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                return {};
            }
        },
        value);
}

double PushValueNumber(const TPushValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<double>(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                double number = 0;
                // Parsing stops at the first character that does not fit, so "12abc" gives 12.
                // Text without a leading number, such as "abc" or " 5", leaves the preset 0.
                std::from_chars(v.data(), v.data() + v.size(), number);
                return number;
            } else {
                return 0;
            }
        },
        value);
}

int64_t PushValueInteger(const TPushValue& value) {
    return std::visit(
        [](const auto& v) -> int64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_integral_v<T>) {
                return static_cast<int64_t>(v);
            } else {
                // The cast drops the fraction, so 3.9 gives 3 and -3.9 gives -3. The limit lies
                // just under 2^63, about 9.223e18.
                const double number = PushValueNumber(v);
                // Out-of-range and NaN values give 0 rather than undefined behaviour.
                return std::isfinite(number) && std::fabs(number) < 9.2e18
                           ? static_cast<int64_t>(number)
                           : 0;
            }
        },
        value);
}

bool PushValueBool(const TPushValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Text is not parsed as a number here: "0" and "False" are true, and just "" and "false"
        // are false.
        return !text->empty() && *text != "false";
    }
    return PushValueNumber(value) != 0;
}

}  // namespace brv
