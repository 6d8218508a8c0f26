#pragma once
// A line style of DefineShape 1 to 3: width and colour.
#include <cstdint>
#include <memory>
#include <vector>

#include "swf/SWFColor.h"

namespace brv {

class TBitsEngine;

class TSWFLineStyle {
  public:
    TSWFLineStyle() = default;
    virtual ~TSWFLineStyle() = default;

    // Copies every field that this class has from `source` (a line style of any class).
    virtual void Assign(const TSWFLineStyle& source);
    // The colour is read and written as RGBA when its alpha flag is set, else as RGB.
    virtual void ReadFromStream(TBitsEngine& be);
    virtual void WriteToStream(TBitsEngine& be) const;
    virtual std::unique_ptr<TSWFLineStyle> Clone() const;

    uint16_t Width = 0;  // twips
    TSWFRGBA Color;
};

using TSWFLineStyleList = std::vector<std::unique_ptr<TSWFLineStyle>>;

}  // namespace brv
