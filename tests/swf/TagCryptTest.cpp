// MD5 (RFC 1321), the "$1$" crypt, and the protect tags that store it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "SwfBytes.h"
#include "swf/SwfError.h"
#include "swf/tags/Md5.h"
#include "swf/tags/Md5Crypt.h"
#include "swf/tags/SWFProtect.h"

namespace brv {
namespace {

std::string HexDigest(const TMd5Digest& digest) {
    std::string text;
    char byte[3];
    for (uint8_t b : digest) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        text += byte;
    }
    return text;
}

TEST(TagMd5, Rfc1321TestSuite) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(HexDigest(Md5Digest(text)), digest) << '"' << text << '"';
    }
}

TEST(TagMd5, FeedingInPiecesGivesTheSameDigest) {
    // Lengths around the 56- and 64-byte padding boundaries, fed one byte at a time.
    for (size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u}) {
        const std::string text(length, 'q');
        TMd5 md5;
        for (char c : text) {
            md5.Update(std::string_view(&c, 1));
        }
        EXPECT_EQ(HexDigest(md5.Final()), HexDigest(Md5Digest(text))) << length;
    }
}

TEST(TagCrypt, KnownVector) {
    EXPECT_EQ(Md5Crypt("Hello world!", "$1$saltstring"), "$1$saltstri$YMyguxXMBpd2TEZ.vS/3q1");
}

// The system's crypt(), looked up at run time so that the library itself never links it.
using TCryptFunction = char* (*)(const char*, const char*);

TCryptFunction SystemCrypt() {
    void* library = dlopen("libcrypt.so.1", RTLD_NOW);
    return library ? reinterpret_cast<TCryptFunction>(dlsym(library, "crypt")) : nullptr;
}

TEST(TagCrypt, AgreesWithTheSystemCrypt) {
    const TCryptFunction systemCrypt = SystemCrypt();
    if (systemCrypt == nullptr) {
        GTEST_SKIP() << "libcrypt.so.1 not available";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"", "$1$ab"},
        {"x", "$1$./"},
        {"secret", "$1$zZ"},
        {"a password of more than sixteen characters", "$1$Q9"},
        {std::string(64, 'p'), "$1$wi"},
        {"Hello world!", "$1$saltstring"},
    };
    for (const auto& [password, salt] : cases) {
        const char* system = systemCrypt(password.c_str(), salt.c_str());
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(Md5Crypt(password, salt), system) << password << " / " << salt;
        EXPECT_EQ(Md5Crypt(password, salt).substr(0, 3), "$1$");
    }
}

TEST(TagCrypt, TagSaltIsTwoCharactersGivenOrDrawn) {
    int draws = 0;
    const TSaltRandom random = [&draws] { return static_cast<uint32_t>(draws++); };
    // Given salts: the "$1$" prefix is dropped and at most two characters are kept.
    EXPECT_EQ(CryptPassword("pw", "$1$abcdef", random), Md5Crypt("pw", "ab"));
    EXPECT_EQ(CryptPassword("pw", "xy", random), Md5Crypt("pw", "xy"));
    EXPECT_EQ(draws, 0);
    // Too short: two characters of the alphabet from the random source (0 -> '.', 1 -> '/').
    EXPECT_EQ(CryptPassword("pw", "q", random), Md5Crypt("pw", "./"));
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(CryptPassword("pw", "", [] { return 64u + 63u; }), Md5Crypt("pw", "zz"));
    EXPECT_THROW(CryptPassword("pw", "", nullptr), SwfError);
}

TEST(TagProtect, PasswordIsWrittenAsAFreshCryptEveryTime) {
    uint32_t next = 7;
    TSWFProtect protect;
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
        const std::string hash(bytes.begin() + 4, bytes.end() - 1);
        EXPECT_EQ(hash, protect.Hash);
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
    EXPECT_THROW(test::WriteTag(debugger), SwfError);
}

}  // namespace
}  // namespace brv
