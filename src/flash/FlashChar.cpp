/*
 * Turns a character code into a Unicode value and fetches that character's glyph from a font face.
 * Render replays the outline through pen_, which appends to records_, then flips it and stores the
 * advance.
 */
#include "flash/FlashChar.h"

#include <string>

#include "base/TextEncoding.h"
#include "media/font/FontFace.h"
#include "media/font/GlyphPenSteps.h"
#include "swf/shapes/SWFShapeRecordList.h"

namespace brv {

namespace {

constexpr uint16_t kFirstWideCode = 256;

// Replays the whole-unit steps of an outline on the pen, in order and without merging any: the
// pen itself drops or straightens what has no extent.
void DrawOutline(TFlashEdges& pen, const TGlyphOutline& outline) {
    for (const TGlyphPenStep& step : GlyphPenSteps(outline)) {
        switch (step.Kind) {
            case TGlyphPenStepKind::MoveTo:
                pen.MoveTo(step.X, step.Y);
                break;
            case TGlyphPenStepKind::LineTo:
                pen.LineTo(step.X, step.Y);
                break;
            case TGlyphPenStepKind::CurveTo:
                pen.CurveTo(step.X, step.Y, step.AnchorX, step.AnchorY);
                break;
            case TGlyphPenStepKind::ClosePath:
                pen.ClosePath();
                break;
        }
    }
}

}  // namespace

// Byte 0x80 gives 0x20AC, the euro sign, while 0x41 stays 0x41. If the conversion yields nothing,
// the code itself is returned.
uint16_t AnsiCodeToUnicode(uint8_t code) {
    const std::u16string unit =
        Utf8ToUtf16(Windows1252ToUtf8(std::string(1, static_cast<char>(code))));
    return unit.empty() ? code : static_cast<uint16_t>(unit[0]);
}

TFlashChar::TFlashChar(uint16_t code, bool wide)
    : code_(code),
      pen_(records_),
      wide_(wide),
      unicode_(code >= kFirstWideCode || wide ? code
                                              : AnsiCodeToUnicode(static_cast<uint8_t>(code))) {}

// pen_ stays bound to this object's own records_, and its position is not copied.
void TFlashChar::Assign(const TFlashChar& source) {
    code_ = source.code_;
    unicode_ = source.unicode_;
    wide_ = source.wide_;
    rendered_ = source.rendered_;
    Advance = source.Advance;
    Kerning = source.Kerning;
    records_ = CopyShapeRecords(source.records_);
}

void TFlashChar::Render(TFontFace& face) {
    // A second pass would append the outline again and flip the first one back.
    if (rendered_) {
        return;
    }
    const TGlyph glyph = face.Glyph(static_cast<char16_t>(unicode_));
    if (!glyph.Outline.Empty()) {
        DrawOutline(pen_, glyph.Outline);
        // Font outlines have y pointing up, so only y is negated: 700 becomes -700.
        pen_.MirrorEdges(false, true);
    }
    Advance = glyph.Advance;
    rendered_ = true;
}

}  // namespace brv
