/*
 * Converts the raw bytes of tag fields to UTF-8, picking the decoder by the encoding byte of the
 * frame. DecodeId3Text and SkipId3String look for the same terminators, so a caller can skip one
 * string and decode the next.
 */
#include "media/sound/Id3Text.h"

#include <string_view>

#include "base/TextEncoding.h"

namespace brv {
namespace {

// The bytes up to the first zero byte.
std::string_view UpToZero(std::span<const uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Without a zero byte find() returns npos, and substr() then keeps the whole text.
    return text.substr(0, text.find('\0'));
}

// UTF-16 with an optional byte-order mark, up to the first zero unit; without a mark,
// `bigEndian` decides.
std::string Utf16(std::span<const uint8_t> bytes, bool bigEndian) {
    size_t i = 0;
    if (bytes.size() >= 2 &&
        ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        // A mark overrides the caller's choice and is left out of the text.
        bigEndian = bytes[0] == 0xFE;
        i = 2;
    }
    std::u16string units;
    // Takes whole units only, so an odd last byte is ignored. In little-endian order 41 00 becomes
    // 0x0041.
    for (; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<char16_t>(bigEndian ? bytes[i] << 8 | bytes[i + 1]
                                                          : bytes[i + 1] << 8 | bytes[i]);
        if (unit == 0) {
            break;
        }
        units += unit;
    }
    return Utf16ToUtf8(units);
}

bool IsWide(uint8_t encoding) {
    return encoding == kId3Utf16 || encoding == kId3Utf16BE;
}

}  // namespace

std::string Id3v1Field(std::span<const uint8_t> bytes) {
    std::string text = Latin1ToUtf8(UpToZero(bytes));
    // For a field of spaces only, or an empty one, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string DecodeId3Text(uint8_t encoding, std::span<const uint8_t> bytes) {
    switch (encoding) {
        case kId3Utf16:
            return Utf16(bytes, false);
        case kId3Utf16BE:
            return Utf16(bytes, true);
        case kId3Utf8:
            return std::string(UpToZero(bytes));
        // Unknown encoding values are read as Latin-1, just like kId3Latin1.
        default:
            return Latin1ToUtf8(UpToZero(bytes));
    }
}

size_t SkipId3String(uint8_t encoding, std::span<const uint8_t> bytes) {
    if (IsWide(encoding)) {
        // Steps by whole units, so zero bytes of two neighbouring units are not taken for an end:
        // in 41 00 00 01 00 00 the terminator is at 4 and the result is 6.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            if (bytes[i] == 0 && bytes[i + 1] == 0) {
                return i + 2;
            }
        }
        return bytes.size();
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            return i + 1;
        }
    }
    return bytes.size();
}

}  // namespace brv
