#pragma once
// A style-change record: a move of the pen, a change of the current fill and line styles, and new
// style arrays that replace the shape's for the records that follow.
#include <cstdint>

#include "swf/shapes/SWFFillStyle.h"
#include "swf/shapes/SWFLineStyle.h"
#include "swf/shapes/SWFStraightEdgeRecord.h"

namespace brv {

// X and Y (inherited) are the move-to point, in twips from the shape's origin.
class TSWFStyleChangeRecord : public TSWFStraightEdgeRecord {
  public:
    TSWFStyleChangeRecord() : TSWFStraightEdgeRecord(kStyleChangeRecord) {}

    // Copies the point, bit counts, indices, flags and (deep) the new styles.
    void Assign(const TSWFShapeRecord& source) override;
    // Writes the flags, the move (forced when no style flag is set, so that the record can never
    // read as an end record), the indices in NumFillBits / NumLineBits bits, and with
    // StateNewStyles the byte-aligned style arrays, after which NumFillBits and NumLineBits hold
    // the bit counts of the new arrays.
    void WriteToStream(TBitsEngine& be) override;

    // Each setter also sets its state flag.
    void SetFillStyle0(uint16_t index);
    void SetFillStyle1(uint16_t index);
    void SetLineStyle(uint16_t index);
    uint16_t FillStyle0() const { return fillStyle0_; }
    uint16_t FillStyle1() const { return fillStyle1_; }
    uint16_t LineStyle() const { return lineStyle_; }

    // The new style arrays; asking for either sets StateNewStyles.
    TSWFFillStyleList& NewFillStyles();
    TSWFLineStyleList& NewLineStyles();
    // Read-only views that leave StateNewStyles alone.
    const TSWFFillStyleList& GetNewFillStyles() const { return newFillStyles_; }
    const TSWFLineStyleList& GetNewLineStyles() const { return newLineStyles_; }

    bool StateMoveTo = false;
    bool StateFillStyle0 = false;
    bool StateFillStyle1 = false;
    bool StateLineStyle = false;
    bool StateNewStyles = false;
    int NumFillBits = 0;    // bits of the fill indices
    int NumLineBits = 0;    // bits of the line index
    bool HasAlpha = false;  // colours of the new styles are RGBA

  private:
    uint16_t fillStyle0_ = 0;
    uint16_t fillStyle1_ = 0;
    uint16_t lineStyle_ = 0;
    TSWFFillStyleList newFillStyles_;
    TSWFLineStyleList newLineStyles_;
};

}  // namespace brv
