#pragma once
// DefineFont2 (48) and DefineFont3 (75): glyph outlines together with the font's name, style,
// codes and optional layout (ascent, descent, leading, advances, bounds, kerning). DefineFont3
// stores its outlines at 20 times the resolution and always has 16-bit codes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "swf/SWFRect.h"
#include "swf/chars/text/SWFDefineFont.h"
#include "swf/tags/TagCodes.h"

namespace brv {

struct TSWFKerningRecord {
    uint16_t FontKerningCode1 = 0;
    uint16_t FontKerningCode2 = 0;
    int16_t FontKerningAdjustment = 0;

    bool operator==(const TSWFKerningRecord&) const = default;
};

// The metrics that text fields and layout need: the font's ascent, descent and leading, each
// glyph's advance and bounds (by the glyph's index), and the kerning pairs.
struct TSWFFontLayout {
    uint16_t FontAscent = 0;
    uint16_t FontDescent = 0;
    int16_t FontLeading = 0;
    std::vector<int16_t> FontAdvanceTable;
    std::vector<TSWFRect> FontBoundsTable;
    std::vector<TSWFKerningRecord> FontKerningTable;

    bool operator==(const TSWFFontLayout&) const = default;
};

class TSWFDefineFont2 : public TSWFDefineFont {
  public:
    static constexpr uint16_t kCode = TagCode::DefineFont2;

    TSWFDefineFont2() : TSWFDefineFont(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return 3; }
    // The file's version decides the name's encoding (UTF-8 from SWF 6 on).
    void SetReadOptions(int swfVersion, bool parseActions) override;
    // Every glyph and the code table are read at their offsets. A body that ends after NumGlyphs 0
    // has no code-table offset.
    void ReadFromStream(TBitsEngine& be) override;
    // NumGlyphs is the number of codes: a missing glyph is written empty and a missing advance or
    // bound as 0. The layout (and its flag) is written only when the code table is not empty; ANSI
    // is also flagged when it is empty. Offsets take 4 bytes when WideOffsets is set or the glyphs
    // do not fit 16-bit offsets. The first record of each glyph that selects no fill style, or fill
    // style 1 with index 0, is changed to select fill style 1 = 1 without fill style 0 and with its
    // line style present.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    bool ShiftJIS = false;
    bool SmallText = false;
    bool ANSI = false;
    bool WideOffsets = false;
    bool WideCodes = false;
    bool Italic = false;
    bool Bold = false;
    uint8_t LanguageCode = 0;
    std::string FontName;  // UTF-8
    std::vector<uint16_t> CodeTable;
    // Read as an empty layout when the flag is set but the body ends before the glyphs.
    std::optional<TSWFFontLayout> Layout;
    int SWFVersion = 0;

  protected:
    explicit TSWFDefineFont2(uint16_t code) : TSWFDefineFont(code) {}

  private:
    void WriteLayout(TBitsEngine& be, const TSWFFontLayout& layout, size_t numGlyphs) const;
    TSWFFontLayout ReadLayout(TBitsEngine& be, size_t numGlyphs) const;
};

class TSWFDefineFont3 : public TSWFDefineFont2 {
  public:
    static constexpr uint16_t kCode = TagCode::DefineFont3;

    TSWFDefineFont3() : TSWFDefineFont2(kCode) { WideCodes = true; }

    int MinVersion() const override { return 8; }
};

}  // namespace brv
