#pragma once
// The eight filter records of SWF 8. FIXED values are held as doubles (16.16 in the file),
// strengths as doubles (8.8), FLOAT values as floats, colours as colour words with alpha.
#include <array>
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

class TSWFDropShadowFilter : public TSWFFilter {
  public:
    TSWFDropShadowFilter() : TSWFFilter(FilterID::DropShadow) {}
    void Assign(const TSWFFilter& source) override {
        *this = FilterSource<TSWFDropShadowFilter>(source);
    }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;

    uint32_t DropShadowColor = 0xFF000000;  // opaque black
    double BlurX = 0, BlurY = 0;
    double Angle = 0;     // radians
    double Distance = 0;  // pixels
    double Strength = 0;  // 1.0 = 100 %
    bool InnerShadow = false;
    bool Knockout = false;
    bool CompositeSource = true;
    uint8_t Passes = 0;  // 5 bits
};

class TSWFBlurFilter : public TSWFFilter {
  public:
    TSWFBlurFilter() : TSWFFilter(FilterID::Blur) {}
    void Assign(const TSWFFilter& source) override { *this = FilterSource<TSWFBlurFilter>(source); }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;

    double BlurX = 0, BlurY = 0;
    uint8_t Passes = 1;  // 5 bits
};

class TSWFGlowFilter : public TSWFFilter {
  public:
    TSWFGlowFilter() : TSWFFilter(FilterID::Glow) {}
    void Assign(const TSWFFilter& source) override { *this = FilterSource<TSWFGlowFilter>(source); }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;

    uint32_t GlowColor = 0xFF000000;
    double BlurX = 0, BlurY = 0;
    double Strength = 0;
    bool InnerGlow = false;
    bool Knockout = false;
    bool CompositeSource = true;
    uint8_t Passes = 0;  // 5 bits
};

class TSWFBevelFilter : public TSWFFilter {
  public:
    TSWFBevelFilter() : TSWFFilter(FilterID::Bevel) {}
    void Assign(const TSWFFilter& source) override {
        *this = FilterSource<TSWFBevelFilter>(source);
    }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;

    uint32_t ShadowColor = 0xFF000000;
    uint32_t HighlightColor = 0xFFFFFFFF;
    double BlurX = 0, BlurY = 0;
    double Angle = 0, Distance = 0;
    double Strength = 0;
    bool InnerShadow = false;
    bool Knockout = false;
    bool CompositeSource = true;
    bool OnTop = false;
    uint8_t Passes = 0;  // 4 bits
};

struct TSWFGradientFilterColor {
    uint32_t Color = 0;
    uint8_t Ratio = 0;
    bool operator==(const TSWFGradientFilterColor&) const = default;
};

// The record shared by the gradient glow and the gradient bevel.
class TSWFGradientFilter : public TSWFFilter {
  public:
    void ReadFromStream(TBitsEngine& be) override;
    // At most 255 colours are written.
    void WriteToStream(TBitsEngine& be) const override;

    std::vector<TSWFGradientFilterColor> Colors = {{0xFFFFFFFF, 0}, {0xFF000000, 255}};
    double BlurX = 0, BlurY = 0;
    double Angle = 0, Distance = 0;
    double Strength = 0;
    bool InnerShadow = false;
    bool Knockout = false;
    bool CompositeSource = true;
    bool OnTop = false;
    uint8_t Passes = 0;  // 4 bits

  protected:
    explicit TSWFGradientFilter(uint8_t id) : TSWFFilter(id) {}
};

class TSWFGradientGlowFilter : public TSWFGradientFilter {
  public:
    TSWFGradientGlowFilter() : TSWFGradientFilter(FilterID::GradientGlow) {}
    void Assign(const TSWFFilter& source) override {
        *this = FilterSource<TSWFGradientGlowFilter>(source);
    }
};

class TSWFGradientBevelFilter : public TSWFGradientFilter {
  public:
    TSWFGradientBevelFilter() : TSWFGradientFilter(FilterID::GradientBevel) {}
    void Assign(const TSWFFilter& source) override {
        *this = FilterSource<TSWFGradientBevelFilter>(source);
    }
};

class TSWFConvolutionFilter : public TSWFFilter {
  public:
    TSWFConvolutionFilter() : TSWFFilter(FilterID::Convolution) {}
    void Assign(const TSWFFilter& source) override {
        *this = FilterSource<TSWFConvolutionFilter>(source);
    }
    void ReadFromStream(TBitsEngine& be) override;
    // MatrixX x MatrixY values are written: missing ones as 0, extra ones not at all.
    void WriteToStream(TBitsEngine& be) const override;

    uint8_t MatrixX = 0, MatrixY = 0;
    float Divisor = 0, Bias = 0;
    std::vector<float> Matrix;  // row by row
    uint32_t DefaultColor = 0;
    bool Clamp = false;
    bool PreserveAlpha = false;
};

class TSWFColorMatrixFilter : public TSWFFilter {
  public:
    TSWFColorMatrixFilter() : TSWFFilter(FilterID::ColorMatrix) {}
    void Assign(const TSWFFilter& source) override {
        *this = FilterSource<TSWFColorMatrixFilter>(source);
    }
    void ReadFromStream(TBitsEngine& be) override;
    void WriteToStream(TBitsEngine& be) const override;

    std::array<float, 20> Matrix{};  // 4 rows of 5
};

}  // namespace brv
