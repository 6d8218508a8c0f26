/*
 * Converts between UTF-8 and Windows-1252 and chooses between them for text files. DecodeOne is
 * the single judge of what counts as well-formed UTF-8: validation, narrowing and counting all
 * step through the text with it and differ only in how they treat a bad sequence. The table for
 * the bytes 0x80 to 0x9F serves both directions, by index when widening and by search when
 * narrowing.
 */
#include "project/TextEncoding.h"

#include <array>
#include <cstdint>

namespace brv {
namespace {

// Code points of the Windows-1252 bytes 0x80 to 0x9F; the other bytes equal their code points.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

struct TDecoded {
    char32_t CodePoint = 0;
    size_t Length = 0;  // 0: not a well-formed sequence
};

// The well-formed UTF-8 sequence at the start of `s`, if there is one.
TDecoded DecodeOne(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    // Reads the first byte without a check, so the view must not be empty; the callers loop only
    // while bytes remain.
    const uint8_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The high bits of the lead byte give the sequence length and its low bits the start of the
    // code point. The minimum is the smallest code point that needs that length, used below to
    // reject overlong forms.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
        return {};
    }
    if (s.size() < length) {
        return {};
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        // Each continuation byte adds 6 bits. For E2 82 AC the value goes from 0x2 to 0x82 and
        // then to 0x20AC, the euro sign.
        cp = cp << 6 | (byte(i) & 0x3F);
    }
    // Rejects forms longer than needed (C0 AF would give 0x2F, below the minimum 0x80), values
    // past the Unicode range, and surrogates.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {};
    }
    return {cp, length};
}

// The reverse of DecodeOne: U+20AC becomes E2 82 AC. It does not check its argument; the one
// caller passes only byte values and table entries, none of them a surrogate.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ASCII and 0xA0 to 0xFF map to themselves. Code points 0x80 to 0x9F must go through the table,
// where only the five undefined bytes stand for themselves; the others have no byte and give
// nothing.
std::optional<uint8_t> Windows1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<uint8_t>(cp);
    }
    for (size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == cp) {
            // The table index is the distance from 0x80: U+2122 stands at index 25 and so becomes
            // 0x99.
            return static_cast<uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        const TDecoded d = DecodeOne(bytes.substr(pos));
        if (d.Length == 0) {
            return false;
        }
        pos += d.Length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        // Bytes from 0x80 up grow to two or three bytes, so the output can outgrow the reserved
        // size. 0xE9 becomes C3 A9.
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighControlRange[b - 0x80] : char32_t{b});
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const TDecoded d = DecodeOne(utf8.substr(pos));
        if (d.Length == 0) {
            return std::nullopt;
        }
        const std::optional<uint8_t> b = Windows1252Byte(d.CodePoint);
        if (!b) {
            return std::nullopt;
        }
        out += static_cast<char>(*b);
        pos += d.Length;
    }
    return out;
}

std::string DecodeFileText(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    // The whole text is judged at once: a single malformed sequence makes all of it Windows-1252,
    // even after a byte-order mark. Plain ASCII is valid UTF-8 and reads the same either way.
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string EncodeFileText(std::string_view utf8) {
    // Nothing comes back for malformed UTF-8 as well, in which case the input bytes are returned
    // unchanged. The UTF-8 form is written without a byte-order mark.
    std::optional<std::string> narrow = Utf8ToWindows1252(utf8);
    return narrow ? std::move(*narrow) : std::string(utf8);
}

size_t Utf8Length(std::string_view utf8) {
    size_t count = 0;
    for (size_t pos = 0; pos < utf8.size(); ++count) {
        const TDecoded d = DecodeOne(utf8.substr(pos));
        // A malformed sequence has length 0; stepping one byte instead keeps the loop moving.
        pos += d.Length == 0 ? 1 : d.Length;
    }
    return count;
}

}  // namespace brv
