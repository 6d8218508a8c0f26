// The writer refuses what a field cannot hold instead of writing a record that reads back wrong:
// rectangle and matrix values beyond what a 5-bit count announces, a NUL inside a string.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "swf/BitsEngine.h"
#include "swf/SWFMatrix.h"
#include "swf/SwfError.h"

namespace brv {
namespace {

constexpr int32_t kWidest = (1 << 30) - 1;  // 31 signed bits

std::string Refusal(const std::function<void(TBitsEngine&)>& write) {
    std::vector<uint8_t> out;
    TBitsEngine be = TBitsEngine::Writer(out);
    try {
        write(be);
    } catch (const SwfError& error) {
        return error.what();
    }
    return {};
}

TSWFMatrix Translation(int32_t x, int32_t y) {
    TSWFMatrix m;
    m.SetTranslate(x, y);
    return m;
}

TEST(WriterLimits, ValuesThatFit31BitsAreWritten) {
    EXPECT_EQ(Refusal([](TBitsEngine& be) { be.WriteRect(-kWidest - 1, kWidest, 0, 0); }), "");
    EXPECT_EQ(Refusal([](TBitsEngine& be) { be.WriteMatrix(Translation(kWidest, -kWidest)); }), "");
}

TEST(WriterLimits, WiderValuesAreRefusedNamingTheRecord) {
    struct Case {
        const char* name;
        std::function<void(TBitsEngine&)> write;
        const char* refusal;
    };
    const Case cases[] = {
        {"rectangle", [](TBitsEngine& be) { be.WriteRect(0, kWidest + 1, 0, 10); },
         "a rectangle (0, 1073741824, 0, 10) needs 32 bits, more than the 31 that its bit-count "
         "field can announce"},
        {"translation", [](TBitsEngine& be) { be.WriteMatrix(Translation(0, INT32_MIN)); },
         "a matrix's translation (0, -2147483648) needs 32 bits, more than the 31 that its "
         "bit-count field can announce"},
        {"string with a NUL", [](TBitsEngine& be) { be.WriteString(std::string("ab\0cd", 5)); },
         "a text holds a NUL character, which would end it early: \"ab\"..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.write), c.refusal) << c.name;
    }
}

}  // namespace
}  // namespace brv
