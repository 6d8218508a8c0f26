#pragma once
// Text conversion between UTF-8, which every string inside the program holds, and the encodings
// of the files it reads and writes: Windows-1252 (the 8-bit text of older files), Latin-1 and
// UTF-16.
//
// Every Windows-1252 byte decodes: the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as Windows maps them, so
// 8-bit text survives the trip to UTF-8 and back unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brv {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendUtf8(std::string& out, char32_t codePoint);
// The well-formed UTF-8 sequence at `pos` (no overlong forms, no surrogates, nothing above
// U+10FFFF); on success `pos` moves past it, otherwise it stays.
std::optional<char32_t> NextUtf8(std::string_view text, size_t& pos);
bool IsValidUtf8(std::string_view bytes);
// Number of characters (code points) of UTF-8 text; each invalid byte counts as one.
size_t Utf8Length(std::string_view utf8);

std::string Windows1252ToUtf8(std::string_view bytes);
// The Windows-1252 bytes of UTF-8 text, or nothing when a character has no Windows-1252 byte or
// the text is not valid UTF-8.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);
// The same, never failing: a character without a Windows-1252 byte becomes '?', and a byte that
// is not part of valid UTF-8 is kept as it is.
std::string Utf8ToWindows1252Lossy(std::string_view utf8);
// Latin-1 bytes (each byte its own code point) to UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; a byte that is not part of valid UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// Text files of the product (project files, HTML templates): read as UTF-8 when the bytes are
// valid UTF-8 (a leading byte-order mark is dropped), else as Windows-1252; written as
// Windows-1252 when every character has a byte there, else as UTF-8, so no text is lost.
std::string DecodeFileText(std::string_view bytes);
std::string EncodeFileText(std::string_view utf8);

}  // namespace brv
