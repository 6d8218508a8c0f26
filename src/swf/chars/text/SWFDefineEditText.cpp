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
    const auto& s = AssignSource<TSWFDefineEditText>(source);
    TSWFObject::Assign(s);
    CharacterID = s.CharacterID;
    Bounds = s.Bounds;
    HasText = s.HasText;
    WordWrap = s.WordWrap;
    Multiline = s.Multiline;
    Password = s.Password;
    ReadOnly = s.ReadOnly;
    HasTextColor = s.HasTextColor;
    HasMaxLength = s.HasMaxLength;
    HasFont = s.HasFont;
    HasFontClass = s.HasFontClass;
    AutoSize = s.AutoSize;
    HasLayout = s.HasLayout;
    NoSelect = s.NoSelect;
    Border = s.Border;
    WasStatic = s.WasStatic;
    HTML = s.HTML;
    UseOutlines = s.UseOutlines;
    FontID = s.FontID;
    FontClass = s.FontClass;
    FontHeight = s.FontHeight;
    TextColor = s.TextColor;
    MaxLength = s.MaxLength;
    Align = s.Align;
    LeftMargin = s.LeftMargin;
    RightMargin = s.RightMargin;
    Indent = s.Indent;
    Leading = s.Leading;
    VariableName = s.VariableName;
    InitialText = s.InitialText;
    WideInitialText = s.WideInitialText;
    SWFVersion = s.SWFVersion;
}

void TSWFDefineEditText::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteRect(Bounds);
    const uint16_t flags = FlagIf(HasText, kHasText) | FlagIf(WordWrap, kWordWrap) |
                           FlagIf(Multiline, kMultiline) | FlagIf(Password, kPassword) |
                           FlagIf(ReadOnly, kReadOnly) | FlagIf(HasTextColor, kHasTextColor) |
                           FlagIf(HasMaxLength, kHasMaxLength) | FlagIf(HasFont, kHasFont) |
                           FlagIf(AutoSize, kAutoSize) | FlagIf(HasLayout, kHasLayout) |
                           FlagIf(NoSelect, kNoSelect) | FlagIf(Border, kBorder) |
                           FlagIf(HTML, kHTML) | FlagIf(UseOutlines, kUseOutlines);
    be.WriteByte(static_cast<uint8_t>(flags >> 8));
    be.WriteByte(static_cast<uint8_t>(flags));
    if (HasFont) {
        be.WriteWord(FontID);
        be.WriteWord(FontHeight);
    }
    if (HasTextColor) {
        be.WriteRGBA(TextColor.RGBA());
    }
    if (HasMaxLength) {
        be.WriteWord(MaxLength);
    }
    if (HasLayout) {
        be.WriteByte(Align);
        be.WriteWord(LeftMargin);
        be.WriteWord(RightMargin);
        be.WriteWord(Indent);
        be.WriteWord(static_cast<uint16_t>(Leading));
    }
    const bool utf8 = SWFVersion >= kFirstUtf8Version;
    be.WriteString(EncodeSwfText(VariableName, utf8));
    if (HasText) {
        if (!WideInitialText.empty()) {
            be.WriteString(Utf16ToUtf8(WideInitialText));
        } else {
            be.WriteString(EncodeSwfText(InitialText, utf8 && !HTML));
        }
    }
}

void TSWFDefineEditText::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    Bounds = be.ReadRect();
    const uint8_t highFlags = be.ReadByte();
    const uint16_t flags = static_cast<uint16_t>(highFlags << 8 | be.ReadByte());
    HasText = flags & kHasText;
    WordWrap = flags & kWordWrap;
    Multiline = flags & kMultiline;
    Password = flags & kPassword;
    ReadOnly = flags & kReadOnly;
    HasTextColor = flags & kHasTextColor;
    HasMaxLength = flags & kHasMaxLength;
    HasFont = flags & kHasFont;
    HasFontClass = flags & kHasFontClass;
    AutoSize = flags & kAutoSize;
    HasLayout = flags & kHasLayout;
    NoSelect = flags & kNoSelect;
    Border = flags & kBorder;
    WasStatic = flags & kWasStatic;
    HTML = flags & kHTML;
    UseOutlines = flags & kUseOutlines;
    FontID = HasFont ? be.ReadWord() : 0;
    FontClass = HasFontClass ? be.ReadString() : std::string();
    FontHeight = (HasFont || HasFontClass) ? be.ReadWord() : 0;
    if (HasTextColor) {
        TextColor.SetRGBA(be.ReadRGBA());
    }
    MaxLength = HasMaxLength ? be.ReadWord() : 0;
    if (HasLayout) {
        Align = be.ReadByte();
        LeftMargin = be.ReadWord();
        RightMargin = be.ReadWord();
        Indent = be.ReadWord();
        Leading = static_cast<int16_t>(be.ReadWord());
    }
    const bool utf8 = SWFVersion >= kFirstUtf8Version;
    VariableName = DecodeSwfText(be.ReadString(), utf8);
    WideInitialText.clear();
    InitialText = HasText ? DecodeSwfText(be.ReadString(), utf8 && !HTML) : std::string();
}

std::string TSWFDefineEditText::Summary() const {
    std::string text = "id " + std::to_string(CharacterID);
    if (HasFont) {
        text += ", font " + std::to_string(FontID) + " at " + std::to_string(FontHeight) + " twips";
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
