// zlib streams: limits on what inflating may produce, prefixes, and piecewise compression.
#include "base/Zlib.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "base/BrvError.h"

namespace brv {
namespace {

// The values wrap after 255, so Counting(5) is 0 to 4 and byte 256 of a longer run is 0 again.
// Lost or swapped bytes show up in a comparison, which a run of equal bytes would hide.
std::vector<uint8_t> Counting(size_t size) {
    std::vector<uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    return bytes;
}

// Lets everything but ZlibError through, so a failure of another type breaks the test.
std::string FailureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const ZlibError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Zlib, InflateGivesBackWhatWasCompressedAtEveryLevel) {
    const std::vector<uint8_t> data = Counting(100000);
    for (int level : {kZlibFastestLevel, kZlibDefaultLevel, kZlibBestLevel}) {
        // The limit equals the size of the data exactly, so output that just reaches it must pass.
        EXPECT_EQ(ZlibInflate(ZlibCompress(data, level), data.size(), "t"), data) << level;
    }
    // Empty input still makes a valid stream, which inflates to nothing even under a limit of 0.
    EXPECT_EQ(ZlibInflate(ZlibCompress({}), 0, "t"), std::vector<uint8_t>{});
}

TEST(Zlib, InflateRefusesMoreThanItsLimitAndDamagedOrCutData) {
    // A mebibyte of zeros packs very small, so the limit has to be held against the bytes
    // produced, not against the size of the input.
    const std::vector<uint8_t> packed = ZlibCompress(std::vector<uint8_t>(1 << 20, 0));
    std::vector<uint8_t> damaged = packed;
    // The first two bytes are the zlib header. Changing the third leaves the header valid, so the
    // damage has to be found in the deflate data behind it.
    damaged[2] ^= 0xFF;
    const std::vector<uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
    struct TCase {
        const char* Label;
        std::vector<uint8_t> Data;
        size_t Limit;
        const char* Message;
    };
    // The first case allows 1048576 - 1 = 1048575 bytes, the number its message must quote.
    // "GIF89a" already fails at the header, since 0x4749 is not a multiple of 31. Empty input
    // counts as a stream that ends early, not as damage.
    const TCase cases[] = {
        {"one byte over the limit", packed, (1 << 20) - 1, "more than 1048575 bytes"},
        {"damaged", damaged, 1 << 20, "damaged"},
        {"cut short", cut, 1 << 20, "ends early"},
        {"not zlib", {'G', 'I', 'F', '8', '9', 'a'}, 100, "damaged"},
        {"empty", {}, 100, "ends early"},
    };
    for (const TCase& c : cases) {
        const std::string message = FailureOf([&] { ZlibInflate(c.Data, c.Limit, "x.dat"); });
        EXPECT_TRUE(message.starts_with("x.dat: ")) << c.Label << ": " << message;
        EXPECT_NE(message.find(c.Message), std::string::npos) << c.Label << ": " << message;
    }
    EXPECT_EQ(ZlibInflate(packed, 1 << 20, "x").size(), size_t{1} << 20) << "the limit itself";
}

TEST(Zlib, PrefixStopsAtItsCountAndIgnoresWhatFollows) {
    const std::vector<uint8_t> data = Counting(50000);
    std::vector<uint8_t> packed = ZlibCompress(data);
    // Damage after the part that holds the prefix goes unnoticed; a short stream gives less.
    packed.resize(packed.size() - 8);
    EXPECT_EQ(ZlibInflatePrefix(packed, 17, "t"),
              std::vector<uint8_t>(data.begin(), data.begin() + 17));
    EXPECT_EQ(ZlibInflatePrefix(ZlibCompress(Counting(5)), 17, "t"), Counting(5));
    // A huge count from a file costs only what the data really holds.
    EXPECT_EQ(ZlibInflatePrefix(ZlibCompress(Counting(5)), size_t{1} << 40, "t"), Counting(5));

    // The bytes already in the vector must stay in front of the inflated ones. The count of 100 is
    // an upper bound: the stream holds 3 bytes, so the vector ends with 5.
    std::vector<uint8_t> out = {'h', 'd'};
    ZlibInflatePrefixInto(out, ZlibCompress(Counting(3)), 100, "t");
    EXPECT_EQ(out, (std::vector<uint8_t>{'h', 'd', 0, 1, 2}));
}

TEST(Zlib, DeflaterAppendsOneStreamEvenWhenMoreComesThanAnnounced) {
    const std::vector<uint8_t> first = Counting(3000);
    const std::vector<uint8_t> second(200000, 7);
    // The announced size is 203000, which is right, and then 0, which is far too small. Neither
    // may change the result.
    for (size_t announced : {first.size() + second.size(), size_t{0}}) {
        std::vector<uint8_t> out = {'C', 'W', 'S'};
        TZlibDeflater deflater(out, announced);
        deflater.Feed(first);
        deflater.Feed(second);
        // The stream is complete only after Finish, so nothing reads the output before it.
        deflater.Finish();
        ASSERT_EQ(std::string(out.begin(), out.begin() + 3), "CWS");
        std::vector<uint8_t> expected = first;
        expected.insert(expected.end(), second.begin(), second.end());
        // Skips the three bytes "CWS" that stood in the vector before the deflater appended its
        // stream.
        EXPECT_EQ(ZlibInflate(std::span(out).subspan(3), expected.size(), "t"), expected)
            << announced;
        // How the input is split between Feed calls must not show in the compressed bytes.
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + 3, out.end()), ZlibCompress(expected))
            << "the same bytes as the one-call form";
    }
}

TEST(Zlib, Crc32OfTheCheckString) {
    const std::string check = "123456789";
    EXPECT_EQ(Crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
    EXPECT_EQ(Crc32({}), 0u);
}

}  // namespace
}  // namespace brv
