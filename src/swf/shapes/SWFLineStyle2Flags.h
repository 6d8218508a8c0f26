#pragma once
// What the line styles of DefineShape4 and DefineMorphShape2 share after their widths: caps,
// join, the fill, scaling, hinting and closing flags in two bytes, then the miter limit when the
// join is a miter join.
#include <cstdint>

namespace brv {

class TBitsEngine;

struct TSWFLineStyle2Flags {
    // Cap and join styles as stored.
    static constexpr uint8_t kRoundCap = 0, kNoCap = 1, kSquareCap = 2;
    static constexpr uint8_t kRoundJoin = 0, kBevelJoin = 1, kMiterJoin = 2;

    void ReadFlags(TBitsEngine& be);
    // The fill flag is written as `hasFill`; caps and join are cut to their 2 bits.
    void WriteFlags(TBitsEngine& be, bool hasFill) const;

    uint8_t StartCapStyle = kRoundCap;  // 2 bits
    uint8_t JoinStyle = kRoundJoin;     // 2 bits
    bool HasFillFlag = false;
    bool NoHScaleFlag = false;
    bool NoVScaleFlag = false;
    bool PixelHintingFlag = false;
    bool NoClose = false;
    uint8_t EndCapStyle = kRoundCap;  // 2 bits
    double MiterLimitFactor = 0;      // stored as 8.8 fixed point, only with the miter join
};

}  // namespace brv
