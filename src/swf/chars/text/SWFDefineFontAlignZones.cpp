/*
 * Copies, writes and reads the alignment zones of one font. A body is the font's id, a byte whose
 * top two bits are the table hint, and then zone records with no count in front of them. Writing
 * emits the records in table order, and reading takes records until the body is used up, so a
 * record's position is its only link to a glyph.
 */
#include "swf/chars/text/SWFDefineFontAlignZones.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/SWFReadLimits.h"

namespace brv {

namespace {
constexpr size_t kMaxZones = 255;
constexpr size_t kZoneDataBytes = 4;
constexpr uint8_t kMaskY = 0x02;
constexpr uint8_t kMaskX = 0x01;

void WriteZoneRecord(TBitsEngine& be, const TSWFZoneRecord& record) {
    // The count has to fit one byte, so zones past the 255th are not written.
    const size_t count = std::min(record.ZoneData.size(), kMaxZones);
    be.WriteByte(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        be.WriteWord(record.ZoneData[i].AlignmentCoordinate);
        be.WriteWord(record.ZoneData[i].Range);
    }
    be.WriteByte((record.ZoneMaskY ? kMaskY : 0) | (record.ZoneMaskX ? kMaskX : 0));
}

// A record takes 2 + 4 * count bytes: with two zones that is the count byte, 8 bytes of zone data
// and the mask byte.
TSWFZoneRecord ReadZoneRecord(TBitsEngine& be) {
    TSWFZoneRecord record;
    const uint8_t count = be.ReadByte();
    RequireItems(be, count, kZoneDataBytes, "font align zone record");
    for (int i = 0; i < count; ++i) {
        TSWFZoneData& zone = record.ZoneData.emplace_back();
        zone.AlignmentCoordinate = be.ReadWord();
        zone.Range = be.ReadWord();
    }
    const uint8_t masks = be.ReadByte();
    record.ZoneMaskY = masks & kMaskY;
    record.ZoneMaskX = masks & kMaskX;
    return record;
}
}  // namespace

void TSWFDefineFontAlignZones::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

void TSWFDefineFontAlignZones::WriteTagBody(TBitsEngine& be) {
    be.WriteWord(FontID);
    be.WriteBits(CSMTableHint, 2);
    be.WriteBits(0, 6);
    for (const TSWFZoneRecord& record : ZoneTable) {
        WriteZoneRecord(be, record);
    }
}

void TSWFDefineFontAlignZones::ReadFromStream(TBitsEngine& be) {
    FontID = be.ReadWord();
    CSMTableHint = static_cast<uint8_t>(be.GetBits(2));
    // Drops the six padding bits after the hint, so the first record starts on a byte.
    be.FlushBits(false);
    ZoneTable.clear();
    while (!be.AtEnd()) {
        ZoneTable.push_back(ReadZoneRecord(be));
    }
}

std::string TSWFDefineFontAlignZones::Summary() const {
    return "font " + std::to_string(FontID) + ", " + std::to_string(ZoneTable.size()) +
           " zone records";
}

}  // namespace brv
