#pragma once
// DefineFont (10): the glyph outlines of a font, whose codes and name follow in DefineFontInfo.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFObject.h"
#include "swf/shapes/SWFShapeRecord.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineFont : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineFont;

    TSWFDefineFont() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    // The glyph count is the first offset / 2; each glyph is read at its offset. The count is also
    // remembered as TSWFReadContext::LastFontGlyphCount for the DefineFontInfo that follows. A body
    // that ends after the FontID holds no glyphs.
    void ReadFromStream(TBitsEngine& be) override;
    // FontID, then the offset table and the glyphs, or a single 16-bit 0 without glyphs. A glyph
    // table beyond the reach of 16-bit offsets throws SwfError.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t FontID = 0;
    std::vector<TSWFShapeRecordList> GlyphShapeTable;

  protected:
    explicit TSWFDefineFont(uint16_t code) : TSWFObject(code) {}
};

}  // namespace brv
