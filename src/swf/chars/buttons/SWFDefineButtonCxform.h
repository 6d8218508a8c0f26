#pragma once
// DefineButtonCxform (23): the colour transform of a DefineButton (whose records carry none).
#include <cstdint>
#include <string>

#include "swf/SWFColorTransform.h"
#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFDefineButtonCxform : public TSWFObject {
  public:
    static constexpr uint16_t kCode = TagCode::DefineButtonCxform;

    TSWFDefineButtonCxform() : TSWFObject(kCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFDefineButtonCxform&) const = default;
    int MinVersion() const override { return 2; }
    void ReadFromStream(TBitsEngine& be) override;
    // The transform without alpha terms.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    uint16_t ButtonID = 0;
    TSWFColorTransform ColorTransform;
};

}  // namespace brv
