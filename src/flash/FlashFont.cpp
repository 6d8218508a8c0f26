/*
 * Collects the characters a font needs and turns them into a DefineFont2 tag. Characters enter one
 * at a time through AddChar, which keeps the list sorted and free of duplicates; Wide decides how
 * a code is looked up and, with Encoding, whether the tag holds byte or Unicode codes. On writing,
 * the font engine supplies metrics and outlines, and the glyph tables are filled in the order of
 * GlyphOrder. GlyphIndex searches that same order, so its results match the written table only
 * while characters, Wide and Encoding stay unchanged.
 */
#include "flash/FlashFont.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/TextEncoding.h"
#include "flash/FlashMovie.h"
#include "media/font/FontEngine.h"
#include "swf/chars/text/SWFDefineFont2.h"
#include "swf/shapes/SWFShapeRecordList.h"

namespace brv {

namespace {

constexpr uint16_t kFirstWideCode = 256;
constexpr uint16_t kFirstNonAsciiCode = 128;
// Wide codes need UTF-16 text, which players read from SWF 6 on.
constexpr int kWideVersion = 6;
// The version a font writes for when it has no movie.
constexpr int kDefaultVersion = 6;
// AddCharSet covers the printable codes.
constexpr size_t kFirstCharSetCode = 32;

// Encoding and LanguageCode of the Windows character sets; an encoding left empty stays as it is.
struct TCharsetRow {
    uint8_t Charset;
    std::optional<uint8_t> Encoding;
    uint8_t LanguageCode;
};

constexpr TCharsetRow kCharsets[] = {
    {0, TFlashFont::kEncodingANSI, 0},        // ANSI
    {2, TFlashFont::kEncodingANSI, 0},        // SYMBOL
    {1, TFlashFont::kEncodingUnicode, 0},     // DEFAULT
    {128, TFlashFont::kEncodingShiftJIS, 2},  // SHIFTJIS
    {129, std::nullopt, 3},                   // HANGEUL
    {134, std::nullopt, 4},                   // GB2312
    {136, std::nullopt, 5},                   // CHINESEBIG5
};
// Fallback for a character set without a row above; its Charset value is never compared.
constexpr TCharsetRow kOtherCharset = {0, TFlashFont::kEncodingUnicode, 64};

}  // namespace

TFlashFont::TFlashFont(TFontEngine& engine) : engine_(&engine) {}

// Characters are cloned one by one, so the two fonts own separate lists, while the font engine is
// shared by pointer.
void TFlashFont::Assign(const TBasedSWFObject& source) {
    const auto& font = AssignSource<TFlashFont>(source);
    TFlashIDObject::Assign(font);
    Ascent = font.Ascent;
    Descent = font.Descent;
    AsDevice = font.AsDevice;
    Bold = font.Bold;
    Encoding = font.Encoding;
    LogFont = font.LogFont;
    Italic = font.Italic;
    LanguageCode = font.LanguageCode;
    Leading = font.Leading;
    Name = font.Name;
    Size = font.Size;
    SmallText = font.SmallText;
    UsedBy = font.UsedBy;
    Wide = font.Wide;
    engine_ = font.engine_;
    layout_ = font.layout_;
    chars_.clear();
    for (const auto& character : font.chars_) {
        auto copy = std::make_unique<TFlashChar>(character->Code(), character->Wide());
        copy->Assign(*character);
        chars_.push_back(std::move(copy));
    }
}

// ---- characters

TFlashFont::TCharKey TFlashFont::CharKey(uint16_t code) const {
    // In a narrow font only the low byte counts and is mapped to Unicode; a wide font takes the
    // code as Unicode already. Codes from 128 on are matched by Unicode because there byte and
    // Unicode values can differ; code 65 is matched by Code.
    return {Wide ? code : AnsiCodeToUnicode(static_cast<uint8_t>(code)),
            code >= kFirstNonAsciiCode};
}

uint16_t TFlashFont::KeyValueOf(const TFlashChar& character, TCharKey key) {
    return key.ByUnicode ? character.Unicode() : character.Code();
}

// Gives the position of the match or, when there is none, the place where inserting keeps the list
// in order. An empty list gives slot 0, not found.
TFlashFont::TSlot TFlashFont::FindSlot(uint16_t code) const {
    const TCharKey key = CharKey(code);
    for (size_t i = 0; i < chars_.size(); ++i) {
        const uint16_t value = KeyValueOf(*chars_[i], key);
        if (value == key.Value) {
            return {i, true};
        }
        if (value > key.Value) {
            return {i, false};
        }
    }
    return {chars_.size(), false};
}

void TFlashFont::RaiseMovieToWideVersion() {
    // The version is only ever raised, never lowered, and a font without a movie skips this.
    if (Wide && Owner() != nullptr && Owner()->Version() < kWideVersion) {
        Owner()->SetVersion(kWideVersion);
    }
}

bool TFlashFont::AddChar(uint16_t code) {
    // Wide has to be set before FindSlot runs: in a narrow font the key would be cut to one byte,
    // so 0x0416 would be looked up as 0x16.
    if (code >= kFirstWideCode) {
        Wide = true;
    }
    RaiseMovieToWideVersion();
    const TSlot slot = FindSlot(code);
    if (slot.Found) {
        return false;
    }
    chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(slot.Index),
                  std::make_unique<TFlashChar>(code, Wide));
    return true;
}

