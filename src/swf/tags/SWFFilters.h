#pragma once
// The eight filter records of SWF 8. FIXED values are held as doubles (16.16 in the file),
// strengths as doubles (8.8), FLOAT values as floats, colours as colour words with alpha.
#include <array>
#include <string>
#include <vector>

#include "swf/SwfError.h"
#include "swf/tags/SWFFilter.h"

namespace brv {

// The source of a filter's Assign, checked to be of the target's class.
template <class T>
const T& FilterSource(const TSWFFilter& source) {
    const T* typed = dynamic_cast<const T*>(&source);
    if (typed == nullptr) {
        throw SwfError("cannot copy filter " + std::to_string(source.ID()) + " into a filter of " +
                       "another kind");
    }
    return *typed;
}

// Gives the filter class T its ID, its Assign (every field, from a filter of class T) and its
// Equals (T's ==). Base is TSWFFilter or a class between it and T.
template <class T, uint8_t Id, class Base = TSWFFilter>
class TSWFFilterClass : public Base {
  public:
    void Assign(const TSWFFilter& source) override {
        static_cast<T&>(*this) = FilterSource<T>(source);
    }
    bool Equals(const TSWFFilter& other) const override {
        const T* typed = dynamic_cast<const T*>(&other);
        return typed != nullptr && static_cast<const T&>(*this) == *typed;
    }
    bool operator==(const TSWFFilterClass&) const = default;

  protected:
    TSWFFilterClass() : Base(Id) {}
};

// A filter whose record is a fixed sequence of fields: read and written from the field table of
// class T. The tables and the instances for each T are in the source file.
template <class T, uint8_t Id>
class TSWFTableFilter : public TSWFFilterClass<T, Id> {
  public:
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;
    bool operator==(const TSWFTableFilter&) const = default;
};

class TSWFDropShadowFilter : public TSWFTableFilter<TSWFDropShadowFilter, FilterID::DropShadow> {
  public:
    uint32_t DropShadowColor = 0xFF000000;  // opaque black
    double BlurX = 0, BlurY = 0;
    double Angle = 0;     // radians
    double Distance = 0;  // pixels
    double Strength = 0;  // 1.0 = 100 %
    bool InnerShadow = false;
    bool Knockout = false;
    bool CompositeSource = true;
    uint8_t Passes = 0;  // 5 bits
    bool operator==(const TSWFDropShadowFilter&) const = default;
};

class TSWFBlurFilter : public TSWFTableFilter<TSWFBlurFilter, FilterID::Blur> {
  public:
    double BlurX = 0, BlurY = 0;
    uint8_t Passes = 1;  // 5 bits
    bool operator==(const TSWFBlurFilter&) const = default;
};

class TSWFGlowFilter : public TSWFTableFilter<TSWFGlowFilter, FilterID::Glow> {
  public:
    uint32_t GlowColor = 0xFF000000;
    double BlurX = 0, BlurY = 0;
    double Strength = 0;
    bool InnerGlow = false;
    bool Knockout = false;
    bool CompositeSource = true;
    uint8_t Passes = 0;  // 5 bits
    bool operator==(const TSWFGlowFilter&) const = default;
};

// The fields after the colours that the bevel and the gradient records share, in file order.
struct TSWFBevelFields {
    double BlurX = 0, BlurY = 0;
    double Angle = 0, Distance = 0;
    double Strength = 0;
    bool InnerShadow = false;
    bool Knockout = false;
    bool CompositeSource = true;
    bool OnTop = false;
    uint8_t Passes = 0;  // 4 bits
    bool operator==(const TSWFBevelFields&) const = default;
};

class TSWFBevelFilter : public TSWFTableFilter<TSWFBevelFilter, FilterID::Bevel>,
                        public TSWFBevelFields {
  public:
    uint32_t ShadowColor = 0xFF000000;
    uint32_t HighlightColor = 0xFFFFFFFF;
    bool operator==(const TSWFBevelFilter&) const = default;
};

struct TSWFGradientFilterColor {
    uint32_t Color = 0;
    uint8_t Ratio = 0;
    bool operator==(const TSWFGradientFilterColor&) const = default;
};

// The record shared by the gradient glow and the gradient bevel.
class TSWFGradientFilter : public TSWFFilter, public TSWFBevelFields {
  public:
    void ReadFromStream(TBitsEngine& be) override;
    // At most 255 colours are written.
    void WriteToStream(TBitsEngine& be) const override;

    std::vector<TSWFGradientFilterColor> Colors = {{0xFFFFFFFF, 0}, {0xFF000000, 255}};
    bool operator==(const TSWFGradientFilter&) const = default;

  protected:
    explicit TSWFGradientFilter(uint8_t id) : TSWFFilter(id) {}
};

class TSWFGradientGlowFilter
    : public TSWFFilterClass<TSWFGradientGlowFilter, FilterID::GradientGlow, TSWFGradientFilter> {
  public:
    bool operator==(const TSWFGradientGlowFilter&) const = default;
};

class TSWFGradientBevelFilter
    : public TSWFFilterClass<TSWFGradientBevelFilter, FilterID::GradientBevel, TSWFGradientFilter> {
  public:
    bool operator==(const TSWFGradientBevelFilter&) const = default;
};

class TSWFConvolutionFilter : public TSWFFilterClass<TSWFConvolutionFilter, FilterID::Convolution> {
  public:
    void ReadFromStream(TBitsEngine& be) override;
    // MatrixX x MatrixY values are written: missing ones as 0, extra ones not at all.
    void WriteToStream(TBitsEngine& be) const override;

    uint8_t MatrixX = 0, MatrixY = 0;
    float Divisor = 0, Bias = 0;
    std::vector<float> Matrix;  // row by row
    uint32_t DefaultColor = 0;
    bool Clamp = false;
    bool PreserveAlpha = false;
    bool operator==(const TSWFConvolutionFilter&) const = default;
};

class TSWFColorMatrixFilter : public TSWFFilterClass<TSWFColorMatrixFilter, FilterID::ColorMatrix> {
  public:
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;

    std::array<float, 20> Matrix{};  // 4 rows of 5
    bool operator==(const TSWFColorMatrixFilter&) const = default;
};

}  // namespace brv
