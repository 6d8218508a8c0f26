/*
 * Answers letter and name queries from one table that is indexed by the kind's numeric value, so
 * its rows must keep the order of the TControlKind enumerators.
 */
#include "project/ControlKind.h"

#include <array>

namespace brv {
namespace {

struct TKindInfo {
    TControlKind Kind;
    char Letter;
    std::string_view Name;
};

constexpr std::array<TKindInfo, 9> kKinds = {{
    {TControlKind::Number, 'n', "spin edit (n)"},
    {TControlKind::Bool, 'b', "check box (b)"},
    {TControlKind::Index, 'i', "item list (i)"},
    {TControlKind::Color, 'c', "colour box (c)"},
    {TControlKind::Text, 't', "edit (t)"},
    {TControlKind::Font, '-', "font"},
    {TControlKind::ItemList, '-', "list of lines"},
    {TControlKind::Memo, '-', "memo text"},
    {TControlKind::Picture, '-', "preview picture"},
}};

const TKindInfo& Info(TControlKind kind) {
    // The index is not checked: a new enumerator needs its own row here, or the lookup reads past
    // the table.
    return kKinds[static_cast<size_t>(kind)];
}

}  // namespace

char KindLetter(TControlKind kind) {
    return Info(kind).Letter;
}

std::string_view KindName(TControlKind kind) {
    return Info(kind).Name;
}

}  // namespace brv
