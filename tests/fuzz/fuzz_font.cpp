// Fuzz target: the font path a project drives: a face name from the project (any bytes, the
// gallery's names among them), bold and italic, a size and a text. The name resolves to some
// installed face or fails with a FontError; measuring and drawing every character of the text
// never fails, and an extent is never negative.
//
// Input: byte 0 picks the name (below 0xF0 one of the common names, else the bytes up to the
// first NUL are the name), byte 1 holds bold, italic and the size's scale, the rest is the text
// in UTF-16.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "media/font/FontEngine.h"
#include "media/font/FontError.h"

namespace {

constexpr std::array<std::string_view, 8> kNames = {
    "Arial",   "Arial Black",   "Times New Roman", "Courier New",
    "Verdana", "MS Sans Serif", "DejaVu Sans",     "",
};
// Fuzzed names resolve once each and are cached for the engine's life: keep their number bounded.
constexpr size_t kLongestName = 24;

brv::TFontEngine& Engine() {
    static brv::TFontEngine engine;
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::string name;
    if (data[0] < 0xF0) {
        name = kNames[data[0] % kNames.size()];
    } else {
        const size_t end = std::min(rest.find('\0'), kLongestName);
        name = std::string(rest.substr(0, end));
        rest.remove_prefix(std::min(rest.size(), end + 1));
    }
    const bool bold = (data[1] & 1) != 0;
    const bool italic = (data[1] & 2) != 0;
    const int32_t fontSize = int32_t{1} << std::min(30, data[1] >> 3);  // 1 to 2^30 units
    std::u16string text(rest.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(uint8_t(rest[2 * i]) | uint8_t(rest[2 * i + 1]) << 8);
    }
    brv::TFontFace* face = nullptr;
    try {
        face = &Engine().Face(name, bold, italic);
    } catch (const brv::FontError&) {
        return 0;
    }
    for (const char16_t code : text) {
        if (face->Glyph(code).Advance != face->Advance(code)) {
            std::abort();
        }
    }
    const brv::TTextExtent extent = face->TextExtent(text, fontSize);
    if (extent.Width < 0 || extent.Height < 0) {
        std::abort();
    }
    return 0;
}
