/*
 * Picks the encoding of a tag's string: UTF-8 is copied as it is, other text is converted through
 * Windows-1252.
 */
#include "swf/chars/text/SWFTextEncoding.h"

#include "base/TextEncoding.h"

namespace brv {

std::string EncodeSwfText(std::string_view text, bool asUtf8) {
    return asUtf8 ? std::string(text) : Utf8ToWindows1252Lossy(text);
}

std::string DecodeSwfText(std::string_view bytes, bool isUtf8) {
    return isUtf8 ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

}  // namespace brv
