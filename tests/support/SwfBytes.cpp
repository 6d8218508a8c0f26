/*
 * Turns hex text into bytes and back, and passes single tags through the bit writer and reader.
 * WriteTag collects header and body in one vector, and ReadTag takes such a vector apart again,
 * checking the header against the object before the object reads its body.
 */
#include "SwfBytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "swf/BitsEngine.h"

namespace brv::test {

std::vector<uint8_t> Hex(std::string_view text) {
    std::vector<uint8_t> bytes;
    std::string digits;
    for (char c : text) {
        // The cast is needed because isxdigit is undefined for negative char values. Other
        // characters are dropped before pairing, so "3 F" also gives 0x3F.
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    if (digits.size() % 2 != 0) {
        throw std::invalid_argument("odd number of hex digits: " + std::string(text));
    }
    for (size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
    std::string text;
    // Room for two digits, the space and the terminating zero.
    char buffer[4];
    for (uint8_t b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", b);
        text += buffer;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

std::vector<uint8_t> WriteTag(TSWFObject& tag) {
    std::vector<uint8_t> out;
    TBitsEngine be = TBitsEngine::Writer(out);
    tag.WriteToStream(be);
    be.FlushBits(true);
    return out;
}

void ReadTag(const std::vector<uint8_t>& bytes, TSWFObject& tag) {
    TBitsEngine be(bytes);
    const uint16_t header = be.ReadWord();
    size_t length = header & 63;
    if (length == 63) {
        length = be.ReadDWord();
    }
    EXPECT_EQ(header >> 6, tag.HeaderCode()) << "tag code in the header";
    // The header has been consumed by now, so both missing and surplus bytes fail here. The check
    // does not stop the function, and the body is still read.
    EXPECT_EQ(be.Remaining(), length) << "body length in the header";
    tag.BodySize = static_cast<int32_t>(length);
    // The object gets a reader made for the declared length, not the one that read the header.
    TBitsEngine body = be.SubReader(length);
    tag.ReadFromStream(body);
}

}  // namespace brv::test
