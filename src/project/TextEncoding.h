#pragma once
// Text of the product's file formats (project files, HTML templates) on disk, and UTF-8 inside.
//
// Reading: bytes that are valid UTF-8 are taken as UTF-8, any other bytes as Windows-1252.
// Writing: Windows-1252 when every character has a Windows-1252 byte, else UTF-8, so no text is
// lost. Every byte decodes: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the control characters of the same number, as Windows maps them.
#include <optional>
#include <string>
#include <string_view>

namespace brv {

// True for well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
// The Windows-1252 bytes of UTF-8 text, or nothing when a character has no Windows-1252 byte
// (or the text is not valid UTF-8).
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// A text file's bytes as UTF-8 text; a leading UTF-8 byte-order mark is dropped.
std::string DecodeFileText(std::string_view bytes);
// UTF-8 text as the bytes of a text file.
std::string EncodeFileText(std::string_view utf8);

// Number of characters (code points) of UTF-8 text; each invalid byte counts as one.
size_t Utf8Length(std::string_view utf8);

}  // namespace brv
