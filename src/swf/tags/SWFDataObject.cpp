/*
 * Manages a raw data block that a write event can stand in for. When the event is set, it takes
 * precedence over the stored bytes in copying, comparing and writing. The static helpers take the
 * block and event as arguments, so they serve other such pairs too.
 */
#include "swf/tags/SWFDataObject.h"

#include "swf/BitsEngine.h"

namespace brv {

TSWFDataObject::TSWFDataObject(const TSWFDataObject& source) : TSWFObject(source) {
    CopyDataBlock(Data, OnDataWrite, source.Data, source.OnDataWrite);
}

TSWFDataObject& TSWFDataObject::operator=(const TSWFDataObject& source) {
    // Without this check, an object with a write event would clear its own data block in
    // CopyDataBlock.
    if (this != &source) {
        TSWFObject::operator=(source);
        CopyDataBlock(Data, OnDataWrite, source.Data, source.OnDataWrite);
    }
    return *this;
}

void TSWFDataObject::Assign(const TBasedSWFObject& source) {
    AssignMembers(*this, source);
}

bool TSWFDataObject::operator==(const TSWFDataObject& other) const {
    return TSWFObject::operator==(other) &&
           SameDataBlock(Data, OnDataWrite, other.Data, other.OnDataWrite);
}

void TSWFDataObject::CopyDataBlock(std::vector<uint8_t>& data, TDataWriteEvent& event,
                                   const std::vector<uint8_t>& sourceData,
                                   const TDataWriteEvent& sourceEvent) {
    event = sourceEvent;
    if (event) {
        data.clear();
    } else {
        data = sourceData;
    }
}

bool TSWFDataObject::SameDataBlock(const std::vector<uint8_t>& data, const TDataWriteEvent& event,
                                   const std::vector<uint8_t>& otherData,
                                   const TDataWriteEvent& otherEvent) {
    if (event || otherEvent) {
        // The address of the block stands for the identity of its owner, so only a comparison with
        // itself succeeds.
        return &data == &otherData;
    }
    return data == otherData;
}

void TSWFDataObject::WriteData(TBitsEngine& be) {
    if (OnDataWrite) {
        OnDataWrite(*this, be);
    } else {
        be.WriteBuffer(Data);
    }
}

void TSWFDataObject::ReadData(TBitsEngine& be) {
    // OnDataWrite is left as it was, so an event already set still decides what WriteData puts
    // out.
    SetData(be.ReadBytes(be.Remaining()));
}

}  // namespace brv
