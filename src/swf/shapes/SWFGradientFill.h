#pragma once
// Gradient fills: the gradient itself (spread and interpolation modes, up to 15 colour stops) and
// the linear or radial gradient fill that places it with a matrix (types 0x10 and 0x12).
#include <cstdint>
#include <vector>

#include "swf/SWFColor.h"
#include "swf/SWFMatrix.h"
#include "swf/shapes/SWFFillStyle.h"

namespace brv {

struct TSWFGradientRecord {
    uint8_t Ratio = 0;
    TSWFRGBA Color;
};

class TSWFBaseGradientFill : public TSWFFillStyle {
  public:
    // The record count shares a byte with the two modes and has 4 bits.
    static constexpr int kMaxRecords = 15;

    TSWFBaseGradientFill() : TSWFFillStyle(kLinearGradientFill) {}

    void Assign(const TSWFFillStyle& source) override;
    // The gradient byte and its records (this class has no matrix).
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFFillStyle> Clone() const override;

    int RecordCount() const { return static_cast<int>(records_.size()); }
    // Records are numbered from 0; an index outside 0..RecordCount()-1 throws std::out_of_range.
    TSWFGradientRecord& Record(int index) { return records_.at(index); }
    const TSWFGradientRecord& Record(int index) const { return records_.at(index); }
    // Appends a record; a gradient that already holds kMaxRecords throws SwfError.
    TSWFGradientRecord& AddRecord(uint8_t ratio, uint32_t rgba);
    void ClearRecords() { records_.clear(); }

    uint8_t SpreadMode = 0;         // 2 bits
    uint8_t InterpolationMode = 0;  // 2 bits

  protected:
    explicit TSWFBaseGradientFill(uint8_t type) : TSWFFillStyle(type) {}
    void ReadGradient(TBitsEngine& be);
    void WriteGradient(TBitsEngine& be) const;

  private:
    std::vector<TSWFGradientRecord> records_;
};

class TSWFGradientFill : public TSWFBaseGradientFill {
  public:
    TSWFGradientFill() : TSWFBaseGradientFill(kLinearGradientFill) {}

    void Assign(const TSWFFillStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFFillStyle> Clone() const override;

    TSWFMatrix Matrix;

  protected:
    explicit TSWFGradientFill(uint8_t type) : TSWFBaseGradientFill(type) {}
};

}  // namespace brv
