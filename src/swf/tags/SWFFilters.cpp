/*
 * Streams the SWF 8 filter records, mostly from constexpr tables that list each record's fields in
 * file order. The same table drives reading and writing, so the two directions cannot drift apart.
 * Drop shadow, blur, glow and bevel are a table alone. Gradient and convolution records put
 * hand-written loops for their variable-length part before or between tables, and the colour
 * matrix is a plain loop.
 */
#include "swf/tags/SWFFilters.h"

#include <algorithm>

#include "swf/BitsEngine.h"
#include "swf/tags/SWFFilterField.h"

namespace brv {

namespace {

using enum FilterFieldKind;

constexpr size_t kMaxGradientColors = 255;

// The record layouts, in file order.

using TShadow = TSWFDropShadowFilter;
// The order is the file layout. The three flags and the 5-bit pass count fill exactly one byte, 3
// + 5 = 8.
constexpr std::array kDropShadowFields = {
    Field<Rgba>(&TShadow::DropShadowColor), Field<Fixed>(&TShadow::BlurX),
    Field<Fixed>(&TShadow::BlurY),          Field<Fixed>(&TShadow::Angle),
    Field<Fixed>(&TShadow::Distance),       Field<Fixed8>(&TShadow::Strength),
    Field<Flag>(&TShadow::InnerShadow),     Field<Flag>(&TShadow::Knockout),
    Field<Flag>(&TShadow::CompositeSource), Field<Bits>(&TShadow::Passes, 5),
};

using TBlur = TSWFBlurFilter;
// The 3 reserved bits after the 5 bits of Passes complete the byte.
constexpr std::array kBlurFields = {
    Field<Fixed>(&TBlur::BlurX),
    Field<Fixed>(&TBlur::BlurY),
    Field<Bits>(&TBlur::Passes, 5),
    ReservedField<TBlur>(3),
};

using TGlow = TSWFGlowFilter;
constexpr std::array kGlowFields = {
    Field<Rgba>(&TGlow::GlowColor),       Field<Fixed>(&TGlow::BlurX),
    Field<Fixed>(&TGlow::BlurY),          Field<Fixed8>(&TGlow::Strength),
    Field<Flag>(&TGlow::InnerGlow),       Field<Flag>(&TGlow::Knockout),
    Field<Flag>(&TGlow::CompositeSource), Field<Bits>(&TGlow::Passes, 5),
};

// What follows the colours in the bevel and gradient records (T derives from TSWFBevelFields).
template <class T>
constexpr std::array<TFilterField<T>, 10> BevelFields() {
    // T is given explicitly because &T::BlurX is a pointer to a member of the base
    // TSWFBevelFields, from which the derived class could not be deduced. Four flags and 4 bits of
    // Passes make one byte.
    return {
        Field<Fixed, T>(&T::BlurX),     Field<Fixed, T>(&T::BlurY),
        Field<Fixed, T>(&T::Angle),     Field<Fixed, T>(&T::Distance),
        Field<Fixed8, T>(&T::Strength), Field<Flag, T>(&T::InnerShadow),
        Field<Flag, T>(&T::Knockout),   Field<Flag, T>(&T::CompositeSource),
        Field<Flag, T>(&T::OnTop),      Field<Bits, T>(&T::Passes, 4),
    };
}

using TBevel = TSWFBevelFilter;
// The two colours come first in the bevel record, then the fields it shares with the gradient
// records.
constexpr auto kBevelFields =
    JoinFields(std::array{Field<Rgba>(&TBevel::ShadowColor), Field<Rgba>(&TBevel::HighlightColor)},
               BevelFields<TBevel>());

// Built for the common base class, so the gradient glow and the gradient bevel both use it.
constexpr auto kGradientTail = BevelFields<TSWFGradientFilter>();

using TConvolution = TSWFConvolutionFilter;
// Kept apart from the tail because the matrix values, whose number depends on MatrixX and MatrixY,
// lie between the two.
constexpr std::array kConvolutionHead = {
    Field<Byte>(&TConvolution::MatrixX),
    Field<Byte>(&TConvolution::MatrixY),
    Field<Single>(&TConvolution::Divisor),
    Field<Single>(&TConvolution::Bias),
};
// After the colour, 6 reserved bits and two flags share one byte.
constexpr std::array kConvolutionTail = {
    Field<Rgba>(&TConvolution::DefaultColor),
    ReservedField<TConvolution>(6),
    Field<Flag>(&TConvolution::Clamp),
    Field<Flag>(&TConvolution::PreserveAlpha),
};

// The table of each table filter class.
std::span<const TFilterField<TShadow>> FieldsOf(const TShadow&) {
    return kDropShadowFields;
}
std::span<const TFilterField<TBlur>> FieldsOf(const TBlur&) {
    return kBlurFields;
}
std::span<const TFilterField<TGlow>> FieldsOf(const TGlow&) {
    return kGlowFields;
}
std::span<const TFilterField<TBevel>> FieldsOf(const TBevel&) {
    return kBevelFields;
}

}  // namespace

// The cast holds because T derives from TSWFTableFilter<T, Id>. Overload resolution on T then
// picks the table; FieldsOf uses its argument for the type only.
template <class T, uint8_t Id>
void TSWFTableFilter<T, Id>::ReadFromStream(TBitsEngine& be) {
    T& filter = static_cast<T&>(*this);
    ReadFilterFields(be, filter, FieldsOf(filter));
}

template <class T, uint8_t Id>
void TSWFTableFilter<T, Id>::WriteToStream(TBitsEngine& be) const {
    const T& filter = static_cast<const T&>(*this);
    WriteFilterFields(be, filter, FieldsOf(filter));
}

// The member templates are defined in this source file, so each class needs its instance here to
// link elsewhere. A new table filter needs a field table, a FieldsOf overload and a line here.
template class TSWFTableFilter<TSWFDropShadowFilter, FilterID::DropShadow>;
template class TSWFTableFilter<TSWFBlurFilter, FilterID::Blur>;
template class TSWFTableFilter<TSWFGlowFilter, FilterID::Glow>;
template class TSWFTableFilter<TSWFBevelFilter, FilterID::Bevel>;

void TSWFGradientFilter::ReadFromStream(TBitsEngine& be) {
    const uint8_t count = be.ReadByte();
    // Replaces the two default colours too, so a count of 0 leaves the list empty.
    Colors.assign(count, {});
    for (auto& c : Colors) {
        c.Color = be.ReadRGBA();
    }
    // Ratios are not interleaved with the colours: for two entries the file holds both colours,
    // then both ratio bytes.
    for (auto& c : Colors) {
        c.Ratio = be.ReadByte();
    }
    ReadFilterFields(be, *this, kGradientTail);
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
    WriteFilterFields(be, *this, kGradientTail);
}

void TSWFConvolutionFilter::ReadFromStream(TBitsEngine& be) {
    ReadFilterFields(be, *this, kConvolutionHead);
    // Needs the head to be read first. The product is formed in size_t and reaches at most 255 x
    // 255 = 65025.
    const size_t count = size_t{MatrixX} * MatrixY;
    Matrix.clear();
    // Reserves no more than the remaining bytes can supply at 4 bytes per value: a count of 65025
    // with 40 bytes left reserves 10.
    Matrix.reserve(std::min(count, be.Remaining() / 4));
    for (size_t i = 0; i < count; ++i) {
        Matrix.push_back(be.ReadSingle());
    }
    ReadFilterFields(be, *this, kConvolutionTail);
}

void TSWFConvolutionFilter::WriteToStream(TBitsEngine& be) const {
    WriteFilterFields(be, *this, kConvolutionHead);
    // The count comes from the two size bytes just written, not from Matrix.size(), because a
    // reader derives the length from them. A 3 x 3 matrix holding 7 values is written as those 7
    // and two zeros.
    const size_t count = size_t{MatrixX} * MatrixY;
    for (size_t i = 0; i < count; ++i) {
        be.WriteSingle(i < Matrix.size() ? Matrix[i] : 0.0f);
    }
    WriteFilterFields(be, *this, kConvolutionTail);
}

void TSWFColorMatrixFilter::ReadFromStream(TBitsEngine& be) {
    // The record has no count: it is 20 values in the order of the array.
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
