// The protect tags and the "$1$" crypt they store.
#include <gtest/gtest.h>

#include <set>

#include "SwfBytes.h"
#include "base/PasswordCrypt.h"
#include "swf/SwfError.h"
#include "swf/tags/SWFProtect.h"

namespace brv {
namespace {

TEST(TagCrypt, TagSaltIsTwoCharactersGivenOrDrawn) {
    int draws = 0;
    // The counter is both the source and the tally: draws return 0, 1, 2 and so on, and its value
    // tells how many were taken.
    const TSaltRandom random = [&draws] { return static_cast<uint32_t>(draws++); };
    // Given salts: the "$1$" prefix is dropped and at most two characters are kept.
    EXPECT_EQ(CryptPassword("pw", "$1$abcdef", random), Md5Crypt("pw", "ab"));
    EXPECT_EQ(CryptPassword("pw", "xy", random), Md5Crypt("pw", "xy"));
    EXPECT_EQ(draws, 0);
    // Too short: two characters of the alphabet from the random source (0 -> '.', 1 -> '/').
    EXPECT_EQ(CryptPassword("pw", "q", random), Md5Crypt("pw", "./"));
    EXPECT_EQ(draws, 2);
    // The draw of 127 is reduced to the 64-character alphabet: 127 - 64 = 63, its last character
    // 'z'.
    EXPECT_EQ(CryptPassword("pw", "", [] { return 64u + 63u; }), Md5Crypt("pw", "zz"));
    EXPECT_THROW(CryptPassword("pw", "", nullptr), SwfError);
}

TEST(TagProtect, PasswordIsWrittenAsAFreshCryptEveryTime) {
    uint32_t next = 7;
    TSWFProtect protect;
    // Steps of 13, an odd number, do not repeat modulo 64 for 64 draws (20, 33, 46, 59, ...), so
    // the three salts below must differ.
    protect.Random = [&next] { return next += 13; };
    EXPECT_EQ(protect.MinVersion(), 2);
    protect.Password = "secret";
    EXPECT_EQ(protect.MinVersion(), 5);

    std::set<std::string> hashes;
    for (int i = 0; i < 3; ++i) {
        const auto bytes = test::WriteTag(protect);
        // 24 << 6 | 31: 16-bit 0, "$1$" + 2 salt characters + "$" + 22 characters, 0.
        ASSERT_EQ(bytes.size(), 33u);
        EXPECT_EQ(bytes[0], 0x1F);
        EXPECT_EQ(bytes[1], 0x06);
        EXPECT_EQ(bytes[2], 0);
        EXPECT_EQ(bytes[3], 0);
        EXPECT_EQ(bytes.back(), 0);
        // Skips the two header bytes and the reserved word and drops the closing 0: 33 - 5 = 28 =
        // 3 + 2 + 1 + 22 characters.
        const std::string hash(bytes.begin() + 4, bytes.end() - 1);
        EXPECT_EQ(hash, protect.Hash);
        // Md5Crypt takes its salt from the front of the stored crypt, so the right password gives
        // the same string again.
        EXPECT_EQ(Md5Crypt("secret", hash), hash) << "the stored crypt checks the password";
        hashes.insert(hash);

        TSWFProtect back;
        test::ReadTag(bytes, back);
        EXPECT_EQ(back.Hash, hash);
        EXPECT_TRUE(back.Password.empty());
    }
    EXPECT_EQ(hashes.size(), 3u) << "each write draws a new salt";
}

TEST(TagProtect, PasswordWithoutRandomSourceFailsClearly) {
    TSWFEnableDebugger2 debugger;
    debugger.Password = "x";
    // Setting the password is accepted; the error comes at writing, when a salt has to be drawn.
    EXPECT_THROW(test::WriteTag(debugger), SwfError);
}

}  // namespace
}  // namespace brv
