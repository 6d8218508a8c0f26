#pragma once
// DefineText (11) and DefineText2 (33): static text drawn with the glyphs of an embedded font;
// DefineText2 has colours with alpha.
#include <cstdint>
#include <string>

#include "swf/SWFMatrix.h"
#include "swf/SWFObject.h"
#include "swf/SWFRect.h"
#include "swf/chars/text/SWFTextRecord.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineText : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineText;
    // Glyph indices and advances are bit fields of at most 32 bits.
    static constexpr int kMaxEntryBits = 32;

    TSWFDefineText() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineText&) const = default;
    // Records up to the 0 byte that ends them. Bit widths above kMaxEntryBits throw SwfError.
    void ReadFromStream(TBitsEngine& be) override;
    // GlyphBits and AdvanceBits are written as stored (the text builder computes them).
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t CharacterID = 0;
    TSWFRect TextBounds;
    TSWFMatrix TextMatrix;
    uint8_t GlyphBits = 0;
    uint8_t AdvanceBits = 0;
    TSWFTextRecordList TextRecords;

  protected:
    explicit TSWFDefineText(uint16_t code) : TSWFObject(code) {}
    virtual bool ColorsHaveAlpha() const { return false; }
};

class TSWFDefineText2 : public TSWFDefineText {
  public:
    static constexpr uint16_t kCode = TagCode::DefineText2;

    TSWFDefineText2() : TSWFDefineText(kCode) {}

    int MinVersion() const override { return 3; }

  protected:
    bool ColorsHaveAlpha() const override { return true; }
};

}  // namespace brv
