/*
 * Packs caps, join and flags into 16 bits, followed by the miter limit for a miter join; both
 * methods must keep the same bit order.
 */
#include "swf/shapes/SWFLineStyle2Flags.h"

#include "swf/BitsEngine.h"

namespace brv {

namespace {
constexpr uint8_t kTwoBits = 3;
constexpr int kReservedBits = 5;
}  // namespace

void TSWFLineStyle2Flags::ReadFlags(TBitsEngine& be) {
    StartCapStyle = static_cast<uint8_t>(be.GetBits(2));
    JoinStyle = static_cast<uint8_t>(be.GetBits(2));
    HasFillFlag = be.GetBit();
    NoHScaleFlag = be.GetBit();
    NoVScaleFlag = be.GetBit();
    PixelHintingFlag = be.GetBit();
    // The reserved bits are dropped on reading and written as 0.
    be.GetBits(kReservedBits);
    NoClose = be.GetBit();
    EndCapStyle = static_cast<uint8_t>(be.GetBits(2));
    MiterLimitFactor = JoinStyle == kMiterJoin ? be.ReadFixed8() : 0;
}

void TSWFLineStyle2Flags::WriteFlags(TBitsEngine& be, bool hasFill) const {
    // The first byte takes 2 + 2 + 4 bits: start cap 1, join 2 and a fill alone give 01 10 1 000.
    be.WriteBits(StartCapStyle & kTwoBits, 2);
    be.WriteBits(JoinStyle & kTwoBits, 2);
    be.WriteBit(hasFill);
    be.WriteBit(NoHScaleFlag);
    be.WriteBit(NoVScaleFlag);
    be.WriteBit(PixelHintingFlag);
    be.WriteBits(0, kReservedBits);
    be.WriteBit(NoClose);
    be.WriteBits(EndCapStyle & kTwoBits, 2);
    if (JoinStyle == kMiterJoin) {
        be.WriteFixed8(MiterLimitFactor);
    }
}

}  // namespace brv
