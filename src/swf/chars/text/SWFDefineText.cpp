/*
 * Reads and writes static text: an id, bounds, a matrix, two bit widths and a list of text records
 * closed by a 0 byte. The widths apply to the glyph entries of all records, so they are read and
 * checked before the first record. ColorsHaveAlpha, overridden by the second tag version, tells
 * each record whether its colour is RGBA or RGB.
 */
#include "swf/chars/text/SWFDefineText.h"

#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"

namespace brv {

namespace {
constexpr uint8_t kEndOfRecords = 0;

// Returns the width as an int for the bit reads: 32 passes and 33 throws. The stream serves only
// to put the file position in the message.
int CheckedEntryBits(uint8_t bits, const char* what, const TBitsEngine& be) {
    if (bits > TSWFDefineText::kMaxEntryBits) {
        throw SwfError(std::string(what) + " of " + std::to_string(bits) + " at byte " +
                       std::to_string(be.FileOffset()) + " is more than " +
                       std::to_string(TSWFDefineText::kMaxEntryBits));
    }
    return bits;
}
}  // namespace

void TSWFDefineText::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFDefineText::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(CharacterID);
    be.WriteRect(TextBounds);
    be.WriteMatrix(TextMatrix);
    be.WriteByte(GlyphBits);
    be.WriteByte(AdvanceBits);
    for (const TSWFTextRecord& record : TextRecords) {
        record.WriteToStream(be, ColorsHaveAlpha(), GlyphBits, AdvanceBits);
    }
    be.WriteByte(kEndOfRecords);
}

void TSWFDefineText::ReadFromStream(TBitsEngine& be) {
    CharacterID = be.ReadWord();
    TextBounds = be.ReadRect();
    be.ReadMatrix(TextMatrix);
    GlyphBits = be.ReadByte();
    AdvanceBits = be.ReadByte();
    const int glyphBits = CheckedEntryBits(GlyphBits, "GlyphBits", be);
    const int advanceBits = CheckedEntryBits(AdvanceBits, "AdvanceBits", be);
    TextRecords.clear();
    // A record's first byte doubles as the end test, so it is read here and handed to the record.
    // Written records have 0x80 set in that byte and so can't be mistaken for the end.
    for (uint8_t flags = be.ReadByte(); flags != kEndOfRecords; flags = be.ReadByte()) {
        TextRecords.emplace_back().ReadFromStream(be, flags, ColorsHaveAlpha(), glyphBits,
                                                  advanceBits);
    }
}

std::string TSWFDefineText::Summary() const {
    return "id " + std::to_string(CharacterID) + ", bounds (" + std::to_string(TextBounds.XMin()) +
           ", " + std::to_string(TextBounds.YMin()) + ")-(" + std::to_string(TextBounds.XMax()) +
           ", " + std::to_string(TextBounds.YMax()) + "), " + std::to_string(TextRecords.size()) +
           " records";
}

}  // namespace brv
