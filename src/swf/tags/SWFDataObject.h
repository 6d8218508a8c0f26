#pragma once
// TSWFDataObject: a tag whose body ends in (or is) a raw data block, such as picture or sound data.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "swf/SWFObject.h"

namespace brv {

class TSWFDataObject : public TSWFObject {
  public:
    // Writes the data block in the object's place, so that a builder can stream picture or sound
    // data without holding a copy.
    using TDataWriteEvent = std::function<void(TSWFDataObject& sender, TBitsEngine& be)>;

    explicit TSWFDataObject(uint16_t tagID) : TSWFObject(tagID) {}

    // Copies the source's write event when it has one, else its data block.
    void Assign(const TBasedSWFObject& source) override;

    void SetData(std::span<const uint8_t> data) { Data.assign(data.begin(), data.end()); }
    int32_t DataSize() const { return static_cast<int32_t>(Data.size()); }

    std::vector<uint8_t> Data;
    TDataWriteEvent OnDataWrite;

  protected:
    // The data block, or whatever OnDataWrite writes instead.
    void WriteData(TBitsEngine& be);
    // The rest of the body becomes the data block.
    void ReadData(TBitsEngine& be);
};

}  // namespace brv
