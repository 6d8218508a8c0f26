/*
 * Declares a tag that carries its XML as one unparsed string, so code that changes the text has to
 * keep it well formed itself.
 */
#pragma once
// Metadata (77): one XML text, UTF-8, 0-terminated.
#include <string>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFMetadata : public TSWFObject {
  public:
    TSWFMetadata() : TSWFObject(TagCode::Metadata) {}

    void Assign(const TBasedSWFObject& source) override;
    // Defaulted, so the base class part is compared as well.
    bool operator==(const TSWFMetadata&) const = default;
    int MinVersion() const override { return 8; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    std::string Metadata;  // UTF-8 XML
};

}  // namespace brv
