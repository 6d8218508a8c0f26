// Values echoed in messages: cut to a readable length between whole characters; a failed
// allocation reads as not enough memory for the step.
#include "base/MessageText.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace brv {
namespace {

TEST(MessageValue, CutsLongValuesBetweenWholeCharactersWithAnEllipsis) {
    struct Case {
        const char* Label;
        std::string Text;
        size_t Limit;
        std::string Expected;
    };
    const std::string umlauts = "\u00e4\u00f6\u00fc\u00e4\u00f6";  // two bytes each
    const Case cases[] = {
        {"short", "photo.bmp", 80, "photo.bmp"},
        {"exactly the limit", std::string(80, 'a'), 80, std::string(80, 'a')},
        {"one past the limit", std::string(81, 'a'), 80, std::string(80, 'a') + "\u2026"},
        {"100,000 characters", std::string(100000, 'z'), 80, std::string(80, 'z') + "\u2026"},
        {"multi-byte characters", umlauts, 3, "\u00e4\u00f6\u00fc\u2026"},
        {"invalid bytes count one each", "\xff\xfe\xfd\xfc", 2, "\xff\xfe\u2026"},
        {"empty", "", 80, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageValue(c.Text, c.Limit), c.Expected) << c.Label;
    }
}

TEST(FailureMessage, NamesTheStepForAFailedAllocationAndKeepsOtherMessages) {
    EXPECT_EQ(FailureMessage(std::bad_alloc(), "to build the movie"),
              "not enough memory to build the movie");
    EXPECT_EQ(FailureMessage(std::runtime_error("a.swf: damaged"), "to build the movie"),
              "a.swf: damaged");
}

}  // namespace
}  // namespace brv
