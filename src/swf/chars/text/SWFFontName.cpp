/*
 * Stores a font name as a length byte and its encoded bytes, and reads it back as UTF-8.
 */
#include "swf/chars/text/SWFFontName.h"

#include <cstdint>

#include "swf/BitsEngine.h"
#include "swf/chars/text/SWFTextEncoding.h"

namespace brv {

namespace {
constexpr size_t kMaxNameBytes = 255;

bool IsUtf8Continuation(char c) {
    return (static_cast<uint8_t>(c) & 0xC0) == 0x80;
}
}  // namespace

void WriteFontName(TBitsEngine& be, std::string_view name, bool utf8) {
    std::string bytes = EncodeSwfText(name, utf8);
    if (bytes.size() > kMaxNameBytes) {
        size_t cut = kMaxNameBytes;
        // Steps back while the first byte to be dropped is inside a character. If a three-byte
        // character fills bytes 254 to 256, the cut moves from 255 to 254 and the whole character
        // goes.
        while (utf8 && cut > 0 && IsUtf8Continuation(bytes[cut])) {
            --cut;
        }
        bytes.resize(cut);
    }
    be.WriteByte(static_cast<uint8_t>(bytes.size()));
    be.WriteString(bytes, false);
}

std::string ReadFontName(TBitsEngine& be, bool utf8) {
    const uint8_t length = be.ReadByte();
    return DecodeSwfText(be.ReadStringLen(length), utf8);
}

}  // namespace brv
