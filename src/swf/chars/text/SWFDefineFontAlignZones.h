#pragma once
// DefineFontAlignZones (73): the alignment zones that the advanced anti-aliasing uses to fit the
// glyphs of a font to the pixel grid, one zone record per glyph.
#include <cstdint>
#include <string>
#include <vector>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

// One zone: two 16-bit half-precision floats, kept as stored.
struct TSWFZoneData {
    uint16_t AlignmentCoordinate = 0;
    uint16_t Range = 0;

    bool operator==(const TSWFZoneData&) const = default;
};

struct TSWFZoneRecord {
    std::vector<TSWFZoneData> ZoneData;  // at most 255 (count byte)
    bool ZoneMaskY = false;
    bool ZoneMaskX = false;

    bool operator==(const TSWFZoneRecord&) const = default;
};

using TSWFZoneTable = std::vector<TSWFZoneRecord>;

class TSWFDefineFontAlignZones : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineFontAlignZones;

    TSWFDefineFontAlignZones() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineFontAlignZones&) const = default;
    int MinVersion() const override { return 8; }
    // Zone records up to the end of the body.
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t FontID = 0;
    uint8_t CSMTableHint = 0;  // 2 bits: thin, medium or thick
    TSWFZoneTable ZoneTable;
};

}  // namespace brv
