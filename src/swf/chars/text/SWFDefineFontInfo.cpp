/*
 * Reads and writes the tag that gives a font's glyphs their name, style flags and character codes.
 * Both tag versions share one body routine; virtual hooks decide the name's encoding, the written
 * code width and whether a language byte follows the flags. SetReadOptions has to run before
 * ReadFromStream, because the base class picks the name's encoding from SWFVersion.
 */
#include "swf/chars/text/SWFDefineFontInfo.h"

#include "swf/BitsEngine.h"
#include "swf/SWFReadLimits.h"
#include "swf/chars/text/SWFFontName.h"

namespace brv {

namespace {
// The flag byte, below two reserved bits.
constexpr uint8_t kSmallText = 0x20;
constexpr uint8_t kShiftJIS = 0x10;
constexpr uint8_t kANSI = 0x08;
constexpr uint8_t kItalic = 0x04;
constexpr uint8_t kBold = 0x02;
constexpr uint8_t kWideCodes = 0x01;

uint8_t FlagIf(bool condition, uint8_t flag) {
    return condition ? flag : 0;
}
}  // namespace

void TSWFDefineFontInfo::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

// Needs its own override: in the base version *this has the base type, which has no LanguageCode.
void TSWFDefineFontInfo2::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFDefineFontInfo::SetReadOptions(int swfVersion, bool /*parseActions*/) {
    SWFVersion = swfVersion;
}

void TSWFDefineFontInfo::WriteTagBody(TBitsEngine& be) {
    const bool wide = WritesWideCodes();
    be.WriteWord(FontID);
    WriteFontName(be, FontName, NameIsUtf8());
    be.WriteByte(FlagIf(SmallText, kSmallText) | FlagIf(ShiftJIS, kShiftJIS) | FlagIf(ANSI, kANSI) |
                 FlagIf(Italic, kItalic) | FlagIf(Bold, kBold) | FlagIf(wide, kWideCodes));
    WriteLanguage(be);
    for (uint16_t code : CodeTable) {
        // A narrow table holds codes up to 255, as only the low byte is stored: 0x0141 would
        // become 0x41.
        if (wide) {
            be.WriteWord(code);
        } else {
            be.WriteByte(static_cast<uint8_t>(code));
        }
    }
}

void TSWFDefineFontInfo::ReadFromStream(TBitsEngine& be) {
    FontID = be.ReadWord();
    FontName = ReadFontName(be, NameIsUtf8());
    const uint8_t flags = be.ReadByte();
    SmallText = flags & kSmallText;
    ShiftJIS = flags & kShiftJIS;
    ANSI = flags & kANSI;
    Italic = flags & kItalic;
    Bold = flags & kBold;
    WideCodes = flags & kWideCodes;
    ReadLanguage(be);
    // The body holds no count of its own, so the table's length comes from the context shared by
    // the file's tags. It is checked against the bytes left before memory is reserved.
    const size_t count = static_cast<size_t>(be.Context().LastFontGlyphCount);
    RequireItems(be, count, WideCodes ? 2 : 1, "code table of the last DefineFont's glyphs");
    CodeTable.clear();
    CodeTable.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        CodeTable.push_back(WideCodes ? be.ReadWord() : be.ReadByte());
    }
}

void TSWFDefineFontInfo2::WriteLanguage(TBitsEngine& be) const {
    be.WriteByte(LanguageCode);
}

void TSWFDefineFontInfo2::ReadLanguage(TBitsEngine& be) {
    LanguageCode = be.ReadByte();
}

std::string TSWFDefineFontInfo::Summary() const {
    return "font " + std::to_string(FontID) + " \"" + FontName + "\", " +
           std::to_string(CodeTable.size()) + " codes";
}

}  // namespace brv
