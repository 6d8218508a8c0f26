/*
 * Declares a plain record of anti-aliasing settings that refers to its text by ID and has a fixed
 * minimum version of 8.
 */
#pragma once
// CSMTextSettings (74): the advanced anti-aliasing settings of a static or edit text.
#include <cstdint>
#include <string>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFCSMTextSettings : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::CSMTextSettings;

    TSWFCSMTextSettings() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    // Compares member by member; the two floats must match exactly, with no tolerance.
    bool operator==(const TSWFCSMTextSettings&) const = default;
    int MinVersion() const override { return 8; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t TextID = 0;
    // Written through a 2-bit field, so the usable range is 0 to 3.
    uint8_t UseFlashType = 0;  // 2 bits
    // Written through a 3-bit field, so the usable range is 0 to 7.
    uint8_t GridFit = 0;       // 3 bits
    float Thickness = 0;
    float Sharpness = 0;
};

}  // namespace brv
