/*
 * Gives GoogleTest a PrintTo overload in the namespace of TControlEdit, where argument-dependent
 * lookup finds it, so a failed comparison of edits shows each control and its value.
 */
#pragma once
// Readable failure messages for control edits: "buttonimagewidth := 20".
#include <ostream>
#include <variant>

#include "compose/EffectKinds.h"

namespace brv {

inline void PrintTo(const TControlEdit& edit, std::ostream* out) {
    *out << edit.Control << " := ";
    std::visit(
        [out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // No boolalpha is set, so a bool prints as 1 or 0.
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, bool>) {
                *out << v;
            } else if constexpr (std::is_same_v<T, std::string>) {
                *out << '"' << v << '"';
            } else if constexpr (std::is_same_v<T, TItemList>) {
                *out << v.size() << " items";
            } else {
                *out << "(value)";
            }
        },
        edit.Value);
}

}  // namespace brv
