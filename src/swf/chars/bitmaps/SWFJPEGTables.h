#pragma once
// JPEGTables (8): the encoding tables shared by every DefineBits of a movie.
#include <cstdint>
#include <string>

#include "swf/tags/SWFDataObject.h"
#include "swf/tags/TagCodes.h"

namespace brv {

class TSWFJPEGTables : public TSWFDataObject {
  public:
    static constexpr uint16_t kCode = TagCode::JPEGTables;

    TSWFJPEGTables() : TSWFDataObject(kCode) {}

    // Data is the table data without its outer markers (see ReadJpegData).
    void ReadFromStream(TBitsEngine& be) override;
    // The data with its markers (see WriteJpegData), or what OnDataWrite writes.
    void WriteTagBody(TBitsEngine& be) override;
    std::string Summary() const override;
};

}  // namespace brv
