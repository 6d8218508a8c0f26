#pragma once
// The root of the fill styles of shapes and line styles, and the fill type bytes.
#include <cstdint>
#include <memory>
#include <vector>

namespace brv {

class TBitsEngine;

// Fill type bytes as stored in the file.
constexpr uint8_t kSolidFill = 0x00;
constexpr uint8_t kLinearGradientFill = 0x10;
constexpr uint8_t kRadialGradientFill = 0x12;
constexpr uint8_t kFocalGradientFill = 0x13;
constexpr uint8_t kRepeatingBitmapFill = 0x40;
constexpr uint8_t kClippedBitmapFill = 0x41;
constexpr uint8_t kNonSmoothedRepeatingBitmapFill = 0x42;
constexpr uint8_t kNonSmoothedClippedBitmapFill = 0x43;

class TSWFFillStyle {
  public:
    explicit TSWFFillStyle(uint8_t type) : FillStyleType(type) {}
    virtual ~TSWFFillStyle() = default;

    // Copies every field from a fill style of the same class.
    virtual void Assign(const TSWFFillStyle& source);
    // Reads everything after the type byte, which the caller has read.
    virtual void ReadFromStream(TBitsEngine& be) = 0;
    // Writes the type byte and the rest; colours are RGBA when HasAlpha is set, else RGB.
    virtual void WriteToStream(TBitsEngine& be) const = 0;
    virtual std::unique_ptr<TSWFFillStyle> Clone() const = 0;

    bool HasAlpha = false;
    uint8_t FillStyleType;
};

using TSWFFillStyleList = std::vector<std::unique_ptr<TSWFFillStyle>>;

}  // namespace brv
