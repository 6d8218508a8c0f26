/*
 * Declares three tags that are little more than a pair of public fields each, with the overrides
 * that copy, compare, read, write and describe them. Code that builds a tag sets the fields
 * directly before WriteTagBody runs; for a loaded tag ReadFromStream fills them.
 */
#pragma once
// Small settings tags of the player: ScriptLimits (65), SetTabIndex (66), FileAttributes (69).
#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFScriptLimits : public TSWFObject {
  public:
    TSWFScriptLimits() : TSWFObject(TagCode::ScriptLimits) {}

    void Assign(const TBasedSWFObject& source) override;
    // The defaulted comparison takes in the TSWFObject part too, so equal limits alone do not make
    // two tags equal.
    bool operator==(const TSWFScriptLimits&) const = default;
    int MinVersion() const override { return 7; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    // Both limits are stored as 16-bit words, so neither can exceed 65535. This one comes first in
    // the body.
    uint16_t MaxRecursionDepth = 0;
    uint16_t ScriptTimeoutSeconds = 0;
};

class TSWFSetTabIndex : public TSWFObject {
  public:
    TSWFSetTabIndex() : TSWFObject(TagCode::SetTabIndex) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFSetTabIndex&) const = default;
    int MinVersion() const override { return 7; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    // Comes before TabIndex in the body; the two have the same width, so a swapped order would go
    // unnoticed when reading.
    uint16_t Depth = 0;
    uint16_t TabIndex = 0;
};

// One flag byte (HasMetadata 0x10, UseNetwork 0x01) and three 0 bytes; other flag bits are not
// kept.
class TSWFFileAttributes : public TSWFObject {
  public:
    TSWFFileAttributes() : TSWFObject(TagCode::FileAttributes) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFFileAttributes&) const = default;
    int MinVersion() const override { return 8; }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;

    bool HasMetadata = false;
    bool UseNetwork = false;
};

}  // namespace brv
