#pragma once
// One harness for every golden-byte table: a case is (name, version, object, bytes) for a kind of
// record, and each case is checked three ways:
//   - writing the object gives the bytes (and the version);
//   - reading the bytes gives an object equal to the case's object: by the kind's Equal (== for
//     record types that have it) and by its description of the object; either way the read
//     object writes the same bytes again;
//   - a copy of the object, once the original is gone, writes the same bytes.
//
// A kind is a small struct that tells the harness how records of one family are handled:
//   using Object = ...;                         the record type (may be a polymorphic base)
//   struct Context { ... };                     what reading and writing need besides the bytes
//   static std::vector<uint8_t> Write(Object&, const Context&);
//   static std::unique_ptr<Object> Read(const std::vector<uint8_t>&, const Object& like,
//                                       const Context&);   fails the test and gives nullptr
//                                                          when the bytes are not one record
//   static std::unique_ptr<Object> Copy(const Object&);
// and may add
//   static int Version(const Object&);          checked against the case's Version
//   static std::string Describe(const Object&); compared after reading
//   static bool Equal(const Object&, const Object&);  whole-object equality
//
// A table is a std::vector or array of TGoldenCase<Kind>; a test file declares the fixture once
// with BRV_GOLDEN_TESTS and instantiates it for each table with GoldenCaseName.
#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "SwfBytes.h"

namespace brv::test {

// The Version of a case whose kind has no versions.
inline constexpr int kAnyVersion = 0;

template <class Kind>
struct TGoldenCase {
    using Object = typename Kind::Object;

    std::string Name;
    int Version;  // the object's MinVersion, for kinds that have one
    std::function<std::unique_ptr<Object>()> Make;
    std::string Bytes;  // hex
    typename Kind::Context Context{};
    // The description of what reading gives, for an object that reading gives in another form
    // (then not compared with Equal).
    std::string ReadBack{};
};

template <class Kind>
class TGolden : public ::testing::TestWithParam<TGoldenCase<Kind>> {};

template <class Kind>
concept VersionedKind = requires(const typename Kind::Object& o) {
    { Kind::Version(o) } -> std::convertible_to<int>;
};
template <class Kind>
concept DescribedKind = requires(const typename Kind::Object& o) {
    { Kind::Describe(o) } -> std::convertible_to<std::string>;
};
template <class Kind>
concept ComparedKind = requires(const typename Kind::Object& o) {
    { Kind::Equal(o, o) } -> std::convertible_to<bool>;
};

template <class Kind>
void ExpectWritesTheBytes(const TGoldenCase<Kind>& c) {
    auto object = c.Make();
    EXPECT_EQ(ToHex(Kind::Write(*object, c.Context)), ToHex(Hex(c.Bytes)));
    if constexpr (VersionedKind<Kind>) {
        EXPECT_EQ(Kind::Version(*object), c.Version);
    }
}

template <class Kind>
void ExpectReadsAnEqualObject(const TGoldenCase<Kind>& c) {
    using Object = typename Kind::Object;
    const auto bytes = Hex(c.Bytes);
    const auto expected = c.Make();
    auto read = Kind::Read(bytes, *expected, c.Context);
    ASSERT_NE(read, nullptr);
    if constexpr (std::is_polymorphic_v<Object>) {
        EXPECT_EQ(typeid(*read), typeid(*expected));
    }
    if constexpr (ComparedKind<Kind>) {
        if (c.ReadBack.empty()) {
            EXPECT_TRUE(Kind::Equal(*read, *expected)) << "the read object differs from the case's";
        }
    }
    if constexpr (DescribedKind<Kind>) {
        EXPECT_EQ(Kind::Describe(*read),
                  c.ReadBack.empty() ? std::string(Kind::Describe(*expected)) : c.ReadBack);
    }
    if constexpr (VersionedKind<Kind>) {
        EXPECT_EQ(Kind::Version(*read), c.Version);
    }
    EXPECT_EQ(ToHex(Kind::Write(*read, c.Context)), ToHex(bytes))
        << "the read object writes other bytes";
}

template <class Kind>
void ExpectCopiesWriteTheSameBytes(const TGoldenCase<Kind>& c) {
    auto original = c.Make();
    const auto bytes = Kind::Write(*original, c.Context);
    auto copy = Kind::Copy(*original);
    original.reset();  // the copy owns everything it needs
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ToHex(Kind::Write(*copy, c.Context)), ToHex(bytes));
}

// The case's name with every character that a test name cannot hold turned into '_'.
struct TGoldenCaseName {
    template <class Kind>
    std::string operator()(const ::testing::TestParamInfo<TGoldenCase<Kind>>& info) const {
        std::string name = info.param.Name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    }
};
inline constexpr TGoldenCaseName GoldenCaseName{};

// The objects a table's Make returns for `T`: a new T passed through `fill`.
template <class Base, class T>
std::function<std::unique_ptr<Base>()> Made(std::function<void(T&)> fill = nullptr) {
    return [fill] {
        auto object = std::make_unique<T>();
        if (fill) {
            fill(*object);
        }
        return std::unique_ptr<Base>(std::move(object));
    };
}

}  // namespace brv::test

// The three checks for the fixture `Fixture` (an alias of test::TGolden<Kind>); once per fixture,
// in one file, whichever files instantiate it.
#define BRV_GOLDEN_TESTS(Fixture)                               \
    TEST_P(Fixture, WritesTheBytes) {                           \
        ::brv::test::ExpectWritesTheBytes(GetParam());          \
    }                                                           \
    TEST_P(Fixture, ReadsTheBytesBack) {                        \
        ::brv::test::ExpectReadsAnEqualObject(GetParam());      \
    }                                                           \
    TEST_P(Fixture, CopiesWriteTheSameBytes) {                  \
        ::brv::test::ExpectCopiesWriteTheSameBytes(GetParam()); \
    }
