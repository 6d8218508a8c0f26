#pragma once
// The frame rectangle of an SWF file's header, in pixels, which sizes effects and previews.
#include <cstdint>
#include <span>

namespace brv {

struct TSWFFrameRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool operator==(const TSWFFrameRect&) const = default;
};

// The header RECT of a plain ("FWS") or compressed ("CWS") SWF file, each value in twips divided
// by 20 (truncated toward zero). Anything that is not an SWF file gives (0, 0, 100, 100). Only the
// bytes up to the rectangle are read (and inflated). Throws SwfError when the header of an SWF file
// ends before its rectangle or its compressed data is damaged.
TSWFFrameRect ReadSWFFrameRect(std::span<const uint8_t> swf);

}  // namespace brv
