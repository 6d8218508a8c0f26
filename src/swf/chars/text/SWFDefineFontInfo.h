#pragma once
// DefineFontInfo (13) and DefineFontInfo2 (62): the name, style and character codes of the glyphs
// of a DefineFont.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineFontInfo : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineFontInfo;

    TSWFDefineFontInfo() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineFontInfo&) const = default;
    // The file's version decides the name's encoding (UTF-8 from SWF 6 on).
    void SetReadOptions(int swfVersion, bool parseActions) override;
    // Reads one code per glyph of the last DefineFont read from the same file
    // (TSWFReadContext::LastFontGlyphCount).
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t FontID = 0;
    std::string FontName;  // UTF-8
    bool SmallText = false;
    bool ShiftJIS = false;
    bool ANSI = false;
    bool Italic = false;
    bool Bold = false;
    bool WideCodes = false;  // codes take 16 bits rather than 8
    std::vector<uint16_t> CodeTable;
    int SWFVersion = 0;

  protected:
    explicit TSWFDefineFontInfo(uint16_t code) : TSWFObject(code) {}
    virtual bool NameIsUtf8() const { return SWFVersion > 5; }
    virtual bool WritesWideCodes() const { return WideCodes; }
    // The byte after the flags, which only DefineFontInfo2 has.
    virtual void WriteLanguage(TBitsEngine&) const {}
    virtual void ReadLanguage(TBitsEngine&) {}
};

class TSWFDefineFontInfo2 : public TSWFDefineFontInfo {
  public:
    static constexpr uint16_t kCode = TagCode::DefineFontInfo2;

    TSWFDefineFontInfo2() : TSWFDefineFontInfo(kCode) { WideCodes = true; }

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineFontInfo2&) const = default;
    int MinVersion() const override { return 6; }

    uint8_t LanguageCode = 0;

  protected:
    // The name is always UTF-8 and the codes always 16 bits (WideCodes is written set).
    bool NameIsUtf8() const override { return true; }
    bool WritesWideCodes() const override { return true; }
    void WriteLanguage(TBitsEngine& be) const override;
    void ReadLanguage(TBitsEngine& be) override;
};

}  // namespace brv
