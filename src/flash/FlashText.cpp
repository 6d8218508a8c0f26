/*
 * Turns a text and its style into a SWF text tag, and gives the movie its factories for such
 * texts. Setting a text also records one font key per character; a static text later resolves
 * these keys to glyph indexes and advances, while an edit text stores the string itself for the
 * player to lay out. The wide text, when set, takes precedence over the 8-bit one for keys and
 * extent. The font is a shared pointer that the text does not own, and it has to be set, with its
 * characters added, before the text is.
 */
#include "flash/FlashText.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "base/TextEncoding.h"
#include "flash/FlashMovie.h"
#include "flash/FlashTwips.h"
#include "swf/Numeric.h"
#include "swf/SwfError.h"
#include "swf/chars/text/SWFDefineEditText.h"
#include "swf/chars/text/SWFDefineText.h"

namespace brv {

namespace {

// The version a text writes for when it has no movie.
constexpr int kDefaultVersion = 6;
constexpr uint8_t kOpaque = 255;

// The 8-bit text as it is drawn: characters without a Windows-1252 byte become '?'.
std::string AsAnsiText(const std::string& text) {
    return Windows1252ToUtf8(Utf8ToWindows1252Lossy(text));
}

TSWFRect RectInTwips(const TRectI& rect, int factor) {
    const auto twips = [factor](int32_t value) {
        return UnitsToTwips(value, factor, "a text box edge at");
    };
    TSWFRect rectInTwips;
    rectInTwips.SetRect(
        TRectLTRB{twips(rect.Left), twips(rect.Top), twips(rect.Right), twips(rect.Bottom)});
    return rectInTwips;
}

// How far a text anchored at a point lies left of the point.
int32_t AlignShift(uint8_t align, int32_t width) {
    switch (align) {
        case TFlashText::kAlignRight:
            return width;
        case TFlashText::kAlignCenter:
        case TFlashText::kAlignJustify:
            return width / 2;
        default:
            return 0;
    }
}

}  // namespace

void TFlashText::Assign(const TBasedSWFObject& source) {
    const auto& text = AssignSource<TFlashText>(source);
    TFlashVisualObject::Assign(text);
    align_ = text.align_;
    layout_ = text.layout_;
    AutoSize = text.AutoSize;
    bounds_ = text.bounds_;
    textColor_ = text.textColor_;
    colorSet_ = text.colorSet_;
    editText_ = text.editText_;
    font_ = text.font_;
    html_ = text.html_;
    Multiline = text.Multiline;
    NoSelect = text.NoSelect;
    Password = text.Password;
    ReadOnly = text.ReadOnly;
    WordWrap = text.WordWrap;
    position_ = text.position_;
    hasPosition_ = text.hasPosition_;
    TextHeight = text.TextHeight;
    UseOutlines = text.UseOutlines;
    VariableName = text.VariableName;
    text_ = text.text_;
    wideText_ = text.wideText_;
    // The keys belong to the font pointer copied above, so the characters need not be matched
    // again.
    glyphKeys_ = text.glyphKeys_;
}

// ---- font and text

void TFlashText::SetText(std::string text) {
    std::erase(text, '\0');
    text_ = std::move(text);
    TakeGlyphKeys();
}

void TFlashText::SetWideText(std::string text) {
    std::erase(text, '\0');
    wideText_ = std::move(text);
    TakeGlyphKeys();
}

// Called by both text setters. While a wide text is set, a new 8-bit text leaves the keys those of
// the wide one. Without a font the list stays empty, and SetFont does not refill it: the text has
// to be set again, or a static text would have no glyphs.
void TFlashText::TakeGlyphKeys() {
    glyphKeys_.clear();
    if (font_ == nullptr) {
        return;
    }
    if (UsesWideText()) {
        // One key per UTF-16 unit, so a character outside the basic plane yields two.
        for (char16_t unit : Utf8ToUtf16(wideText_)) {
            glyphKeys_.push_back(font_->CharKey(static_cast<uint16_t>(unit)));
        }
    } else {
        for (char byte : Utf8ToWindows1252Lossy(text_)) {
            // The cast matters where char is signed: byte 0xE9 would otherwise be a negative
            // number.
            glyphKeys_.push_back(font_->CharKey(static_cast<uint8_t>(byte)));
        }
    }
}

TTextExtent TFlashText::TextExtent() const {
    RequireFont();
    return UsesWideText() ? font_->TextExtent(Utf8ToUtf16(wideText_))
                          : font_->TextExtent(std::string_view(text_));
}

void TFlashText::RequireFont() const {
    if (font_ == nullptr) {
        throw SwfError("text " + std::to_string(CharacterID()) + " has no font");
    }
}

// ---- geometry and style

void TFlashText::SetPosition(TPointI position) {
    position_ = position;
    hasPosition_ = true;
}

// A text at a point is measured anew on each call, so later changes of text or alignment count;
// this needs a font, or TextExtent throws. For a width of 300 at X 1000, right alignment gives 700
// to 1000, centred 850 to 1150 and left 1000 to 1300.
TSWFRect TFlashText::WrittenBounds() const {
    if (!hasPosition_) {
        return bounds_;
    }
    const TTextExtent extent = TextExtent();
    const int32_t left = position_.X - AlignShift(align_, extent.Width);
    return TSWFRect(left, left + extent.Width, position_.Y, position_.Y + extent.Height);
}

void TFlashText::SetTextColor(uint32_t color) {
    textColor_.SetRGBA(color);
    // Lets an edit text leave its tag's colour untouched when none was ever chosen.
    colorSet_ = true;
}

void TFlashText::SetAlign(uint8_t align) {
    align_ = align;
    layout_ = true;
    // Only a font already set is told about the layout, so SetFont has to come before SetAlign.
    if (font_ != nullptr) {
        font_->SetLayout(true);
    }
}

// A caller who wants a read-only or unselectable edit text sets those flags after this call, as
// true clears them. Passing false changes neither.
void TFlashText::SetEditText(bool flag) {
    editText_ = flag;
    if (flag) {
        ReadOnly = false;
        NoSelect = false;
    }
}

void TFlashText::SetHTML(bool flag) {
    html_ = flag;
    if (flag) {
        // The field is set directly, not through SetEditText, so ReadOnly and NoSelect keep their
        // values. Switching HTML off later leaves the text an edit text.
        editText_ = true;
    }
}

// ---- writing

std::unique_ptr<TSWFObject> TFlashText::MakeTag() {
    if (editText_) {
        return MakeEditTextTag();
    }
    return MakeStaticTextTag();
}

void TFlashText::WriteToStream(TBitsEngine& be) {
    MakeTag()->WriteToStream(be);
}

// Each closing tag goes in front of those already there, so the tags nest: for a bold italic font,
// italic closes first, then bold, then the font face. The font is used unchecked, so the caller
// must have run RequireFont.
std::string TFlashText::WrapHtml(const std::string& text) const {
    std::string open = "<font face=\"" + font_->Name + "\">";
    std::string close = "</font>";
    if (font_->Bold) {
        open += "<b>";
        close.insert(0, "</b>");
    }
    if (font_->Italic) {
        open += "<i>";
        close.insert(0, "</i>");
    }
    return open + text + close;
}

std::unique_ptr<TSWFDefineEditText> TFlashText::MakeEditTextTag() {
    RequireFont();
    auto tag = std::make_unique<TSWFDefineEditText>();
    tag->SWFVersion = Owner() != nullptr ? Owner()->Version() : kDefaultVersion;
    tag->CharacterID = CharacterID();
    tag->Bounds = WrittenBounds();
    tag->AutoSize = AutoSize;
    tag->HTML = html_;
    tag->Multiline = Multiline;
    tag->NoSelect = NoSelect;
    tag->Password = Password;
    tag->ReadOnly = ReadOnly;
    tag->WordWrap = WordWrap;
    tag->UseOutlines = font_->AsDevice == 0;
    tag->FontID = font_->CharacterID();
    tag->FontHeight = TextHeight;
    if (colorSet_) {
        tag->TextColor = textColor_.RGBA();
    }
    if (layout_) {
        tag->Layout = TSWFEditTextLayout{.Align = align_};
    }
    tag->VariableName = VariableName;
    // The wide text goes with a font of wide codes. Otherwise the 8-bit text, or, when there is
    // only a wide text, that one: no text is dropped.
    const auto wrap = [this](const std::string& text) { return html_ ? WrapHtml(text) : text; };
    if (!wideText_.empty() && (font_->HasWideCodes() || text_.empty())) {
        tag->WideInitialText = Utf8ToUtf16(wrap(wideText_));
    } else if (!text_.empty()) {
        // Only the text is reduced to Windows-1252 characters; the font name in the wrapping is
        // added afterwards and stays as it is. If both texts are empty, neither initial text is
        // set.
        tag->InitialText = wrap(AsAnsiText(text_));
    }
    return tag;
}

std::unique_ptr<TSWFDefineText> TFlashText::MakeStaticTextTag() {
    RequireFont();
    // Comes before the ascent, glyph order and advances are read from the font below.
    font_->RenderGlyphs();
    std::unique_ptr<TSWFDefineText> tag;
    // The colour in a DefineText record has no alpha, so any other alpha needs DefineText2.
    if (textColor_.A() == kOpaque) {
        tag = std::make_unique<TSWFDefineText>();
    } else {
        tag = std::make_unique<TSWFDefineText2>();
    }
    tag->CharacterID = CharacterID();
    tag->TextBounds = WrittenBounds();

    TSWFTextRecord& record = tag->TextRecords.emplace_back();
    record.SetFontID(font_->CharacterID());
    record.TextColor().SetRGBA(textColor_.RGBA());
    record.SetTextHeight(TextHeight);
    // The baseline of the single line lies the font's ascent below the top.
    record.SetYOffset(
        static_cast<int16_t>(ScaleFromEm(font_->Ascent, TextHeight) + tag->TextBounds.YMin()));
    if (tag->TextBounds.XMin() != 0) {
        record.SetXOffset(static_cast<int16_t>(tag->TextBounds.XMin()));
    }

    // Glyph entries name a glyph by its position in the font's glyph order. The map gives that
    // position without a search for each character.
    std::map<const TFlashChar*, uint32_t> indexOf;
    const std::vector<const TFlashChar*> order = font_->GlyphOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        indexOf[order[i]] = static_cast<uint32_t>(i);
    }
    uint32_t maxIndex = 0;
    int32_t maxAdvance = 0;
    for (const TFlashFont::TCharKey& key : glyphKeys_) {
        const TFlashChar* character = font_->FindChar(key);
        // A key the font cannot resolve adds no entry and no advance, so the following glyphs
        // close up. Skipping it also keeps a null pointer out of the map lookup and the Advance
        // read.
        if (character == nullptr) {
            continue;
        }
        // Relies on GlyphOrder listing every character FindChar returns; operator[] would give an
        // unlisted one index 0.
        const TSWFGlyphEntry entry{indexOf[character], ScaleFromEm(character->Advance, TextHeight)};
        record.GlyphEntries.push_back(entry);
        maxIndex = std::max(maxIndex, entry.GlyphIndex);
        maxAdvance = std::max(maxAdvance, std::abs(entry.GlyphAdvance));
    }
    // All entries of the tag share these two widths, so the largest values decide. An index of 5
    // takes 3 bits; an advance of 300 takes 9 and a sign bit, which is why the advances are
    // compared by magnitude.
    tag->GlyphBits = static_cast<uint8_t>(GetBitsCount(maxIndex));
    tag->AdvanceBits = static_cast<uint8_t>(GetSBitsCount(maxAdvance));
    return tag;
}

