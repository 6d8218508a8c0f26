/*
 * Converts text between UTF-8, UTF-16 and Windows-1252. The conversions go through single code
 * points: NextUtf8 or the byte table decodes, AppendUtf8 or AnsiByte encodes. NextUtf8 moves the
 * position on success alone, so its callers decide what a bad byte becomes and must step over it
 * themselves. EncodeSwfText and DecodeSwfText choose between converting and copying.
 */
#include "swf/chars/SWFTextEncoding.h"

#include <array>
#include <cstdint>
#include <optional>

namespace brv {

namespace {

// Code points of the Windows-1252 bytes 0x80 to 0x9F (the undefined ones map to themselves).
constexpr std::array<char16_t, 32> kAnsiHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

char32_t AnsiCodePoint(uint8_t byte) {
    // Windows-1252 differs from Unicode in this range alone; other bytes equal their code points.
    if (byte >= 0x80 && byte < 0xA0) {
        return kAnsiHighControls[byte - 0x80];
    }
    return byte;
}

// Inverse of AnsiCodePoint. U+20AC is found at index 0 and gives 0x80; a code point outside the
// table and the direct ranges gives no value.
std::optional<uint8_t> AnsiByte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<uint8_t>(codePoint);
    }
    for (size_t i = 0; i < kAnsiHighControls.size(); ++i) {
        if (kAnsiHighControls[i] == codePoint) {
            return static_cast<uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Shifts bind tighter than |, so each byte is a marker plus up to six bits. U+20AC takes the
// three-byte branch: 0xE2, 0x82, 0xAC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; on success advances `pos` past it.
std::optional<char32_t> NextUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    int extra = 0;
    char32_t c = 0;
    // Smallest code point that needs this length. It rejects overlong forms such as 0xC0 0x80,
    // which would decode to 0.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // pos + extra is the index of the last byte needed, so a sequence cut off by the end of the
    // text is refused before any read past it.
    if (pos + extra >= text.size()) {
        return std::nullopt;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = c << 6 | (next & 0x3F);
    }
    // Surrogates and values above 0x10FFFF are not characters, even when their bytes are well
    // formed.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += extra + 1;
    return c;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char byte : ansi) {
        // char may be signed; without the cast, byte 0x80 could arrive as a negative number and
        // miss the table.
        AppendUtf8(out, AnsiCodePoint(static_cast<uint8_t>(byte)));
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        if (const auto c = NextUtf8(utf8, pos)) {
            out += static_cast<char>(AnsiByte(*c).value_or('?'));
        } else {
            // Just one byte is passed through, then decoding resumes at the next, so a stray byte
            // does not swallow valid text after it.
            out += utf8[pos++];
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair and skips its second half: 0xD83D 0xDE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (high || low) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = kReplacement;
        if (const auto decoded = NextUtf8(text, pos)) {
            c = *decoded;
        } else {
            // NextUtf8 left pos where it was, so without this step the loop would never end.
            ++pos;
        }
        if (c >= 0x10000) {
            // Splits the 20 bits above 0x10000 into two halves: 0x1F600 leaves 0xF600, giving
            // 0xD83D and 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string EncodeSwfText(std::string_view text, bool asUtf8) {
    // UTF-8 is copied without being checked, so malformed bytes pass through.
    return asUtf8 ? std::string(text) : Utf8ToAnsi(text);
}

std::string DecodeSwfText(std::string_view bytes, bool isUtf8) {
    return isUtf8 ? std::string(bytes) : AnsiToUtf8(bytes);
}

}  // namespace brv
