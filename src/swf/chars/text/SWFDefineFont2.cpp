/*
 * Converts a font with glyphs, character codes and optional metrics to and from its tag body.
 * CodeTable, not GlyphShapeTable, sets the number of glyphs written. Glyphs are first written to a
 * separate buffer, because the width of the offsets depends on their total size and the flag byte
 * that states this width comes before them. Reading follows the offset table to each glyph, then
 * its extra last entry to the code table. SWFVersion selects the encoding of the name and must be
 * set before either direction.
 */
#include "swf/chars/text/SWFDefineFont2.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/SWFReadLimits.h"
#include "swf/chars/text/SWFFontName.h"
#include "swf/chars/text/SWFGlyphOffsets.h"
#include "swf/chars/text/SWFGlyphShape.h"
#include "swf/shapes/SWFStyleChangeRecord.h"

namespace brv {

namespace {
constexpr int kFirstUtf8Version = 6;
// The glyph count is stored in 16 bits.
constexpr size_t kMaxGlyphs = 0xFFFF;
constexpr size_t kMaxKerningRecords = 0xFFFF;
constexpr uint32_t kMaxShortOffset = 0xFFFF;
// A rectangle starts with a 5-bit field width; with width 0 it is 5 bits long, which occupies one
// byte.
constexpr size_t kSmallestRect = 1;

// The flag byte in file order.
constexpr uint8_t kHasLayout = 0x80;
constexpr uint8_t kShiftJIS = 0x40;
constexpr uint8_t kSmallText = 0x20;
constexpr uint8_t kANSI = 0x10;
constexpr uint8_t kWideOffsets = 0x08;
constexpr uint8_t kWideCodes = 0x04;
constexpr uint8_t kItalic = 0x02;
constexpr uint8_t kBold = 0x01;

uint8_t FlagIf(bool condition, uint8_t flag) {
    return condition ? flag : 0;
}

void WriteCode(TBitsEngine& be, uint16_t code, bool wide) {
    if (wide) {
        be.WriteWord(code);
    } else {
        // Keeps the low 8 bits, so codes above 0xFF need WideCodes: 0x0141 would be stored as
        // 0x41.
        be.WriteByte(static_cast<uint8_t>(code));
    }
}

uint16_t ReadCode(TBitsEngine& be, bool wide) {
    return wide ? be.ReadWord() : be.ReadByte();
}

// Makes a glyph's first record select fill style 1 = 1 when it selects no fill, or fill 1 = 0.
void SelectGlyphFill(TSWFShapeRecordList& glyph) {
    // An empty glyph, or one whose first record is not a style change, gives null here and stays
    // as it is.
    auto* first = glyph.empty() ? nullptr : dynamic_cast<TSWFStyleChangeRecord*>(glyph[0].get());
    if (first == nullptr) {
        return;
    }
    const bool selectsNoFill = !first->StateFillStyle0 && !first->StateFillStyle1;
    const bool selectsFill1Zero = first->StateFillStyle1 && first->FillStyle1() == 0;
    if (selectsNoFill || selectsFill1Zero) {
        first->SetFillStyle1(1);
        // With fill 1 selected, fill 0 is dropped, so the glyph is filled from one side.
        first->StateFillStyle0 = false;
        first->SetLineStyle(first->LineStyle());
    }
}

// The glyphs written one after the other, and where each one starts.
struct TGlyphBlock {
    std::vector<uint8_t> Bytes;
    std::vector<size_t> Starts;
};

// Writes exactly numGlyphs glyphs: surplus shapes are left out and missing ones become empty
// glyphs, which keeps shapes and codes paired by index. SelectGlyphFill edits the caller's list in
// place, so writing a font can change its GlyphShapeTable.
TGlyphBlock WriteGlyphBlock(std::vector<TSWFShapeRecordList>& glyphs, size_t numGlyphs) {
    TGlyphBlock block;
    TBitsEngine be = TBitsEngine::Writer(block.Bytes);
    const TSWFShapeRecordList noGlyph;
    for (size_t i = 0; i < numGlyphs; ++i) {
        // Taken before the glyph is written, so it is the glyph's start relative to the block, not
        // yet to the offset table.
        block.Starts.push_back(block.Bytes.size());
        if (i < glyphs.size()) {
            SelectGlyphFill(glyphs[i]);
            WriteGlyphShape(be, glyphs[i]);
        } else {
            WriteGlyphShape(be, noGlyph);
        }
    }
    return block;
}

void WriteOffset(TBitsEngine& be, size_t offset, bool wide) {
    if (wide) {
        be.WriteDWord(static_cast<uint32_t>(offset));
    } else {
        be.WriteWord(static_cast<uint16_t>(offset));
    }
}
}  // namespace

void TSWFDefineFont2::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TSWFDefineFont2>(source);
    // Copies the font ID and the glyph shapes; what follows is what this class adds. A new member
    // has to be added to this list, or copies will lack it.
    TSWFDefineFont::Assign(s);
    ShiftJIS = s.ShiftJIS;
    SmallText = s.SmallText;
    ANSI = s.ANSI;
    WideOffsets = s.WideOffsets;
    WideCodes = s.WideCodes;
    Italic = s.Italic;
    Bold = s.Bold;
    LanguageCode = s.LanguageCode;
    FontName = s.FontName;
    CodeTable = s.CodeTable;
    Layout = s.Layout;
    SWFVersion = s.SWFVersion;
}

