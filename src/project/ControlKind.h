#pragma once
// The kinds of project controls, and how the project file keeps each control.
#include <string_view>

namespace brv {

enum class TControlKind {
    Number,    // n: spin edit, an integer
    Bool,      // b: check box or radio button
    Index,     // i: combo box, list box or list view, the item index (-1: none)
    Color,     // c: colour box, a Windows colour value (red in the lowest byte; negative: system)
    Text,      // t: single-line edit
    Font,      // font button: name, size in points, bold, italic
    ItemList,  // list of lines (the photo list)
    Memo,      // multi-line text, line breaks as CR LF
    Picture,   // preview picture box: the loaded file and its size
};

enum class TControlStorage {
    Record,   // a record line "<Name>…</Name><Value>…</Value>" (the key list)
    Section,  // a text section after the records (fonts, the photo list, memos)
    None,     // not kept by the file (but read by builds or the editor)
};

// The key list's letter of a record kind ('n', 'b', 'i', 'c', 't'); '-' for the others.
char KindLetter(TControlKind kind);
// Readable name for messages, e.g. "spin edit (n)".
std::string_view KindName(TControlKind kind);

}  // namespace brv
