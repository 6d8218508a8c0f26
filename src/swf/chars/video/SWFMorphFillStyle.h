#pragma once
// The fill styles of morph shapes: each holds its start and end state (colours, gradient stops,
// matrices); the player interpolates between them by the placement's ratio.
#include <cstdint>
#include <memory>
#include <vector>

#include "swf/SWFColor.h"
#include "swf/SWFMatrix.h"

namespace brv {

class TBitsEngine;

class TSWFMorphFillStyle {
  public:
    explicit TSWFMorphFillStyle(uint8_t type) : FillStyleType(type) {}
    virtual ~TSWFMorphFillStyle() = default;

    // Copies every field from a fill of the same class; another class throws SwfError.
    virtual void Assign(const TSWFMorphFillStyle& source);
    // Reads everything after the type byte, which the caller has read.
    virtual void ReadFromStream(TBitsEngine& be) = 0;
    // Writes the type byte and the rest; colours are always RGBA.
    virtual void WriteToStream(TBitsEngine& be) const = 0;
    virtual std::unique_ptr<TSWFMorphFillStyle> Clone() const = 0;

    uint8_t FillStyleType;
};

using TSWFMorphFillStyleList = std::vector<std::unique_ptr<TSWFMorphFillStyle>>;

// A solid colour morph (type 0x00).
class TSWFMorphColorFill : public TSWFMorphFillStyle {
  public:
    TSWFMorphColorFill();

    void Assign(const TSWFMorphFillStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFMorphFillStyle> Clone() const override;

    TSWFRGBA StartColor;
    TSWFRGBA EndColor;
};

struct TSWFMorphGradientRecord {
    uint8_t StartRatio = 0;
    TSWFRGBA StartColor{true};
    uint8_t EndRatio = 0;
    TSWFRGBA EndColor{true};
};

// A gradient morph: linear (0x10), radial (0x12) or focal radial (0x13, with focal points).
// The gradient byte holds the spread and interpolation modes and the record count, as in shapes.
class TSWFMorphGradientFill : public TSWFMorphFillStyle {
  public:
    static constexpr size_t kMaxRecords = 15;

    explicit TSWFMorphGradientFill(uint8_t type);

    void Assign(const TSWFMorphFillStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    // More than kMaxRecords records throw SwfError.
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFMorphFillStyle> Clone() const override;

    TSWFMatrix StartGradientMatrix;
    TSWFMatrix EndGradientMatrix;
    uint8_t SpreadMode = 0;         // 2 bits
    uint8_t InterpolationMode = 0;  // 2 bits
    std::vector<TSWFMorphGradientRecord> Records;
    int16_t StartFocalPoint = 0;  // 8.8 fixed point, focal radial only
    int16_t EndFocalPoint = 0;
};

// A bitmap morph (types 0x40 to 0x43).
class TSWFMorphImageFill : public TSWFMorphFillStyle {
  public:
    explicit TSWFMorphImageFill(uint8_t type);

    void Assign(const TSWFMorphFillStyle& source) override;
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;
    std::unique_ptr<TSWFMorphFillStyle> Clone() const override;

    uint16_t BitmapID = 0;
    TSWFMatrix StartBitmapMatrix;
    TSWFMatrix EndBitmapMatrix;
};

// A new fill of the class for `type`, or nullptr for a type without one.
std::unique_ptr<TSWFMorphFillStyle> CreateMorphFillStyle(uint8_t type);
// Reads a type byte and the fill after it; a type without a class throws SwfError.
std::unique_ptr<TSWFMorphFillStyle> ReadMorphFillStyle(TBitsEngine& be);
// Deep copies.
TSWFMorphFillStyleList CopyMorphFillStyles(const TSWFMorphFillStyleList& source);

}  // namespace brv
