/*
 * Keeps a one-byte body, the register number, which is read, written and copied unchanged, so
 * values 0 to 255 survive a round trip.
 */
#include "swf/actions/SWFActionStoreRegister.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFActionStoreRegister::Assign(const TSWFAction& source) {
    TSWFAction5::Assign(source);
    RegisterNumber = ActionSource<TSWFActionStoreRegister>(source).RegisterNumber;
}

void TSWFActionStoreRegister::ReadFromStream(TBitsEngine& be) {
    RegisterNumber = be.ReadByte();
}

void TSWFActionStoreRegister::WriteActionBody(TBitsEngine& be) {
    be.WriteByte(RegisterNumber);
}

}  // namespace brv
