/*
 * Reads, writes and copies a solid fill, whose colour is stored with or without alpha depending on
 * HasAlpha.
 */
#include "swf/shapes/SWFColorFill.h"

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFRecordCopy.h"

namespace brv {

void TSWFColorFill::Assign(const TSWFFillStyle& source) {
    AssignRecordMembers(*this, source);
}

void TSWFColorFill::ReadFromStream(TBitsEngine& be) {
    // HasAlpha must be set before reading, since it decides how many bytes are taken.
    if (HasAlpha) {
        Color.SetRGBA(be.ReadRGBA());
    } else {
        Color.SetRGB(be.ReadRGB());
    }
}

void TSWFColorFill::WriteToStream(TBitsEngine& be) const {
    // Writing includes the type byte, but ReadFromStream expects it to be consumed already.
    be.WriteByte(FillStyleType);
    if (HasAlpha) {
        be.WriteRGBA(Color.RGBA());
    } else {
        be.WriteRGB(Color.RGB());
    }
}

std::unique_ptr<TSWFFillStyle> TSWFColorFill::Clone() const {
    return CloneByAssign<TSWFColorFill, TSWFFillStyle>(*this);
}

}  // namespace brv
