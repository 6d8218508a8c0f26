#pragma once
// Text encodings of the strings inside character tags.
//
// Strings are held in UTF-8. A tag writes a string either as UTF-8 (SWF 6 and later) or as 8-bit
// text in the system code page, Windows-1252; reading turns 8-bit text back into UTF-8. The five
// bytes that Windows-1252 leaves undefined map to the control characters of the same value, so
// every 8-bit text survives the trip to UTF-8 and back unchanged.
#include <string>
#include <string_view>

namespace brv {

// Windows-1252 bytes to UTF-8.
std::string AnsiToUtf8(std::string_view ansi);
// UTF-8 to Windows-1252; a character without a Windows-1252 byte becomes '?', and a byte that is
// not part of valid UTF-8 is kept as it is.
std::string Utf8ToAnsi(std::string_view utf8);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; a byte that is not part of valid UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// The bytes to store for `text`: UTF-8 as it is, or converted to 8-bit text.
std::string EncodeSwfText(std::string_view text, bool asUtf8);
// The UTF-8 text for bytes read from a file, which are UTF-8 or 8-bit text.
std::string DecodeSwfText(std::string_view bytes, bool isUtf8);

}  // namespace brv
