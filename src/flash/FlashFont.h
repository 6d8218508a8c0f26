#pragma once
// TFlashFont: an installed font embedded into a movie. The texts add the characters they use;
// the font fetches their outlines and advances from the font engine when it is written, and
// writes one DefineFont2 tag with glyphs, codes, advances and layout metrics, all in units of
// the 1024 em. A device font that only edit texts use is written with its name and metrics but
// without glyphs, so that the player draws it with a font of its own.
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flash/FlashChar.h"
#include "flash/FlashObject.h"
#include "media/font/FontFace.h"
#include "media/font/FontLogFont.h"

namespace brv {

class TFontEngine;
class TSWFDefineFont2;

class TFlashFont : public TFlashIDObject {
  public:
    // Encoding values.
    static constexpr uint8_t kEncodingANSI = 0;
    static constexpr uint8_t kEncodingShiftJIS = 1;
    static constexpr uint8_t kEncodingUnicode = 2;
    // UsedBy bits.
    static constexpr uint8_t kUsedByStaticText = 1;
    static constexpr uint8_t kUsedByEditText = 2;

    // The engine gives outlines, advances, metrics and extents; it must outlive the font.
    explicit TFlashFont(TFontEngine& engine);
    TFlashFont(const TFlashFont&) = delete;
    TFlashFont& operator=(const TFlashFont&) = delete;

    // Copies every field and every character with its outline.
    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return 3; }
    bool IsResourceDefinition() const override { return true; }
    // One DefineFont2 tag (MakeDefineFont2).
    void WriteToStream(TBitsEngine& be) override;
    // The DefineFont2 tag as it is written; renders the glyphs it needs first.
    std::unique_ptr<TSWFDefineFont2> MakeDefineFont2();

    // ---- characters
    // Adds one code (an 8-bit code, or a UTF-16 unit); true when it was new. A code of 256 or
    // more makes the font wide; a wide font raises its movie to SWF 6.
    bool AddChar(uint16_t code);
    // Every character of a text given in UTF-8 as 8-bit (Windows-1252) codes; a character
    // without a Windows-1252 byte counts as '?'.
    void AddChars(std::string_view text);
    // Makes the font wide, then adds every UTF-16 unit of a text given in UTF-8.
    void AddWideChars(std::string_view text);
    // The codes 32 to 255 whose bits are set.
    void AddCharSet(const std::bitset<256>& codes);
    // How AddChar matches a code against the list at this moment: by Unicode for a code of
    // 128 or more, else by Code, against the code itself in a wide font and against its
    // Windows-1252 character otherwise. Texts keep the keys of their glyphs, so that a font
    // that turns wide later still finds the characters they added.
    struct TCharKey {
        uint16_t Value = 0;
        bool ByUnicode = false;
    };
    TCharKey CharKey(uint16_t code) const;
    // The character that AddChar would take for `code` now, or nullptr.
    const TFlashChar* FindChar(uint16_t code) const { return FindChar(CharKey(code)); }
    const TFlashChar* FindChar(TCharKey key) const;
    const std::vector<std::unique_ptr<TFlashChar>>& Chars() const { return chars_; }

    // Encoding and LanguageCode from a Windows character set.
    void SetCharset(uint8_t charset);
    // Switching layout on reads the metrics at once.
    void SetLayout(bool flag);
    bool Layout() const { return layout_; }

    // True for a wide font, and for a font that is no device font and has a wide character.
    bool HasWideCodes() const;
    // The font's codes are written as 16-bit Unicode values (Unicode encoding or wide codes);
    // otherwise as 8-bit codes.
    bool WritesWideCodes() const;
    // The characters in the order of the glyph table: the list order (ascending Unicode) with
    // wide codes, else ascending 8-bit codes.
    std::vector<const TFlashChar*> GlyphOrder() const;
    // The position of a character in GlyphOrder, or -1 when it is not one of this font's.
    int GlyphIndex(const TFlashChar* character) const;

    // ---- the font engine
    // Ascent, Descent and Leading (the internal leading) at the 1024 em.
    void ReadMetrics();
    // Reads the metrics and fetches the outline and advance of every character not yet
    // rendered (nothing when the font has no characters).
    void RenderGlyphs();
    // The extent of one line at the font's Size, in twips: the extent at the 1024 em scaled as
    // Round(extent / 1024 * Size). The first form measures an 8-bit text given in UTF-8 (as
    // Windows-1252 codes, like AddChars), the second a wide text.
    TTextExtent TextExtent(std::string_view text);
    TTextExtent TextExtent(std::u16string_view text);
    // The engine's face for the logical font (built from name and style when it is empty).
    TFontFace& Face();
    TFontEngine& Engine() const { return *engine_; }

    // ---- fields
    uint16_t Ascent = 0;
    uint16_t Descent = 0;
    uint8_t AsDevice = 0;  // the player may draw it with a font of its own
    bool Bold = false;
    uint8_t Encoding = kEncodingANSI;
    TLogFont LogFont;  // empty unless a caller fills it
    bool Italic = false;
    uint8_t LanguageCode = 0;
    int16_t Leading = 0;
    std::string Name;   // the face name, UTF-8
    uint16_t Size = 0;  // twips
    bool SmallText = false;
    uint8_t UsedBy = 0;
    bool Wide = false;

  private:
    // Where `code` is in the list, or where it belongs (found = false).
    struct TSlot {
        size_t Index = 0;
        bool Found = false;
    };
    TSlot FindSlot(uint16_t code) const;
    // The value of a character that a key is compared with.
    static uint16_t KeyValueOf(const TFlashChar& character, TCharKey key);
    void RaiseMovieToWideVersion();

    TFontEngine* engine_;
    std::vector<std::unique_ptr<TFlashChar>> chars_;
    bool layout_ = false;
};

}  // namespace brv
