/*
 * Converts a text field to and from its tag body: ID, bounds, two flag bytes, the optional parts
 * those flags announce, the variable name and the initial text. Writing derives the presence flags
 * from the optionals; reading fills the optionals from the flags. SWFVersion is not part of the
 * body and selects the string encodings, so it must be set before either call; left at 0 it
 * selects the 8-bit encoding.
 */
#include "swf/chars/text/SWFDefineEditText.h"

#include "base/TextEncoding.h"
#include "swf/BitsEngine.h"
#include "swf/chars/text/SWFTextEncoding.h"

namespace brv {

namespace {
constexpr int kFirstUtf8Version = 6;

// The two flag bytes in file order, most significant bit first.
enum EditTextFlag : uint16_t {
    kHasText = 0x8000,
    kWordWrap = 0x4000,
    kMultiline = 0x2000,
    kPassword = 0x1000,
    kReadOnly = 0x0800,
    kHasTextColor = 0x0400,
    kHasMaxLength = 0x0200,
    kHasFont = 0x0100,
    kHasFontClass = 0x0080,
    kAutoSize = 0x0040,
    kHasLayout = 0x0020,
    kNoSelect = 0x0010,
    kBorder = 0x0008,
    kWasStatic = 0x0004,
    kHTML = 0x0002,
    kUseOutlines = 0x0001,
};

uint16_t FlagIf(bool condition, EditTextFlag flag) {
    return condition ? flag : 0;
}
}  // namespace

void TSWFDefineEditText::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFDefineEditText::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteRect(Bounds);
    // Gathered as one 16-bit value, then written high byte first. A field with initial text, a
    // font and a layout, and nothing else set, gives 0x8000 | 0x0100 | 0x0020 = 0x8120, so the
    // bytes 0x81 and 0x20.
    const uint16_t flags =
        FlagIf(HasText(), kHasText) | FlagIf(WordWrap, kWordWrap) | FlagIf(Multiline, kMultiline) |
        FlagIf(Password, kPassword) | FlagIf(ReadOnly, kReadOnly) |
        FlagIf(TextColor.has_value(), kHasTextColor) |
        FlagIf(MaxLength.has_value(), kHasMaxLength) | FlagIf(FontID.has_value(), kHasFont) |
        FlagIf(AutoSize, kAutoSize) | FlagIf(Layout.has_value(), kHasLayout) |
        FlagIf(NoSelect, kNoSelect) | FlagIf(Border, kBorder) | FlagIf(HTML, kHTML) |
        FlagIf(UseOutlines, kUseOutlines);
    be.WriteByte(static_cast<uint8_t>(flags >> 8));
    be.WriteByte(static_cast<uint8_t>(flags));
    if (FontID) {
        be.WriteWord(*FontID);
        be.WriteWord(FontHeight);
    }
    if (TextColor) {
        be.WriteRGBA(*TextColor);
    }
    if (MaxLength) {
        be.WriteWord(*MaxLength);
    }
    if (Layout) {
        be.WriteByte(Layout->Align);
        be.WriteWord(Layout->LeftMargin);
        be.WriteWord(Layout->RightMargin);
        be.WriteWord(Layout->Indent);
        be.WriteWord(static_cast<uint16_t>(Layout->Leading));
    }
    const bool utf8 = SWFVersion >= kFirstUtf8Version;
    be.WriteString(EncodeSwfText(VariableName, utf8));
    // These two branches together cover exactly the cases in which HasText() is true, so a string
    // follows whenever the flag was set. An InitialText that is present but empty is still
    // written, as an empty string.
    if (!WideInitialText.empty()) {
        be.WriteString(Utf16ToUtf8(WideInitialText));
    } else if (InitialText) {
        // Version 6 without HTML gives UTF-8; version 6 with HTML, or version 5, gives the 8-bit
        // encoding.
        be.WriteString(EncodeSwfText(*InitialText, utf8 && !HTML));
    }
}

void TSWFDefineEditText::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    Bounds = be.ReadRect();
    // The high byte is read in a statement of its own because C++ does not fix the order in which
    // the operands of | are evaluated; two reads in one expression could swap the bytes.
    const uint8_t highFlags = be.ReadByte();
    const uint16_t flags = static_cast<uint16_t>(highFlags << 8 | be.ReadByte());
    WordWrap = flags & kWordWrap;
    Multiline = flags & kMultiline;
    Password = flags & kPassword;
    ReadOnly = flags & kReadOnly;
    AutoSize = flags & kAutoSize;
    NoSelect = flags & kNoSelect;
    Border = flags & kBorder;
    WasStatic = flags & kWasStatic;
    HTML = flags & kHTML;
    UseOutlines = flags & kUseOutlines;
    // From here on the statements follow the file order, so they cannot be rearranged. The height
    // is shared by both kinds of font reference and comes after whichever is present.
    FontID = (flags & kHasFont) ? std::optional(be.ReadWord()) : std::nullopt;
    FontClass = (flags & kHasFontClass) ? std::optional(be.ReadString()) : std::nullopt;
    FontHeight = (FontID || FontClass) ? be.ReadWord() : 0;
    TextColor = (flags & kHasTextColor) ? std::optional(be.ReadRGBA()) : std::nullopt;
    MaxLength = (flags & kHasMaxLength) ? std::optional(be.ReadWord()) : std::nullopt;
    Layout.reset();
    if (flags & kHasLayout) {
        TSWFEditTextLayout& layout = Layout.emplace();
        layout.Align = be.ReadByte();
        layout.LeftMargin = be.ReadWord();
        layout.RightMargin = be.ReadWord();
        layout.Indent = be.ReadWord();
        // Leading is signed: the word 0xFFEC becomes -20.
        layout.Leading = static_cast<int16_t>(be.ReadWord());
    }
    const bool utf8 = SWFVersion >= kFirstUtf8Version;
    VariableName = DecodeSwfText(be.ReadString(), utf8);
    // Wide text takes precedence when writing, so a leftover one would hide the text read next.
    WideInitialText.clear();
    // HTML has to be set from the flags before this line, since it takes part in choosing the
    // decoding.
    InitialText = (flags & kHasText) ? std::optional(DecodeSwfText(be.ReadString(), utf8 && !HTML))
                                     : std::nullopt;
}

std::string TSWFDefineEditText::Summary() const {
    std::string text = "id " + std::to_string(CharacterID);
    if (FontID) {
        text +=
            ", font " + std::to_string(*FontID) + " at " + std::to_string(FontHeight) + " twips";
    }
    if (!VariableName.empty()) {
        text += ", variable \"" + VariableName + "\"";
    }
    if (HTML) {
        text += ", HTML";
    }
    return text;
}

}  // namespace brv
