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
    // A copy takes the source's write event when it has one (and leaves its data block behind),
    // else its data block.
    TSWFDataObject(const TSWFDataObject& source);
    TSWFDataObject& operator=(const TSWFDataObject& source);

    void Assign(const TBasedSWFObject& source) override;
    // Equal data blocks without write events; an object with a write event, which cannot be
    // compared, equals only itself.
    bool operator==(const TSWFDataObject& other) const;

    void SetData(std::span<const uint8_t> data) { Data.assign(data.begin(), data.end()); }
    int32_t DataSize() const { return static_cast<int32_t>(Data.size()); }

    std::vector<uint8_t> Data;
    TDataWriteEvent OnDataWrite;

  protected:
    // The copy and comparison rules above for any pair of a data block and its write event.
    static void CopyDataBlock(std::vector<uint8_t>& data, TDataWriteEvent& event,
                              const std::vector<uint8_t>& sourceData,
                              const TDataWriteEvent& sourceEvent);
    static bool SameDataBlock(const std::vector<uint8_t>& data, const TDataWriteEvent& event,
                              const std::vector<uint8_t>& otherData,
                              const TDataWriteEvent& otherEvent);

    // The data block, or whatever OnDataWrite writes instead.
    void WriteData(TBitsEngine& be);
    // The rest of the body becomes the data block.
    void ReadData(TBitsEngine& be);
};

}  // namespace brv