void TFlashFont::AddChars(std::string_view text) {
    for (char byte : Utf8ToWindows1252Lossy(text)) {
        // The cast keeps bytes from 128 on positive. Where char is signed, 0xE9 would otherwise
        // widen to 0xFFE9 and switch the font to wide codes.
        AddChar(static_cast<uint8_t>(byte));
    }
}

void TFlashFont::AddWideChars(std::string_view text) {
    // Set even when the text is empty or plain ASCII. Each UTF-16 unit is then added by itself, so
    // a character above 0xFFFF takes two entries.
    Wide = true;
    for (char16_t unit : Utf8ToUtf16(text)) {
        AddChar(static_cast<uint16_t>(unit));
    }
}

void TFlashFont::AddCharSet(const std::bitset<256>& codes) {
    for (size_t code = kFirstCharSetCode; code < codes.size(); ++code) {
        if (codes.test(code)) {
            AddChar(static_cast<uint16_t>(code));
        }
    }
}

const TFlashChar* TFlashFont::FindChar(TCharKey key) const {
    // Codes below 128 compare by Code, in which the list need not be ascending: look at every
    // entry rather than stopping at the first greater one.
    for (const auto& character : chars_) {
        if (KeyValueOf(*character, key) == key.Value) {
            return character.get();
        }
    }
    return nullptr;
}

// ---- settings

void TFlashFont::SetCharset(uint8_t charset) {
    const auto* end = std::end(kCharsets);
    const auto* row = std::find_if(std::begin(kCharsets), end, [charset](const TCharsetRow& r) {
        return r.Charset == charset;
    });
    const TCharsetRow& found = row == end ? kOtherCharset : *row;
    // Character set 129 changes only LanguageCode, to 3, so Encoding keeps what an earlier call or
    // assignment left there.
    if (found.Encoding) {
        Encoding = *found.Encoding;
    }
    LanguageCode = found.LanguageCode;
}

void TFlashFont::SetLayout(bool flag) {
    // Metrics are read only when the layout goes from off to on; a repeated call with true leaves
    // Ascent, Descent and Leading as they are.
    if (flag && !layout_) {
        ReadMetrics();
    }
    layout_ = flag;
}

bool TFlashFont::HasWideCodes() const {
    if (Wide) {
        return true;
    }
    // With Wide off, a character created as wide still forces wide codes, unless this is a device
    // font.
    return AsDevice == 0 &&
           std::any_of(chars_.begin(), chars_.end(), [](const auto& c) { return c->Wide(); });
}

bool TFlashFont::WritesWideCodes() const {
    return Encoding == kEncodingUnicode || HasWideCodes();
}

std::vector<const TFlashChar*> TFlashFont::GlyphOrder() const {
    std::vector<const TFlashChar*> order;
    order.reserve(chars_.size());
    for (const auto& character : chars_) {
        order.push_back(character.get());
    }
    // The list is ordered by Unicode from 128 on, which suits a wide code table but not a byte
    // one. In Windows-1252, 0xE9 (U+00E9) is stored before 0x80 (U+20AC); sorting by Code puts
    // 0x80 first.
    if (!WritesWideCodes()) {
        std::stable_sort(order.begin(), order.end(), [](const TFlashChar* a, const TFlashChar* b) {
            return a->Code() < b->Code();
        });
    }
    return order;
}

