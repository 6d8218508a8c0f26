#pragma once
// The font name of DefineFontInfo and DefineFont2: a length byte and the name's bytes, without a
// terminator, as UTF-8 or as 8-bit text.
#include <string>
#include <string_view>

namespace brv {

class TBitsEngine;

// Names longer than 255 bytes are cut at the last whole character that fits.
void WriteFontName(TBitsEngine& be, std::string_view name, bool utf8);
// The name read back as UTF-8 (the text ends at a 0 byte inside the length).
std::string ReadFontName(TBitsEngine& be, bool utf8);

}  // namespace brv
