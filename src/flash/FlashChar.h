#pragma once
// TFlashChar: one character of an embedded font. It holds the code as the texts added it, the
// Unicode value the font engine is asked for, and, once rendered, the glyph outline (shape
// records in units of the 1024 em, y down) and the advance.
#include <cstdint>

#include "flash/FlashEdges.h"
#include "swf/chars/text/SWFDefineFont2.h"
#include "swf/shapes/SWFShapeRecord.h"

namespace brv {

class TFontFace;

class TFlashChar {
  public:
    // `wide`: the font held wide characters when this one was added. The Unicode value is the
    // code itself for a wide character or a code of 256 or more, else the Windows-1252
    // character of the 8-bit code.
    TFlashChar(uint16_t code, bool wide);
    TFlashChar(const TFlashChar&) = delete;
    TFlashChar& operator=(const TFlashChar&) = delete;

    // Copies the codes, flags, advance, kerning record and outline.
    void Assign(const TFlashChar& source);

    // Fetches the outline and advance of the Unicode value from `face` (once): the outline is
    // replayed on the pen and mirrored into y-down coordinates; a glyph without outline keeps
    // only its advance.
    void Render(TFontFace& face);

    uint16_t Code() const { return code_; }
    uint16_t Unicode() const { return unicode_; }
    bool Wide() const { return wide_; }
    bool Rendered() const { return rendered_; }
    // A + B + C widths in units of the 1024 em.
    int32_t Advance = 0;
    // Never filled by the builders.
    TSWFKerningRecord Kerning;

    TFlashEdges& Edges() { return pen_; }
    const TSWFShapeRecordList& GlyphRecords() const { return records_; }

  private:
    uint16_t code_;
    TSWFShapeRecordList records_;
    TFlashEdges pen_;
    bool rendered_ = false;
    bool wide_;
    uint16_t unicode_;
};

// The Unicode value of a Windows-1252 byte.
uint16_t AnsiCodeToUnicode(uint8_t code);

}  // namespace brv
