// The two directions of every golden-byte table (see TagTestTable.h).
#include <gtest/gtest.h>

#include "SwfBytes.h"
#include "TagTestTable.h"
#include "swf/TagFactory.h"

namespace brv {
namespace {

using test::Hex;
using test::ToHex;

TEST_P(TagGolden, WritesTheBytes) {
    const TTagCase& c = GetParam();
    auto tag = c.Make();
    EXPECT_EQ(ToHex(test::WriteTag(*tag)), ToHex(Hex(c.Bytes)));
    EXPECT_EQ(tag->MinVersion(), c.MinVersion);
}

TEST_P(TagGolden, ReadsTheBytesBack) {
    const TTagCase& c = GetParam();
    const auto bytes = Hex(c.Bytes);
    const auto expected = c.Make();
    auto tag = CreateTagByCode(expected->HeaderCode());
    tag->SetReadOptions(expected->MinVersion(), false);
    test::ReadTag(bytes, *tag);
    EXPECT_EQ(tag->Summary(), expected->Summary());
    EXPECT_EQ(tag->MinVersion(), c.MinVersion);
    EXPECT_EQ(ToHex(test::WriteTag(*tag)), ToHex(bytes));
}

TEST_P(TagGolden, CopiesWriteTheSameBytes) {
    const TTagCase& c = GetParam();
    auto original = c.Make();
    const auto bytes = test::WriteTag(*original);
    auto copy = original->Clone();
    original.reset();  // the copy owns everything it needs
    EXPECT_EQ(ToHex(test::WriteTag(*copy)), ToHex(bytes));
}

}  // namespace
}  // namespace brv
