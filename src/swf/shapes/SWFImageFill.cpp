/*
 * Stores a bitmap fill as the bitmap's ID and a matrix. The same layout serves whichever bitmap
 * type FillStyleType names, and the bitmap itself is not looked up here.
 */
#include "swf/shapes/SWFImageFill.h"

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFRecordCopy.h"

namespace brv {

void TSWFImageFill::Assign(const TSWFFillStyle& source) {
    AssignRecordMembers(*this, source);
}

void TSWFImageFill::ReadFromStream(TBitsEngine& be) {
    BitmapID = be.ReadWord();
    be.ReadMatrix(Matrix);
}

void TSWFImageFill::WriteToStream(TBitsEngine& be) const {
    be.WriteByte(FillStyleType);
    be.WriteWord(BitmapID);
    be.WriteMatrix(Matrix);
}

std::unique_ptr<TSWFFillStyle> TSWFImageFill::Clone() const {
    return CloneByAssign<TSWFImageFill, TSWFFillStyle>(*this);
}

}  // namespace brv