void TSWFDefineFont2::SetReadOptions(int swfVersion, bool /*parseActions*/) {
    // Has to run before ReadFromStream, which uses the version to decode the font name.
    SWFVersion = swfVersion;
}

void TSWFDefineFont2::WriteTagBody(TBitsEngine& be) {
    const size_t numGlyphs = std::min(CodeTable.size(), kMaxGlyphs);
    // Without glyphs the metrics are left out, flag included, even when Layout is set.
    const bool layout = Layout.has_value() && numGlyphs > 0;
    const TGlyphBlock glyphs = WriteGlyphBlock(GlyphShapeTable, numGlyphs);
    // Tests the largest offset, that of the code table, at the narrow width. With 100 glyphs the
    // table takes 101 * 2 = 202 bytes, so a block of 65333 bytes reaches 65535 and still fits; one
    // byte more needs wide offsets. The result is kept local, so the WideOffsets member does not
    // change.
    const bool wideOffsets =
        WideOffsets || (numGlyphs + 1) * 2 + glyphs.Bytes.size() > kMaxShortOffset;
    // One entry per glyph and one for the code table: two glyphs take 6 bytes, or 12 with wide
    // offsets.
    const size_t tableSize = (numGlyphs + 1) * (wideOffsets ? 4 : 2);

    be.WriteWord(FontID);
    be.WriteByte(FlagIf(layout, kHasLayout) | FlagIf(ShiftJIS, kShiftJIS) |
                 FlagIf(SmallText, kSmallText) | FlagIf(ANSI || numGlyphs == 0, kANSI) |
                 FlagIf(wideOffsets, kWideOffsets) | FlagIf(WideCodes, kWideCodes) |
                 FlagIf(Italic, kItalic) | FlagIf(Bold, kBold));
    be.WriteByte(LanguageCode);
    WriteFontName(be, FontName, SWFVersion >= kFirstUtf8Version);
    be.WriteWord(static_cast<uint16_t>(numGlyphs));
    for (size_t start : glyphs.Starts) {
        // Offsets count from the start of the table, so the table's own size is added to each
        // start.
        WriteOffset(be, tableSize + start, wideOffsets);
    }
    // The extra entry points just past the glyphs, where the codes begin.
    WriteOffset(be, tableSize + glyphs.Bytes.size(), wideOffsets);
    be.WriteBuffer(glyphs.Bytes);
    for (size_t i = 0; i < numGlyphs; ++i) {
        WriteCode(be, CodeTable[i], WideCodes);
    }
    if (layout) {
        WriteLayout(be, *Layout, numGlyphs);
    }
}

void TSWFDefineFont2::WriteLayout(TBitsEngine& be, const TSWFFontLayout& layout,
                                  size_t numGlyphs) const {
    be.WriteWord(layout.FontAscent);
    be.WriteWord(layout.FontDescent);
    be.WriteWord(static_cast<uint16_t>(layout.FontLeading));
    const auto& advances = layout.FontAdvanceTable;
    // The tables carry no counts of their own, so each must have exactly numGlyphs entries: short
    // ones are padded with 0 or an empty rectangle, and surplus entries are left out.
    for (size_t i = 0; i < numGlyphs; ++i) {
        be.WriteWord(static_cast<uint16_t>(i < advances.size() ? advances[i] : 0));
    }
    const auto& bounds = layout.FontBoundsTable;
    for (size_t i = 0; i < numGlyphs; ++i) {
        be.WriteRect(i < bounds.size() ? bounds[i] : TSWFRect());
    }
    const size_t kerningCount = std::min(layout.FontKerningTable.size(), kMaxKerningRecords);
    be.WriteWord(static_cast<uint16_t>(kerningCount));
    for (size_t i = 0; i < kerningCount; ++i) {
        const TSWFKerningRecord& record = layout.FontKerningTable[i];
        // Kerning codes use the same width as the code table; ReadLayout relies on this.
        WriteCode(be, record.FontKerningCode1, WideCodes);
        WriteCode(be, record.FontKerningCode2, WideCodes);
        be.WriteWord(static_cast<uint16_t>(record.FontKerningAdjustment));
    }
}

