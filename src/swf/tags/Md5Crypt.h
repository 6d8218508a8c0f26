#pragma once
// The MD5-based "$1$" password crypt, as the protect and debugger tags store passwords.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brv {

// A source of random numbers, passed in by whoever needs fresh salts.
using TSaltRandom = std::function<uint32_t()>;

// The "$1$" scheme itself: "$1$" + salt + "$" + 22 characters, 1000 rounds of MD5. The salt may
// carry the "$1$" prefix; at most 8 characters are used, up to the first '$'.
std::string Md5Crypt(std::string_view password, std::string_view salt);

// The crypt as the tags use it: of the given salt (without "$1$") at most the first 2 characters
// are kept; a salt of fewer than 2 characters is replaced by 2 random characters of the crypt
// alphabet drawn from `random`.
std::string CryptPassword(std::string_view password, std::string_view salt,
                          const TSaltRandom& random);

}  // namespace brv
