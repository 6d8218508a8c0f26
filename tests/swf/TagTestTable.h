#pragma once
// The golden-byte table shared by the tag tests: (name, MinVersion, object, bytes), checked in both
// directions.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "swf/SWFObject.h"

namespace brv {

struct TTagCase {
    std::string Name;
    int MinVersion;
    std::function<std::unique_ptr<TSWFObject>()> Make;
    std::string Bytes;  // the complete tag, header and body
};

inline std::string CaseName(const ::testing::TestParamInfo<TTagCase>& info) {
    std::string name;
    for (char c : info.param.Name) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// Writing the object gives the bytes and its MinVersion; reading the bytes into a tag made by the
// factory gives an object with the same key fields (Summary) and MinVersion that writes the same
// bytes again.
class TagGolden : public ::testing::TestWithParam<TTagCase> {};

}  // namespace brv
