#include "swf/tags/SWFProtect.h"

#include "swf/BitsEngine.h"

namespace brv {

void TSWFProtect::Assign(const TBasedSWFObject& source) {
    TSWFObject::Assign(source);
    const auto& s = AssignSource<TSWFProtect>(source);
    Password = s.Password;
    Hash = s.Hash;
    Random = s.Random;
}

int TSWFProtect::MinVersion() const {
    return Password.empty() && Hash.empty() ? 2 : 5;
}

void TSWFProtect::ReadFromStream(TBitsEngine& be) {
    Password.clear();
    Hash.clear();
    if (be.Remaining() > 0) {
        be.Skip(2);
        Hash = be.ReadStringLen(be.Remaining());
    }
}

void TSWFProtect::WriteTagBody(TBitsEngine& be) {
    if (Password.empty() && Hash.empty()) {
        return;
    }
    be.WriteWord(0);
    if (!Password.empty()) {
        Hash = CryptPassword(Password, "", Random);
    }
    if (!Hash.empty()) {
        be.WriteString(Hash);
    }
}

std::string TSWFProtect::Summary() const {
    return Hash.empty() ? "no password" : Hash;
}

}  // namespace brv
