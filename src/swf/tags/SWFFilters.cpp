#include "swf/tags/SWFFilters.h"

#include <algorithm>

#include "swf/BitsEngine.h"

namespace brv {

namespace {

constexpr size_t kMaxGradientColors = 255;

// The last byte of the shadow and glow records: three flags and 5 bits of passes.
struct TShadowFlags {
    bool Inner, Knockout, Composite;
    uint8_t Passes;
};

void WriteShadowFlags(TBitsEngine& be, const TShadowFlags& f) {
    be.WriteBit(f.Inner);
    be.WriteBit(f.Knockout);
    be.WriteBit(f.Composite);
    be.WriteBits(f.Passes, 5);
}

TShadowFlags ReadShadowFlags(TBitsEngine& be) {
    TShadowFlags f;
    f.Inner = be.GetBit();
    f.Knockout = be.GetBit();
    f.Composite = be.GetBit();
    f.Passes = static_cast<uint8_t>(be.GetBits(5));
    return f;
}

// The last byte of the bevel records: four flags and 4 bits of passes.
struct TBevelFlags {
    bool Inner, Knockout, Composite, OnTop;
    uint8_t Passes;
};

void WriteBevelFlags(TBitsEngine& be, const TBevelFlags& f) {
    be.WriteBit(f.Inner);
    be.WriteBit(f.Knockout);
    be.WriteBit(f.Composite);
    be.WriteBit(f.OnTop);
    be.WriteBits(f.Passes, 4);
}

TBevelFlags ReadBevelFlags(TBitsEngine& be) {
    TBevelFlags f;
    f.Inner = be.GetBit();
    f.Knockout = be.GetBit();
    f.Composite = be.GetBit();
    f.OnTop = be.GetBit();
    f.Passes = static_cast<uint8_t>(be.GetBits(4));
    return f;
}

}  // namespace

void TSWFDropShadowFilter::ReadFromStream(TBitsEngine& be) {
    DropShadowColor = be.ReadRGBA();
    BlurX = be.ReadFixed();
    BlurY = be.ReadFixed();
    Angle = be.ReadFixed();
    Distance = be.ReadFixed();
    Strength = be.ReadFixed8();
    const TShadowFlags f = ReadShadowFlags(be);
    InnerShadow = f.Inner;
    Knockout = f.Knockout;
    CompositeSource = f.Composite;
    Passes = f.Passes;
}

void TSWFDropShadowFilter::WriteToStream(TBitsEngine& be) const {
    be.WriteRGBA(DropShadowColor);
    be.WriteFixed(BlurX);
    be.WriteFixed(BlurY);
    be.WriteFixed(Angle);
    be.WriteFixed(Distance);
    be.WriteFixed8(Strength);
    WriteShadowFlags(be, {InnerShadow, Knockout, CompositeSource, Passes});
}

void TSWFBlurFilter::ReadFromStream(TBitsEngine& be) {
    BlurX = be.ReadFixed();
    BlurY = be.ReadFixed();
    Passes = static_cast<uint8_t>(be.GetBits(5));
    be.GetBits(3);
}

void TSWFBlurFilter::WriteToStream(TBitsEngine& be) const {
    be.WriteFixed(BlurX);
    be.WriteFixed(BlurY);
    be.WriteBits(Passes, 5);
    be.WriteBits(0, 3);
}

void TSWFGlowFilter::ReadFromStream(TBitsEngine& be) {
    GlowColor = be.ReadRGBA();
    BlurX = be.ReadFixed();
    BlurY = be.ReadFixed();
    Strength = be.ReadFixed8();
    const TShadowFlags f = ReadShadowFlags(be);
    InnerGlow = f.Inner;
    Knockout = f.Knockout;
    CompositeSource = f.Composite;
    Passes = f.Passes;
}

void TSWFGlowFilter::WriteToStream(TBitsEngine& be) const {
    be.WriteRGBA(GlowColor);
    be.WriteFixed(BlurX);
    be.WriteFixed(BlurY);
    be.WriteFixed8(Strength);
    WriteShadowFlags(be, {InnerGlow, Knockout, CompositeSource, Passes});
}

void TSWFBevelFilter::ReadFromStream(TBitsEngine& be) {
    ShadowColor = be.ReadRGBA();
    HighlightColor = be.ReadRGBA();
    BlurX = be.ReadFixed();
    BlurY = be.ReadFixed();
    Angle = be.ReadFixed();
    Distance = be.ReadFixed();
    Strength = be.ReadFixed8();
    const TBevelFlags f = ReadBevelFlags(be);
    InnerShadow = f.Inner;
    Knockout = f.Knockout;
    CompositeSource = f.Composite;
    OnTop = f.OnTop;
    Passes = f.Passes;
}

void TSWFBevelFilter::WriteToStream(TBitsEngine& be) const {
    be.WriteRGBA(ShadowColor);
    be.WriteRGBA(HighlightColor);
    be.WriteFixed(BlurX);
    be.WriteFixed(BlurY);
    be.WriteFixed(Angle);
    be.WriteFixed(Distance);
    be.WriteFixed8(Strength);
    WriteBevelFlags(be, {InnerShadow, Knockout, CompositeSource, OnTop, Passes});
}

void TSWFGradientFilter::ReadFromStream(TBitsEngine& be) {
    const uint8_t count = be.ReadByte();
    Colors.assign(count, {});
    for (auto& c : Colors) {
        c.Color = be.ReadRGBA();
    }
    for (auto& c : Colors) {
        c.Ratio = be.ReadByte();
    }
    BlurX = be.ReadFixed();
    BlurY = be.ReadFixed();
    Angle = be.ReadFixed();
    Distance = be.ReadFixed();
    Strength = be.ReadFixed8();
    const TBevelFlags f = ReadBevelFlags(be);
    InnerShadow = f.Inner;
    Knockout = f.Knockout;
    CompositeSource = f.Composite;
    OnTop = f.OnTop;
    Passes = f.Passes;
}

void TSWFGradientFilter::WriteToStream(TBitsEngine& be) const {
    const size_t count = std::min(Colors.size(), kMaxGradientColors);
    be.WriteByte(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        be.WriteRGBA(Colors[i].Color);
    }
    for (size_t i = 0; i < count; ++i) {
        be.WriteByte(Colors[i].Ratio);
    }
    be.WriteFixed(BlurX);
    be.WriteFixed(BlurY);
    be.WriteFixed(Angle);
    be.WriteFixed(Distance);
    be.WriteFixed8(Strength);
    WriteBevelFlags(be, {InnerShadow, Knockout, CompositeSource, OnTop, Passes});
}

void TSWFConvolutionFilter::ReadFromStream(TBitsEngine& be) {
    MatrixX = be.ReadByte();
    MatrixY = be.ReadByte();
    Divisor = be.ReadSingle();
    Bias = be.ReadSingle();
    const size_t count = size_t{MatrixX} * MatrixY;
    Matrix.clear();
    Matrix.reserve(std::min(count, be.Remaining() / 4));
    for (size_t i = 0; i < count; ++i) {
        Matrix.push_back(be.ReadSingle());
    }
    DefaultColor = be.ReadRGBA();
    be.GetBits(6);
    Clamp = be.GetBit();
    PreserveAlpha = be.GetBit();
}

void TSWFConvolutionFilter::WriteToStream(TBitsEngine& be) const {
    be.WriteByte(MatrixX);
    be.WriteByte(MatrixY);
    be.WriteSingle(Divisor);
    be.WriteSingle(Bias);
    const size_t count = size_t{MatrixX} * MatrixY;
    for (size_t i = 0; i < count; ++i) {
        be.WriteSingle(i < Matrix.size() ? Matrix[i] : 0.0f);
    }
    be.WriteRGBA(DefaultColor);
    be.WriteBits(0, 6);
    be.WriteBit(Clamp);
    be.WriteBit(PreserveAlpha);
}

void TSWFColorMatrixFilter::ReadFromStream(TBitsEngine& be) {
    for (float& value : Matrix) {
        value = be.ReadSingle();
    }
}

void TSWFColorMatrixFilter::WriteToStream(TBitsEngine& be) const {
    for (float value : Matrix) {
        be.WriteSingle(value);
    }
}

}  // namespace brv
