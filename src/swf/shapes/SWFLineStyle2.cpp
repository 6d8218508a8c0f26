/*
 * Streams the extended line style as width, flags and then either a fill or an RGBA colour, chosen
 * by HasFillFlag. The object owns its fill, and copying clones it.
 */
#include "swf/shapes/SWFLineStyle2.h"

#include <string>

#include "swf/BitsEngine.h"
#include "swf/SwfError.h"
#include "swf/shapes/SWFRecordCopy.h"
#include "swf/shapes/SWFStyleArrays.h"

namespace brv {

void TSWFLineStyle2::Assign(const TSWFLineStyle& source) {
    TSWFLineStyle::Assign(source);
    const auto* style = dynamic_cast<const TSWFLineStyle2*>(&source);
    if (style == nullptr) {
        return;
    }
    // The flags are assigned as a base part because the unique_ptr member rules out copying the
    // whole object.
    static_cast<TSWFLineStyle2Flags&>(*this) = *style;
    fill_ = style->fill_ ? style->fill_->Clone() : nullptr;
}

void TSWFLineStyle2::ReadFromStream(TBitsEngine& be) {
    Width = be.ReadWord();
    ReadFlags(be);
    if (HasFillFlag) {
        fill_ = ReadFillStyle(be, true);
    } else {
        fill_.reset();
        Color.SetHasAlpha(true);
        Color.SetRGBA(be.ReadRGBA());
    }
}

void TSWFLineStyle2::WriteToStream(TBitsEngine& be) const {
    // Checked before the first write, so a failure leaves no partial style in the stream.
    if (HasFillFlag && !fill_) {
        throw SwfError("line style with HasFillFlag set has no fill style");
    }
    be.WriteWord(Width);
    WriteFlags(be, HasFillFlag);
    if (HasFillFlag) {
        fill_->HasAlpha = true;  // a line style's fill always has RGBA colours
        fill_->WriteToStream(be);
    } else {
        be.WriteRGBA(Color.RGBA());
    }
}

std::unique_ptr<TSWFLineStyle> TSWFLineStyle2::Clone() const {
    return CloneByAssign<TSWFLineStyle2, TSWFLineStyle>(*this);
}

TSWFFillStyle* TSWFLineStyle2::FillStyle(int type) {
    if (type < 0) {
        return fill_.get();
    }
    if (!fill_ || fill_->FillStyleType != type) {
        // The range check precedes the narrowing cast, which would turn 256 into 0, the solid
        // fill. The new fill is kept in a local until it is known to exist, so an unknown type
        // leaves the old one in place.
        auto fill = type <= 0xFF ? CreateFillStyle(static_cast<uint8_t>(type)) : nullptr;
        if (!fill) {
            throw SwfError("no fill style of type " + std::to_string(type));
        }
        fill_ = std::move(fill);
    }
    fill_->HasAlpha = true;
    HasFillFlag = true;
    return fill_.get();
}

// Pointers obtained earlier from FillStyle() dangle after this call, as the previous fill is
// destroyed.
void TSWFLineStyle2::SetFillStyle(std::unique_ptr<TSWFFillStyle> fill) {
    fill_ = std::move(fill);
    if (fill_) {
        fill_->HasAlpha = true;
    }
}

}  // namespace brv
