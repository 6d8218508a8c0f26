/*
 * Builds the "$1$" setting string from a cleaned salt and lets crypt_r hash the password with it.
 */
#include "base/PasswordCrypt.h"

#include <crypt.h>

#include <algorithm>
#include <memory>

#include "base/BrvError.h"

namespace brv {
namespace {

constexpr std::string_view kMagic = "$1$";
constexpr size_t kMaxSalt = 8;

}  // namespace

std::string Md5Crypt(std::string_view password, std::string_view salt) {
    if (salt.starts_with(kMagic)) {
        salt.remove_prefix(kMagic.size());
    }
    // Without a '$', find gives npos and the limit of 8 wins: "abcdefghij$x" becomes "abcdefgh".
    salt = salt.substr(0, std::min(salt.find('$'), kMaxSalt));
    // crypt_r takes a C string and would ignore everything after a zero byte.
    if (password.find('\0') != std::string_view::npos) {
        throw BrvError("password crypt", "a password cannot hold a zero byte");
    }
    const std::string setting = std::string(kMagic) + std::string(salt);
    auto data = std::make_unique<crypt_data>();  // large: keep it off the stack
    const char* hash = crypt_r(std::string(password).c_str(), setting.c_str(), data.get());
    // Failure may come as null or as a string starting with '*'.
    if (hash == nullptr || hash[0] == '*') {
        throw BrvError("password crypt",
                       "the crypt library refuses the salt \"" + std::string(salt) + "\"");
    }
    return hash;
}

}  // namespace brv
