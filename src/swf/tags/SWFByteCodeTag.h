#pragma once
// TSWFByteCodeTag stands for every tag code without a class of its own: it keeps the body as it
// stood and writes it back unchanged under the real code.
#include <string>

#include "swf/tags/SWFDataObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFByteCodeTag : public TSWFDataObject {
  public:
    explicit TSWFByteCodeTag(uint16_t realCode = TagCode::ByteCode)
        : TSWFDataObject(TagCode::ByteCode), RealCode(realCode) {}

    void Assign(const TBasedSWFObject& source) override;
    bool operator==(const TSWFByteCodeTag&) const = default;
    void ReadFromStream(TBitsEngine& be) override { ReadData(be); }
    void WriteTagBody(TBitsEngine& be) override { WriteData(be); }
    uint16_t HeaderCode() const override { return RealCode; }
    std::string Summary() const override;

    // The code in the file's tag header.
    uint16_t RealCode;
    std::string Description = "Uniknow tag";
};

}  // namespace brv
