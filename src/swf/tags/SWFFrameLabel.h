#pragma once
// FrameLabel (code 43): the name of the current frame, optionally a named anchor.
#include <string>

#include "swf/SWFObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFFrameLabel : public TSWFObject {
  public:
    TSWFFrameLabel() : TSWFObject(TagCode::FrameLabel) {}
    explicit TSWFFrameLabel(std::string name) : TSWFFrameLabel() { Name = std::move(name); }

    void Assign(const TBasedSWFObject& source) override;
    int MinVersion() const override { return NamedAnchor ? 6 : 3; }
    // The anchor byte is taken only when exactly one byte follows the name; other trailing bytes
    // are ignored.
    void ReadFromStream(TBitsEngine& be) override;
    // The name as 8-bit text with its 0 byte, then the byte 1 for a named anchor.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;
    bool operator==(const TSWFFrameLabel&) const = default;

    std::string Name;
    bool NamedAnchor = false;
};

}  // namespace brv
