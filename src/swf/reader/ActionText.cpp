/*
 * Turns one action into text: its name, then operands picked by its concrete class. Operands tries
 * the classes in turn and returns an empty string when none matches, and PushValueText renders a
 * pushed value by the type its variant holds. Each operand brings its own leading space, so
 * DescribeAction can simply join name and operands.
 */
#include "swf/reader/ActionText.h"

#include <sstream>
#include <variant>

#include "swf/actions/SWFActions.h"

namespace brv {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string PushValueText(const TPushValueInfo& info) {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // The branch is chosen at compile time for each alternative; with a plain if, the
            // std::to_string call at the end would have to compile for strings and empty values
            // too.
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "undefined";
            } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                // A value of type undefined or null may also arrive in the string alternative. The
                // type then decides, and the string is ignored.
                if (info.ValueType == kPushUndefined || info.ValueType == kPushNull) {
                    return info.ValueType == kPushNull ? "null" : "undefined";
                }
                return Quoted(value);
            } else if constexpr (std::is_same_v<T, TPushRawValue>) {
                return "<" + std::to_string(value.Bytes.size()) + " raw bytes>";
            } else {
                const std::string number = std::to_string(value);
                // The same number means different things by type: 5 prints as "register 5",
                // "constant 5" or plain "5". A constant is shown by its index, not looked up in
                // the pool.
                switch (info.ValueType) {
                    case kPushRegister:
                        return "register " + number;
                    case kPushConstant8:
                    case kPushConstant16:
                        return "constant " + number;
                    default:
                        return number;
                }
            }
        },
        info.Value);
}

// The operands of the actions that have some worth showing; empty for the others.
std::string Operands(const TSWFAction& action) {
    std::ostringstream out;
    // The first matching class wins, so a class derived from another one in this chain has to be
    // tested before its base.
    if (auto* push = dynamic_cast<const TSWFActionPush*>(&action)) {
        for (const TPushValueInfo& value : push->Values) {
            out << ' ' << PushValueText(value);
        }
    } else if (auto* jump = dynamic_cast<const TSWFActionJump*>(&action)) {
        out << " offset " << jump->BranchOffset;
        // The raw offset is printed in any case; the label is added only when the jump has a
        // marker.
        if (const TSWFOffsetMarker* marker = jump->FindMarker()) {
            out << " -> " << marker->Label;
        }
    } else if (auto* marker = dynamic_cast<const TSWFOffsetMarker*>(&action)) {
        out << ' ' << marker->Label << ':';
    } else if (auto* url = dynamic_cast<const TSWFActionGetUrl*>(&action)) {
        out << ' ' << Quoted(url->URL) << ' ' << Quoted(url->Target);
    } else if (auto* gotoFrame = dynamic_cast<const TSWFActionGotoFrame*>(&action)) {
        out << ' ' << gotoFrame->Frame;
    } else if (auto* label = dynamic_cast<const TSWFActionGoToLabel*>(&action)) {
        out << ' ' << Quoted(label->Label);
    } else if (auto* pool = dynamic_cast<const TSWFActionConstantPool*>(&action)) {
        for (const std::string& constant : pool->Constants) {
            out << ' ' << Quoted(constant);
        }
    } else if (auto* raw = dynamic_cast<const TSWFActionByteCode*>(&action)) {
        out << ' ' << raw->Data.size() << " bytes";
    }
    return out.str();
}

}  // namespace

std::string DescribeAction(const TSWFAction& action) {
    return ActionName(action.ActionCode) + Operands(action);
}

}  // namespace brv
