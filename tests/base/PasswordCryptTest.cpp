// The "$1$" crypt of the system library, with the salt rules its callers rely on.
#include "base/PasswordCrypt.h"

#include <gtest/gtest.h>

#include "base/BrvError.h"

namespace brv {
namespace {

TEST(PasswordCrypt, KnownCryptsAndSaltHandling) {
    struct TCase {
        const char* Password;
        const char* Salt;
        const char* Crypt;
    };
    const TCase cases[] = {
        // Salt cut to 8 characters, "$1$" optional, the salt ends at '$'.
        {"Hello world!", "$1$saltstring", "$1$saltstri$YMyguxXMBpd2TEZ.vS/3q1"},
        {"Hello world!", "saltstring", "$1$saltstri$YMyguxXMBpd2TEZ.vS/3q1"},
        {"Hello world!", "saltstri$junk", "$1$saltstri$YMyguxXMBpd2TEZ.vS/3q1"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Md5Crypt(c.Password, c.Salt), c.Crypt) << c.Salt;
    }
    // A crypt checks its password when used as the salt, and differs for another password.
    for (const char* password : {"", "x", "a password of more than sixteen characters"}) {
        const std::string crypt = Md5Crypt(password, "ab");
        EXPECT_TRUE(crypt.starts_with("$1$ab$")) << crypt;
        EXPECT_EQ(crypt.size(), 6u + 22u) << crypt;
        EXPECT_EQ(Md5Crypt(password, crypt), crypt) << password;
        EXPECT_NE(Md5Crypt(std::string(password) + "!", "ab"), crypt) << password;
    }
}

TEST(PasswordCrypt, APasswordWithAZeroByteIsRefusedNotCut) {
    EXPECT_THROW(Md5Crypt(std::string("se\0cret", 7), "ab"), BrvError);
}

}  // namespace
}  // namespace brv