// ---- the movie's factories

TFlashText* TFlashMovie::AddText(const std::string& text, uint32_t color, const TRectI& rect,
                                 TFlashFont* font) {
    TFlashText* flashText = AddCharacter<TFlashText>();
    font->UsedBy |= TFlashFont::kUsedByStaticText;
    // The characters enter the font before SetWideText looks up their keys.
    font->AddWideChars(text);
    flashText->SetFont(font);
    flashText->SetWideText(text);
    flashText->SetTextColor(color);
    flashText->SetBounds(RectInTwips(rect, UnitsFactor()));
    flashText->TextHeight = font->Size;
    flashText->UseOutlines = font->AsDevice == 0;
    Texts.push_back(flashText);
    return flashText;
}

TFlashText* TFlashMovie::AddDynamicText(const std::string& variableName, const std::string& text,
                                        const TRectI& rect, TFlashFont* font, uint32_t color) {
    // An edit text does not count as a static use of the font.
    const uint8_t usedBefore = font->UsedBy;
    TFlashText* flashText = AddText(text, color, rect, font);
    flashText->SetEditText(true);
    // Assigning instead of or-ing drops the static mark AddText has just set, unless the font
    // already had it.
    font->UsedBy = usedBefore | TFlashFont::kUsedByEditText;
    flashText->VariableName = variableName;
    return flashText;
}

// Anchors an 8-bit text at a point given in movie units: with a units factor of 20, X 50 becomes
// 1000 twips. No bounds are set, as WrittenBounds derives them from the anchor.
TFlashText* TFlashMovie::AddTextAt(const std::string& text, uint32_t color, TFlashFont* font,
                                   TPointI position, int align) {
    TFlashText* flashText = AddCharacter<TFlashText>();
    font->UsedBy |= TFlashFont::kUsedByStaticText;
    font->AddChars(text);
    flashText->SetFont(font);
    flashText->SetText(text);
    flashText->SetTextColor(color);
    flashText->SetPosition({position.X * UnitsFactor(), position.Y * UnitsFactor()});
    flashText->SetAlign(static_cast<uint8_t>(align));
    flashText->AutoSize = true;
    // Copies the font's size as it is now; a later change to the font does not reach this text.
    flashText->TextHeight = font->Size;
    flashText->UseOutlines = font->AsDevice == 0;
    Texts.push_back(flashText);
    return flashText;
}

}  // namespace brv