void TSWFDefineFont2::ReadFromStream(TBitsEngine& be) {
    FontID = be.ReadWord();
    const uint8_t flags = be.ReadByte();
    ShiftJIS = flags & kShiftJIS;
    SmallText = flags & kSmallText;
    ANSI = flags & kANSI;
    WideOffsets = flags & kWideOffsets;
    WideCodes = flags & kWideCodes;
    Italic = flags & kItalic;
    Bold = flags & kBold;
    LanguageCode = be.ReadByte();
    FontName = ReadFontName(be, SWFVersion >= kFirstUtf8Version);
    const size_t numGlyphs = be.ReadWord();
    GlyphShapeTable.clear();
    CodeTable.clear();
    Layout.reset();
    if (flags & kHasLayout) {
        // Marks the layout as announced. It is filled at the end, since its data comes after the
        // code table, and keeps its defaults if the body stops early.
        Layout.emplace();
    }
    // A font without glyphs may end right after the count, with no offset table at all.
    if (numGlyphs == 0 && be.AtEnd()) {
        return;
    }
    const size_t tableStart = be.Position();
    // One entry more than there are glyphs; the last one, offsets[numGlyphs], locates the code
    // table.
    const std::vector<uint32_t> offsets = ReadGlyphOffsets(be, numGlyphs + 1, WideOffsets);
    GlyphShapeTable.reserve(numGlyphs);
    for (size_t i = 0; i < numGlyphs; ++i) {
        SeekToOffset(be, tableStart, offsets[i], "DefineFont2 glyph " + std::to_string(i));
        GlyphShapeTable.push_back(ReadGlyphShape(be));
    }
    // The position after the last glyph is not relied on: glyphs may be stored in another order or
    // with gaps, so the offset decides.
    SeekToOffset(be, tableStart, offsets[numGlyphs], "DefineFont2 code table");
    // The count is checked against the code width before memory is reserved for it.
    RequireItems(be, numGlyphs, WideCodes ? 2 : 1, "DefineFont2 code table");
    CodeTable.reserve(numGlyphs);
    for (size_t i = 0; i < numGlyphs; ++i) {
        CodeTable.push_back(ReadCode(be, WideCodes));
    }
    if (Layout) {
        Layout = ReadLayout(be, numGlyphs);
    }
}

// Reads the tables in the order WriteLayout writes them. The first two are sized by numGlyphs,
// which has to be the count from the tag; the kerning table brings its own.
TSWFFontLayout TSWFDefineFont2::ReadLayout(TBitsEngine& be, size_t numGlyphs) const {
    TSWFFontLayout layout;
    layout.FontAscent = be.ReadWord();
    layout.FontDescent = be.ReadWord();
    layout.FontLeading = static_cast<int16_t>(be.ReadWord());
    RequireItems(be, numGlyphs, 2, "DefineFont2 advance table");
    layout.FontAdvanceTable.reserve(numGlyphs);
    for (size_t i = 0; i < numGlyphs; ++i) {
        layout.FontAdvanceTable.push_back(static_cast<int16_t>(be.ReadWord()));
    }
    RequireItems(be, numGlyphs, kSmallestRect, "DefineFont2 bounds table");
    layout.FontBoundsTable.reserve(numGlyphs);
    for (size_t i = 0; i < numGlyphs; ++i) {
        layout.FontBoundsTable.push_back(be.ReadRect());
    }
    const size_t kerningCount = be.ReadWord();
    // Two codes and a 16-bit adjustment: 2 + 2 + 2 bytes with wide codes, 1 + 1 + 2 otherwise.
    RequireItems(be, kerningCount, WideCodes ? 6 : 4, "DefineFont2 kerning table");
    layout.FontKerningTable.reserve(kerningCount);
    for (size_t i = 0; i < kerningCount; ++i) {
        TSWFKerningRecord& record = layout.FontKerningTable.emplace_back();
        record.FontKerningCode1 = ReadCode(be, WideCodes);
        record.FontKerningCode2 = ReadCode(be, WideCodes);
        record.FontKerningAdjustment = static_cast<int16_t>(be.ReadWord());
    }
    return layout;
}

std::string TSWFDefineFont2::Summary() const {
    std::string text = "font " + std::to_string(FontID) + " \"" + FontName + "\", " +
                       std::to_string(CodeTable.size()) + " glyphs";
    if (Layout) {
        text += ", layout";
    }
    return text;
}

}  // namespace brv
