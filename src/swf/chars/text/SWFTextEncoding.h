#pragma once
// Text encodings of the strings inside character tags.
//
// Strings are held in UTF-8. A tag writes a string either as UTF-8 (SWF 6 and later) or as 8-bit
// text in the system code page, Windows-1252; reading turns 8-bit text back into UTF-8.
#include <string>
#include <string_view>

namespace brv {

// The bytes to store for `text`: UTF-8 as it is, or converted to 8-bit text.
std::string EncodeSwfText(std::string_view text, bool asUtf8);
// The UTF-8 text for bytes read from a file, which are UTF-8 or 8-bit text.
std::string DecodeSwfText(std::string_view bytes, bool isUtf8);

}  // namespace brv
