/*
 * Converts ID3 text fields in their several encodings to UTF-8 and finds where a terminated string
 * ends. Decoding stops at the first zero character or at the end of the bytes, so a missing
 * terminator is accepted.
 */
#include "media/Id3Text.h"

namespace brv {
namespace {

// Picks one to four bytes by the size of the code: 0xE9 falls in the second range and becomes C3
// A9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Latin1(std::span<const uint8_t> bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        if (b == 0) {
            break;
        }
        // A Latin-1 byte value is also its Unicode code point, so no table is needed.
        AppendUtf8(out, b);
    }
    return out;
}

std::string Utf8(std::span<const uint8_t> bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        if (b == 0) {
            break;
        }
        // The bytes are already UTF-8 and are copied as they stand, without validation.
        out += static_cast<char>(b);
    }
    return out;
}

// UTF-16 with an optional byte-order mark; without one, `bigEndian` decides.
std::string Utf16(std::span<const uint8_t> bytes, bool bigEndian) {
    size_t i = 0;
    if (bytes.size() >= 2 &&
        ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        // A mark overrides the caller's byte order and is not part of the text.
        bigEndian = bytes[0] == 0xFE;
        i = 2;
    }
    const auto unit = [&](size_t at) -> uint32_t {
        return bigEndian ? bytes[at] << 8 | bytes[at + 1] : bytes[at + 1] << 8 | bytes[at];
    };
    std::string out;
    // An odd last byte is ignored, as it cannot form a unit.
    for (; i + 1 < bytes.size(); i += 2) {
        uint32_t code = unit(i);
        if (code == 0) {
            break;
        }
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
            const uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
                // extra step of 2 skips the low half.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, code);
    }
    return out;
}

bool IsWide(uint8_t encoding) {
    return encoding == kId3Utf16 || encoding == kId3Utf16BE;
}

}  // namespace

std::string Id3v1Field(std::span<const uint8_t> bytes) {
    std::string text = Latin1(bytes);
    // For a field of spaces or an empty one the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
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
            return Utf8(bytes);
        // An unknown encoding number is read as Latin-1.
        default:
            return Latin1(bytes);
    }
}

size_t SkipId3String(uint8_t encoding, std::span<const uint8_t> bytes) {
    if (IsWide(encoding)) {
        // Steps by whole units, so in 41 00 00 42 the two middle zeros, which belong to different
        // units, do not count as a terminator.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            if (bytes[i] == 0 && bytes[i + 1] == 0) {
                return i + 2;
            }
        }
        // Without a terminator the string takes up all the bytes.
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
