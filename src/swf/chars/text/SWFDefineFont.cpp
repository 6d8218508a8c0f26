/*
 * Stores glyph outlines behind a table of 16-bit offsets, counted from the start of that table.
 * Writing reserves the table, then fills in each entry as its glyph is reached; reading goes
 * through the table and seeks to each glyph. The number of glyphs is not stored: it follows from
 * the first offset, which equals the table's size.
 */
#include "swf/chars/text/SWFDefineFont.h"

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/chars/text/SWFGlyphOffsets.h"
#include "swf/chars/text/SWFGlyphShape.h"

namespace brv {

namespace {
constexpr uint32_t kMaxShortOffset = 0xFFFF;
}  // namespace

void TSWFDefineFont::Assign(const TBasedSWFObject& source) {
    const auto& s = AssignSource<TSWFDefineFont>(source);
    TSWFObject::Assign(s);
    FontID = s.FontID;
    // The shape lists hold their records through pointers, so they are copied by CopyGlyphShapes
    // rather than by assignment.
    GlyphShapeTable = CopyGlyphShapes(s.GlyphShapeTable);
}

void TSWFDefineFont::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(FontID);
    if (GlyphShapeTable.empty()) {
        be.WriteWord(0);
        return;
    }
    const size_t tableStart = be.WritePosition();
    for (size_t i = 0; i < GlyphShapeTable.size(); ++i) {
        be.WriteWord(0);
    }
    for (size_t i = 0; i < GlyphShapeTable.size(); ++i) {
        const size_t offset = be.WritePosition() - tableStart;
        // By now the ID, the table and the earlier glyphs are already in the engine, so a caller
        // that catches the error is left with a partial body.
        if (offset > kMaxShortOffset) {
            throw SwfError("DefineFont " + std::to_string(FontID) + ": glyph " + std::to_string(i) +
                           " lies beyond the reach of 16-bit offsets");
        }
        be.PatchWord(tableStart + 2 * i, static_cast<uint16_t>(offset));
        WriteGlyphShape(be, GlyphShapeTable[i]);
    }
}

void TSWFDefineFont::ReadFromStream(TBitsEngine& be) {
    FontID = be.ReadWord();
    GlyphShapeTable.clear();
    size_t count = 0;
    if (!be.AtEnd()) {
        const size_t tableStart = be.Position();
        const uint16_t firstOffset = be.ReadWord();
        // Three glyphs have a table of 3 * 2 = 6 bytes, so the first offset is 6 and 6 / 2 gives
        // 3.
        count = firstOffset / 2;
        std::vector<uint32_t> offsets{firstOffset};
        if (count > 1) {
            // The first entry is already consumed, hence count - 1.
            const auto rest = ReadGlyphOffsets(be, count - 1, false);
            offsets.insert(offsets.end(), rest.begin(), rest.end());
        }
        GlyphShapeTable.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            SeekToOffset(be, tableStart, offsets[i], "DefineFont glyph " + std::to_string(i));
            GlyphShapeTable.push_back(ReadGlyphShape(be));
        }
    }
    // Set for an empty font too, so that the count of an earlier font does not linger.
    be.Context().LastFontGlyphCount = static_cast<int>(count);
}

std::string TSWFDefineFont::Summary() const {
    return "font " + std::to_string(FontID) + ", " + std::to_string(GlyphShapeTable.size()) +
           " glyphs";
}

}  // namespace brv
