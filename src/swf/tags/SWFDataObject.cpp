#include "swf/tags/SWFDataObject.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFDataObject::Assign(const TBasedSWFObject& source) {
    TSWFObject::Assign(source);
    const auto& s = AssignSource<TSWFDataObject>(source);
    OnDataWrite = s.OnDataWrite;
    if (OnDataWrite) {
        Data.clear();
    } else {
        Data = s.Data;
    }
}

void TSWFDataObject::WriteData(TBitsEngine& be) {
    if (OnDataWrite) {
        OnDataWrite(*this, be);
    } else {
        be.WriteBuffer(Data);
    }
}

void TSWFDataObject::ReadData(TBitsEngine& be) {
    SetData(be.ReadBytes(be.Remaining()));
}

}  // namespace brv
