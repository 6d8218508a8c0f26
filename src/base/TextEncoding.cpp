/*
 * Converts text between UTF-8, UTF-16, Windows-1252 and Latin-1, one code point at a time.
 * NextUtf8 is the single strict decoder and AppendUtf8 the single encoder; the conversions are
 * loops around them. NextUtf8 leaves the position alone on a bad sequence, so each caller decides
 * whether to give up or to step over one byte. The two file functions at the end choose between
 * UTF-8 and Windows-1252 by trying the stricter reading first.
 */
#include "base/TextEncoding.h"

#include <array>

namespace brv {
namespace {

// Code points of the Windows-1252 bytes 0x80 to 0x9F; the other bytes equal their code points.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t Windows1252CodePoint(uint8_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControlRange[byte - 0x80] : char32_t{byte};
}

// Code points 0x80 to 0x9F are not taken as their own byte but looked up: U+20AC sits at index 0
// and gives 0x80, U+0081 gives 0x81, while U+0080 is not in the table and gives nothing.
std::optional<uint8_t> Windows1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<uint8_t>(codePoint);
    }
    for (size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == codePoint) {
            return static_cast<uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

struct TUtf8Lead {
    int Extra = 0;  // continuation bytes; -1: not a lead byte
    char32_t Bits = 0;
    char32_t Minimum = 0;  // the smallest code point this length may carry
};

// Classifies a first byte by its high bits and returns the payload bits it carries. Continuation
// bytes (0x80 to 0xBF) and 0xF8 upwards match no pattern and give -1.
TUtf8Lead Utf8Lead(uint8_t lead) {
    if (lead < 0x80) {
        return {0, lead, 0};
    }
    if ((lead & 0xE0) == 0xC0) {
        return {1, char32_t{lead} & 0x1F, 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return {2, char32_t{lead} & 0x0F, 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return {3, char32_t{lead} & 0x07, 0x10000};
    }
    return {-1, 0, 0};
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

// Does not check c, so callers must pass no surrogate and nothing above 0x10FFFF. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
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

// Requires pos < text.size(), since the first byte is read unchecked. For E2 82 AC the lead gives
// 2, the next byte makes it 0x82 and the last 0x20AC, and pos advances by 3.
std::optional<char32_t> NextUtf8(std::string_view text, size_t& pos) {
    const TUtf8Lead lead = Utf8Lead(static_cast<uint8_t>(text[pos]));
    // pos + Extra is the index of the last byte needed, so a sequence cut off by the end of the
    // text is refused before it is read.
    if (lead.Extra < 0 || pos + lead.Extra >= text.size()) {
        return std::nullopt;
    }
    char32_t c = lead.Bits;
    for (int i = 1; i <= lead.Extra; ++i) {
        const auto next = static_cast<uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = c << 6 | (next & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence
    // must reach.
    if (c < lead.Minimum || c > 0x10FFFF || IsSurrogate(c)) {
        return std::nullopt;
    }
    pos += lead.Extra + 1;
    return c;
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        if (!NextUtf8(bytes, pos)) {
            return false;
        }
    }
    return true;
}

size_t Utf8Length(std::string_view utf8) {
    size_t count = 0;
    for (size_t pos = 0; pos < utf8.size(); ++count) {
        if (!NextUtf8(utf8, pos)) {
            // NextUtf8 did not move, so without this step the loop would never end.
            ++pos;
        }
    }
    return count;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        AppendUtf8(out, Windows1252CodePoint(static_cast<uint8_t>(byte)));
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> c = NextUtf8(utf8, pos);
        // Invalid UTF-8 and a character missing from the code page both end up as an empty byte,
        // and the whole conversion fails.
        const std::optional<uint8_t> byte = c ? Windows1252Byte(*c) : std::nullopt;
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string Utf8ToWindows1252Lossy(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        if (const std::optional<char32_t> c = NextUtf8(utf8, pos)) {
            out += static_cast<char>(Windows1252Byte(*c).value_or('?'));
        } else {
            out += utf8[pos++];
        }
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        AppendUtf8(out, static_cast<uint8_t>(byte));
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Joins the pair and consumes its low half through ++i: D83D DE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsSurrogate(c)) {
            c = kReplacementCharacter;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = kReplacementCharacter;
        if (const std::optional<char32_t> decoded = NextUtf8(text, pos)) {
            c = *decoded;
        } else {
            ++pos;
        }
        if (c >= 0x10000) {
            // The reverse split: 0x1F600 less 0x10000 is 0xF600, whose top ten bits give D83D and
            // low ten bits DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string DecodeFileText(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    // The mark is removed first, so it never reaches the text in either reading. A lone byte E9 is
    // not valid UTF-8, so a text holding it is read as Windows-1252 and the byte becomes U+00E9.
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string EncodeFileText(std::string_view utf8) {
    std::optional<std::string> narrow = Utf8ToWindows1252(utf8);
    // The conversion also yields nothing for invalid UTF-8, in which case the input bytes are
    // returned unchanged.
    return narrow ? std::move(*narrow) : std::string(utf8);
}

}  // namespace brv
