#pragma once
// TFlashText: a text character in an embedded font. A static text is one line of glyphs,
// written as DefineText (DefineText2 when its colour is translucent); an edit text is a
// DefineEditText field (dynamic or HTML, optionally read-only, multi-line and word-wrapped) whose
// initial text the player lays out itself. Texts are UTF-8: the "8-bit" text is drawn with
// the font's Windows-1252 codes, the wide text with its UTF-16 units.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flash/FlashFont.h"
#include "flash/FlashObject.h"
#include "flash/FlashTypes.h"
#include "media/font/FontFace.h"
#include "swf/SWFColor.h"
#include "swf/SWFRect.h"

namespace brv {

class TSWFDefineEditText;
class TSWFDefineText;
class TSWFObject;

class TFlashText : public TFlashVisualObject {
  public:
    // Align values.
    static constexpr uint8_t kAlignLeft = 0;
    static constexpr uint8_t kAlignRight = 1;
    static constexpr uint8_t kAlignCenter = 2;
    static constexpr uint8_t kAlignJustify = 3;

    TFlashText() = default;
    TFlashText(const TFlashText&) = delete;
    TFlashText& operator=(const TFlashText&) = delete;

    // Copies every field; the font is shared, not copied.
    void Assign(const TBasedSWFObject& source) override;
    // 3, or 4 for an edit text.
    int MinVersion() const override { return editText_ ? 4 : 3; }
    // The tag of MakeTag.
    void WriteToStream(TBitsEngine& be) override;
    // DefineEditText for an edit text, else DefineText or DefineText2.
    std::unique_ptr<TSWFObject> MakeTag();
    std::unique_ptr<TSWFDefineEditText> MakeEditTextTag();
    std::unique_ptr<TSWFDefineText> MakeStaticTextTag();

    // ---- font and text. SetFont comes first: a text remembers how the font matched its
    // characters when it was set (the movie's factories add them to the font first). A glyph
    // whose character is not in the font is left out.
    void SetFont(TFlashFont* font) { font_ = font; }
    TFlashFont* Font() const { return font_; }
    // The 8-bit text (Windows-1252 codes of the UTF-8 text) and the wide text. NUL characters,
    // which would end the text inside its tag, are dropped.
    void SetText(std::string text);
    void SetWideText(std::string text);
    const std::string& Text() const { return text_; }
    const std::string& WideText() const { return wideText_; }
    // The extent of the text that is drawn (the wide one when set), in twips.
    TTextExtent TextExtent() const;

    // ---- geometry, in twips
    void SetBounds(const TSWFRect& bounds) { bounds_ = bounds; }
    const TSWFRect& Bounds() const { return bounds_; }
    // Anchors a static text at a point: its bounds then come from its extent and alignment.
    void SetPosition(TPointI position);
    TPointI Position() const { return position_; }
    bool HasPosition() const { return hasPosition_; }
    // The bounds that are written: for a text at a point the box (0, 0)-(width, height) of the
    // extent moved to the point and shifted left by the width (right alignment) or half of it
    // (centred and justified); else the bounds.
    TSWFRect WrittenBounds() const;

    // ---- style
    void SetTextColor(uint32_t color);
    const TSWFRGBA& TextColor() const { return textColor_; }
    // Switches layout on for the text and its font.
    void SetAlign(uint8_t align);
    uint8_t Align() const { return align_; }
    bool HasLayout() const { return layout_; }
    // true also clears ReadOnly and NoSelect.
    void SetEditText(bool flag);
    bool IsEditText() const { return editText_; }
    // true also makes it an edit text.
    void SetHTML(bool flag);
    bool IsHTML() const { return html_; }

    bool AutoSize = false;
    bool Multiline = false;
    bool NoSelect = false;
    bool Password = false;
    bool ReadOnly = false;
    bool WordWrap = false;
    bool UseOutlines = false;
    uint16_t TextHeight = 0;   // twips
    std::string VariableName;  // UTF-8

  private:
    // The keys of the drawn text's characters (the wide text when set) in the font.
    void TakeGlyphKeys();
    // SwfError naming the text when it has no font.
    void RequireFont() const;
    // The text in the font's face tag and its bold and italic tags.
    std::string WrapHtml(const std::string& text) const;
    bool UsesWideText() const { return !wideText_.empty(); }

    uint8_t align_ = kAlignLeft;
    bool layout_ = false;
    TSWFRect bounds_;
    TSWFRGBA textColor_{true};
    bool colorSet_ = false;
    bool editText_ = false;
    TFlashFont* font_ = nullptr;
    bool html_ = false;
    TPointI position_;
    bool hasPosition_ = false;
    std::string text_;
    std::string wideText_;
    // How to find the font's character of each glyph, taken when the text was set.
    std::vector<TFlashFont::TCharKey> glyphKeys_;
};

}  // namespace brv
