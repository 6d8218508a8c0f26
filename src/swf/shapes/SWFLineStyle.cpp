/*
 * Copies and streams a line's width and colour.
 */
#include "swf/shapes/SWFLineStyle.h"

#include "swf/BitsEngine.h"
#include "swf/shapes/SWFRecordCopy.h"

namespace brv {

void TSWFLineStyle::Assign(const TSWFLineStyle& source) {
    // The qualified call copies just this class's part, even when either object is of a derived
    // class.
    TSWFLineStyle::operator=(source);
}

void TSWFLineStyle::ReadFromStream(TBitsEngine& be) {
    Width = be.ReadWord();
    // The stream does not tell the colour's size, so the alpha flag must be set beforehand.
    if (Color.HasAlpha()) {
        Color.SetRGBA(be.ReadRGBA());
    } else {
        Color.SetRGB(be.ReadRGB());
    }
}

void TSWFLineStyle::WriteToStream(TBitsEngine& be) const {
    be.WriteWord(Width);
    if (Color.HasAlpha()) {
        be.WriteRGBA(Color.RGBA());
    } else {
        be.WriteRGB(Color.RGB());
    }
}

std::unique_ptr<TSWFLineStyle> TSWFLineStyle::Clone() const {
    return CloneByAssign<TSWFLineStyle, TSWFLineStyle>(*this);
}

}  // namespace brv