// Gives -1 for a character that is not in this font, nullptr included. The order is rebuilt on
// each call.
int TFlashFont::GlyphIndex(const TFlashChar* character) const {
    const std::vector<const TFlashChar*> order = GlyphOrder();
    const auto at = std::find(order.begin(), order.end(), character);
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

// ---- the font engine

TFontFace& TFlashFont::Face() {
    // A filled LogFont takes precedence over Name, Bold and Italic when choosing the face, though
    // the tag is still written with those three.
    return engine_->Face(LogFont.Empty() ? BuildLogFont(Name, Bold, Italic) : LogFont);
}

void TFlashFont::ReadMetrics() {
    const TFontMetrics& metrics = Face().Metrics();
    Ascent = static_cast<uint16_t>(metrics.Ascent);
    Descent = static_cast<uint16_t>(metrics.Descent);
    Leading = static_cast<int16_t>(metrics.InternalLeading);
}

void TFlashFont::RenderGlyphs() {
    // An empty font returns before the engine is asked for a face, and its metrics stay untouched.
    if (chars_.empty()) {
        return;
    }
    ReadMetrics();
    TFontFace& face = Face();
    for (const auto& character : chars_) {
        character->Render(face);
    }
}

TTextExtent TFlashFont::TextExtent(std::string_view text) {
    // The round trip through Windows-1252 measures the same characters that AddChars would store,
    // including any replaced by the lossy conversion.
    return TextExtent(Utf8ToUtf16(Windows1252ToUtf8(Utf8ToWindows1252Lossy(text))));
}

TTextExtent TFlashFont::TextExtent(std::u16string_view text) {
    return Face().TextExtent(text, Size);
}

// ---- writing

std::unique_ptr<TSWFDefineFont2> TFlashFont::MakeDefineFont2() {
    auto tag = std::make_unique<TSWFDefineFont2>();
    tag->SWFVersion = Owner() != nullptr ? Owner()->Version() : kDefaultVersion;
    tag->FontID = CharacterID();
    tag->ShiftJIS = Encoding == kEncodingShiftJIS;
    tag->SmallText = SmallText;
    tag->ANSI = Encoding == kEncodingANSI;
    tag->WideOffsets = false;
    tag->WideCodes = WritesWideCodes();
    tag->Italic = Italic;
    tag->Bold = Bold;
    tag->LanguageCode = LanguageCode;
    tag->FontName = Name;
    // Three zeros count as metrics not read yet; one nonzero value is enough to keep all three.
    if ((layout_ || !chars_.empty()) && Ascent == 0 && Descent == 0 && Leading == 0) {
        ReadMetrics();
    }
    // Use by an edit text brings in the layout even when SetLayout never turned it on.
    if (layout_ || (UsedBy & kUsedByEditText) != 0) {
        TSWFFontLayout& layout = tag->Layout.emplace();
        layout.FontAscent = Ascent;
        layout.FontDescent = Descent;
        layout.FontLeading = Leading;
    }
    // A device font normally goes out without glyphs, but static text needs them, so that use
    // overrides AsDevice.
    const bool writesGlyphs = AsDevice == 0 || (UsedBy & kUsedByStaticText) != 0;
    if (!writesGlyphs || chars_.empty()) {
        return tag;
    }
    RenderGlyphs();
    // Shapes, codes and advances are appended in one pass, so the same index means the same glyph
    // in each table. WideCodes comes from the test GlyphOrder also uses, which keeps the codes in
    // step with the sorting.
    for (const TFlashChar* character : GlyphOrder()) {
        tag->GlyphShapeTable.push_back(CopyShapeRecords(character->GlyphRecords()));
        tag->CodeTable.push_back(tag->WideCodes ? character->Unicode()
                                                : static_cast<uint8_t>(character->Code()));
        if (tag->Layout) {
            tag->Layout->FontAdvanceTable.push_back(static_cast<int16_t>(character->Advance));
            // An empty bounds entry keeps this table as long as the advance table.
            tag->Layout->FontBoundsTable.emplace_back();
        }
    }
    return tag;
}

void TFlashFont::WriteToStream(TBitsEngine& be) {
    MakeDefineFont2()->WriteToStream(be);
}

TFlashFont* TFlashMovie::AddFont(TFontEngine& engine, const TFontDescription& description,
                                 bool asDevice) {
    TFlashFont* font = AddCharacter<TFlashFont>(engine);
    // Height may be negative, so its magnitude is used: -12 with a units factor of 20 gives a Size
    // of 240.
    font->Size = static_cast<uint16_t>(std::abs(description.Height) * UnitsFactor());
    font->Bold = description.Bold;
    font->Italic = description.Italic;
    font->Name = description.Name;
    font->AsDevice = asDevice ? 1 : 0;
    font->SetCharset(description.Charset);
    Fonts.push_back(font);
    return font;
}

}  // namespace brv
