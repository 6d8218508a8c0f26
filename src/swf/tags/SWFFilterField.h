#pragma once
// One fixed-size field of a filter record: how it is stored in the file and which member of the
// filter class holds it. A record (or a part of one) that is a fixed sequence of fields is read
// and written from a table of these, in file order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>
#include <variant>

#include "swf/BitsEngine.h"

namespace brv {

enum class FilterFieldKind : uint8_t {
    Rgba,      // uint32_t colour word with alpha, 4 bytes
    Fixed,     // double as 16.16
    Fixed8,    // double as 8.8
    Single,    // float, 4 bytes
    Byte,      // uint8_t, one byte
    Flag,      // bool, one bit
    Bits,      // uint8_t in Width bits
    Reserved,  // Width bits, written as 0 and skipped on reading
};

template <class T>
struct TFilterField {
    using TMember = std::variant<std::monostate, uint32_t T::*, double T::*, float T::*,
                                 uint8_t T::*, bool T::*>;

    FilterFieldKind Kind = FilterFieldKind::Reserved;
    TMember Member;     // of the type Kind stores; monostate for Reserved
    uint8_t Width = 0;  // bits, for Bits and Reserved
};

// The C++ type each kind but Reserved stores, in the order of FilterFieldKind.
template <FilterFieldKind Kind>
using TFilterFieldType =
    std::tuple_element_t<static_cast<size_t>(Kind),
                         std::tuple<uint32_t, double, double, float, uint8_t, bool, uint8_t>>;

// A table entry: Field<FilterFieldKind::Fixed>(&TSWFBlurFilter::BlurX). T is deduced from the
// member, or named where the member is inherited. `width` is for Bits.
template <FilterFieldKind Kind, class T>
constexpr TFilterField<T> Field(TFilterFieldType<Kind> T::*member, uint8_t width = 0) {
    return {Kind, member, width};
}

template <class T>
constexpr TFilterField<T> ReservedField(uint8_t width) {
    return {FilterFieldKind::Reserved, std::monostate{}, width};
}

// Two tables as one, `first` before `second`.
template <class T, size_t N, size_t M>
constexpr std::array<TFilterField<T>, N + M> JoinFields(
    const std::array<TFilterField<T>, N>& first, const std::array<TFilterField<T>, M>& second) {
    std::array<TFilterField<T>, N + M> joined{};
    for (size_t i = 0; i < N; ++i) {
        joined[i] = first[i];
    }
    for (size_t i = 0; i < M; ++i) {
        joined[N + i] = second[i];
    }
    return joined;
}

template <class T>
void ReadFilterField(TBitsEngine& be, T& filter, const TFilterField<T>& field) {
    const auto& m = field.Member;
    switch (field.Kind) {
        case FilterFieldKind::Rgba:
            filter.*std::get<uint32_t T::*>(m) = be.ReadRGBA();
            break;
        case FilterFieldKind::Fixed:
            filter.*std::get<double T::*>(m) = be.ReadFixed();
            break;
        case FilterFieldKind::Fixed8:
            filter.*std::get<double T::*>(m) = be.ReadFixed8();
            break;
        case FilterFieldKind::Single:
            filter.*std::get<float T::*>(m) = be.ReadSingle();
            break;
        case FilterFieldKind::Byte:
            filter.*std::get<uint8_t T::*>(m) = be.ReadByte();
            break;
        case FilterFieldKind::Flag:
            filter.*std::get<bool T::*>(m) = be.GetBit();
            break;
        case FilterFieldKind::Bits:
            filter.*std::get<uint8_t T::*>(m) = static_cast<uint8_t>(be.GetBits(field.Width));
            break;
        case FilterFieldKind::Reserved:
            be.GetBits(field.Width);
            break;
    }
}

template <class T>
void WriteFilterField(TBitsEngine& be, const T& filter, const TFilterField<T>& field) {
    const auto& m = field.Member;
    switch (field.Kind) {
        case FilterFieldKind::Rgba:
            be.WriteRGBA(filter.*std::get<uint32_t T::*>(m));
            break;
        case FilterFieldKind::Fixed:
            be.WriteFixed(filter.*std::get<double T::*>(m));
            break;
        case FilterFieldKind::Fixed8:
            be.WriteFixed8(filter.*std::get<double T::*>(m));
            break;
        case FilterFieldKind::Single:
            be.WriteSingle(filter.*std::get<float T::*>(m));
            break;
        case FilterFieldKind::Byte:
            be.WriteByte(filter.*std::get<uint8_t T::*>(m));
            break;
        case FilterFieldKind::Flag:
            be.WriteBit(filter.*std::get<bool T::*>(m));
            break;
        case FilterFieldKind::Bits:
            be.WriteBits(filter.*std::get<uint8_t T::*>(m), field.Width);
            break;
        case FilterFieldKind::Reserved:
            be.WriteBits(0, field.Width);
            break;
    }
}

template <class T>
void ReadFilterFields(TBitsEngine& be, T& filter,
                      std::type_identity_t<std::span<const TFilterField<T>>> fields) {
    for (const TFilterField<T>& field : fields) {
        ReadFilterField(be, filter, field);
    }
}

template <class T>
void WriteFilterFields(TBitsEngine& be, const T& filter,
                       std::type_identity_t<std::span<const TFilterField<T>>> fields) {
    for (const TFilterField<T>& field : fields) {
        WriteFilterField(be, filter, field);
    }
}

}  // namespace brv
